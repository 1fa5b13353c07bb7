#include "ui/RadioButton.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

// The control checks itself and its group on a click (RadioButton::Click), so the window's own
// button is a plain one that only shows the state.
class RadioButtonPeer final : public Win32ChildPeer {
public:
  RadioButtonPeer(Win32Backend& backend, RadioButton& radio) : Win32ChildPeer(backend, radio), radio_(radio) {
    Create();
  }

  void Notify(WORD code) override {
    if (code == BN_CLICKED) Report([&] { radio_.Click(); });
  }

protected:
  ChildWindowStyle Style() const override { return {"BUTTON", BS_RADIOBUTTON}; }
  void Created() override { SyncOwn(Change::Checked); }
  void SyncOwn(Change what) override {
    if (what == Change::Checked) SendMessageA(window_, BM_SETCHECK, radio_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  // An arrow key that no handler took moves to the neighbour in the group.
  bool OwnMessage(UINT msg, WPARAM key, LPARAM, LRESULT& result) override {
    if (msg != WM_KEYDOWN || (CurrentShift() & (ssCtrl | ssAlt)) != 0) return false;
    bool moved = false;
    Report([&] { moved = radio_.UserArrow(static_cast<std::uint16_t>(key)); });
    result = 0;
    return moved;
  }

private:
  RadioButton& radio_;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(RadioButton& radio) {
  return std::make_unique<RadioButtonPeer>(backend_, radio);
}

}  // namespace qlr::ui
