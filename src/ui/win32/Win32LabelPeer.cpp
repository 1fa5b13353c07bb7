#include "ui/Label.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

class LabelPeer final : public Win32ChildPeer {
public:
  LabelPeer(Win32Backend& backend, Label& label) : Win32ChildPeer(backend, label), label_(label) { Create(); }

  HBRUSH StaticColour(HDC dc) override {
    if (label_.BackColor() == clBtnFace) return nullptr;
    SetBkColor(dc, ColourOf(label_.BackColor()));
    SetTextColor(dc, ColourOf(label_.Font().color));
    return backend_.SolidBrush(ColourOf(label_.BackColor()));
  }

protected:
  ChildWindowStyle Style() const override {
    // Only a label bound to a control has an underlined letter; elsewhere "&" is shown as it is.
    const DWORD prefix = label_.FocusControl() != nullptr ? 0 : SS_NOPREFIX;
    return {"STATIC", static_cast<DWORD>(prefix | (label_.WordWrap() ? SS_LEFT : SS_LEFTNOWORDWRAP))};
  }
  void SyncOwn(Change what) override {
    // Word wrap and the underlined letter are fixed when the window is made.
    if (what == Change::Style) Recreate();
  }

private:
  Label& label_;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(Label& label) {
  return std::make_unique<LabelPeer>(backend_, label);
}

}  // namespace qlr::ui
