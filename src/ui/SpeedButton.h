#pragma once
#include "ui/Control.h"

namespace qlr::ui {

// A small arrow drawn in place of a caption.
enum class SpeedGlyph { None, ArrowDown, ArrowUp, ArrowLeft, ArrowRight };

// A button that never takes the focus, flat until the pointer is over it, showing its caption or
// a glyph. With a GroupIndex above 0 it has a down state: the speed buttons of one container with
// the same GroupIndex are a group in which one at most is down; a click puts a button down and the
// others up, and a click on the down one puts it up only when AllowAllUp (alone in its group, it
// toggles). A click then runs OnClick.
class SpeedButton : public Control {
public:
  SpeedButton(Form& owner, std::string name);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

  SpeedGlyph Glyph() const { return glyph_; }
  void SetGlyph(SpeedGlyph glyph);
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int groupIndex);
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool allowAllUp);
  bool Down() const { return down_; }
  // Refused where the button has no down state, and putting the down button of a group up where
  // all may not be up.
  void SetDown(bool down);

  void Click() override;

private:
  void PutDown(bool down);

  SpeedGlyph glyph_ = SpeedGlyph::None;
  bool flat_ = true;
  int groupIndex_ = 0;
  bool allowAllUp_ = false;
  bool down_ = false;
};

}  // namespace qlr::ui
