#include "ui/Memo.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

// A multi-line EDIT. Selections are read with full 32-bit positions: a memo may hold more than
// 64 KB.
class MemoPeer final : public Win32ChildPeer {
public:
  MemoPeer(Win32Backend& backend, Memo& memo) : Win32ChildPeer(backend, memo), memo_(memo) { Create(); }

  void Notify(WORD code) override {
    if (code != EN_CHANGE) return;
    const auto [anchor, caret] = Selection();
    Report([&, anchor = anchor, caret = caret] { memo_.UserEdited(WindowText(window_), anchor, caret); });
  }

protected:
  ChildWindowStyle Style() const override {
    DWORD style = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | ES_NOHIDESEL | WS_VSCROLL;
    if (!memo_.WordWrap()) style |= ES_AUTOHSCROLL | WS_HSCROLL;
    return {"EDIT", style, WS_EX_CLIENTEDGE};
  }
  void Created() override {
    SendMessageA(window_, EM_SETLIMITTEXT, 0, 0);
    SendMessageA(window_, EM_SETREADONLY, memo_.ReadOnly(), 0);
    SyncSelection();
  }
  void SyncOwn(Change what) override {
    switch (what) {
      case Change::Text:
        SyncSelection();
        break;
      case Change::Selection:
        SyncSelection();
        break;
      case Change::SelectedText:
        SendMessageA(window_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(memo_.Replacement().c_str()));
        SyncSelection();
        break;
      case Change::Scroll:
        SendMessageA(window_, EM_SCROLLCARET, 0, 0);
        break;
      case Change::Style:
        // Word wrap is fixed when the window is made.
        if (((GetWindowLongA(window_, GWL_STYLE) & ES_AUTOHSCROLL) == 0) != memo_.WordWrap()) Recreate();
        SendMessageA(window_, EM_SETREADONLY, memo_.ReadOnly(), 0);
        break;
      default:
        break;
    }
  }
  // Keys and the mouse move the caret without a notification: read it after each.
  void AfterInput() override {
    const auto [start, end] = Selection();
    if (start != memo_.SelStart() || end != memo_.SelStart() + memo_.SelLength()) memo_.UserSelected(start, end);
  }

private:
  std::pair<int, int> Selection() const {
    DWORD start = 0, end = 0;
    SendMessageA(window_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
  }
  void SyncSelection() {
    // The caret goes to the second position.
    SendMessageA(window_, EM_SETSEL, static_cast<WPARAM>(memo_.Anchor()), static_cast<LPARAM>(memo_.CaretPos()));
  }

  Memo& memo_;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(Memo& memo) {
  return std::make_unique<MemoPeer>(backend_, memo);
}

}  // namespace qlr::ui
