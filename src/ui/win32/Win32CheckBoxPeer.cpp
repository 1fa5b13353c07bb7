#include "ui/CheckBox.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

// The control toggles itself on a click (Control::Click), so the window's own box is a plain one.
class CheckBoxPeer final : public Win32ChildPeer {
public:
  CheckBoxPeer(Win32Backend& backend, CheckBox& checkBox) : Win32ChildPeer(backend, checkBox), checkBox_(checkBox) {
    Create();
  }

  void Notify(WORD code) override {
    if (code == BN_CLICKED) Report([&] { checkBox_.Click(); });
  }

protected:
  ChildWindowStyle Style() const override { return {"BUTTON", BS_CHECKBOX}; }
  void Created() override { SyncOwn(Change::Checked); }
  void SyncOwn(Change what) override {
    if (what == Change::Checked) SendMessageA(window_, BM_SETCHECK, checkBox_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
  }

private:
  CheckBox& checkBox_;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(CheckBox& checkBox) {
  return std::make_unique<CheckBoxPeer>(backend_, checkBox);
}

}  // namespace qlr::ui
