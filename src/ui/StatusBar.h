#pragma once
#include <string>
#include <vector>

#include "ui/Control.h"

namespace qlr::ui {

// The bar at the bottom of a window: panels of given widths side by side (the last one takes the
// rest), or one simple text across the whole bar. With AutoHint it shows the hint of the control
// under the pointer: in the simple text when it shows that (or there are no panels), else in the
// first panel. Texts are kept as given; tabs and line breaks show as blanks.
class StatusBar : public Control {
public:
  StatusBar(Form& owner, std::string name);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

  // Adds a panel of this width at the right; answers its index.
  int AddPanel(int width);
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  // Nothing (or "", 0) for an index outside the panels.
  void SetPanelText(int index, std::string text);
  std::string PanelText(int index) const;
  int PanelWidth(int index) const;

  bool SimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool simplePanel);
  const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(std::string text);

  bool AutoHint() const { return autoHint_; }
  void SetAutoHint(bool autoHint);

  // A text as the bar shows it: on one line.
  static std::string Shown(const std::string& text);

private:
  struct Panel {
    std::string text;
    int width = 0;
  };
  void ShowHint(const std::string& hint);

  std::vector<Panel> panels_;
  bool simplePanel_ = false;
  std::string simpleText_;
  bool autoHint_ = false;
  bool listening_ = false;
};

}  // namespace qlr::ui
