#include "ui/Edit.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

class EditPeer final : public Win32ChildPeer {
public:
  EditPeer(Win32Backend& backend, Edit& edit) : Win32ChildPeer(backend, edit), edit_(edit) { Create(); }

  void Notify(WORD code) override {
    if (code == EN_CHANGE) Report([&] { edit_.UserEdited(WindowText(window_)); });
  }

protected:
  ChildWindowSpec Spec() const override { return {"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE}; }
  void Created() override { SyncOwn(Change::Style); }
  void SyncOwn(Change what) override {
    if (what == Change::Style) {
      SendMessageA(window_, EM_SETPASSWORDCHAR, static_cast<unsigned char>(edit_.PasswordChar()), 0);
      SendMessageA(window_, EM_SETREADONLY, edit_.ReadOnly(), 0);
      InvalidateRect(window_, nullptr, TRUE);
    } else if (what == Change::Selection) {
      SendMessageA(window_, EM_SETSEL, 0, -1);
    }
  }

private:
  Edit& edit_;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(Edit& edit) {
  return std::make_unique<EditPeer>(backend_, edit);
}

}  // namespace qlr::ui
