#include <vector>

#include "platform/win32/Win32Clipboard.h"
#include "ui/Memo.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

// A multi-line EDIT. Selections are read with full 32-bit positions: a memo may hold more than
// 64 KB. Its pastes, however they are asked for (Ctrl+V, Shift+Insert, a menu), arrive as WM_PASTE
// and go past the memo's paste events first.
class MemoPeer final : public Win32ChildPeer, public MemoCommands {
public:
  MemoPeer(Win32Backend& backend, Memo& memo) : Win32ChildPeer(backend, memo), memo_(memo) { Create(); }

  bool CanUndo() override { return SendMessageA(window_, EM_CANUNDO, 0, 0) != 0; }
  void Undo() override { SendMessageA(window_, EM_UNDO, 0, 0); }
  void CutToClipboard() override { SendMessageA(window_, WM_CUT, 0, 0); }
  void CopyToClipboard() override { SendMessageA(window_, WM_COPY, 0, 0); }
  void PasteFromClipboard() override { SendMessageA(window_, WM_PASTE, 0, 0); }
  bool ClipboardHasText() override { return IsClipboardFormatAvailable(CF_TEXT) != 0; }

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
    SyncTabStops();
    SyncSelection();
  }
  bool WindowSeesPressFirst() const override { return true; }
  // Alt with a key gives items too, so the memo's key events see those keys.
  bool RoutesSystemKeys() const override { return true; }
  void KeyDownArriving(WPARAM wParam, LPARAM lParam) override {
    const bool extended = (HIWORD(lParam) & KF_EXTENDED) != 0;
    Report([&] { memo_.HandleExtendedKey(static_cast<std::uint16_t>(wParam), extended); });
  }
  bool OwnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    if (msg == WM_PASTE) {
      result = Paste(wParam, lParam);
      return true;
    }
    if (msg == WM_CONTEXTMENU) {
      POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      if (lParam == -1) {
        // Asked for from the keyboard: the menu opens at the memo's corner.
        at = POINT{4, 4};
        ClientToScreen(window_, &at);
      }
      bool handled = false;
      Report([&] { handled = memo_.HandleContextPopup(Point{at.x, at.y}); });
      result = 0;
      return handled;
    }
    return false;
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
        SyncTabStops();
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
  LRESULT Paste(WPARAM wParam, LPARAM lParam) {
    // A key or a menu may have moved the caret since the memo last looked.
    AfterInput();
    bool allow = true;
    if (IsClipboardFormatAvailable(CF_TEXT)) {
      Win32Clipboard clipboard;
      if (const auto text = clipboard.GetClipboardText()) Report([&] { allow = memo_.HandleBeforePaste(*text); });
    }
    const LRESULT result = allow ? CallOriginal(WM_PASTE, wParam, lParam) : 1;
    Report([&] { memo_.HandleAfterPaste(); });
    return result;
  }
  void SyncTabStops() {
    // The edit control counts tab stops in dialog units: a quarter of the dialog font's mean width.
    const int baseUnit = LOWORD(GetDialogBaseUnits());
    std::vector<INT> units;
    for (const int pixels : memo_.TabStops()) units.push_back(baseUnit > 0 ? pixels * 4 / baseUnit : pixels);
    SendMessageA(window_, EM_SETTABSTOPS, static_cast<WPARAM>(units.size()),
                 reinterpret_cast<LPARAM>(units.empty() ? nullptr : units.data()));
    InvalidateRect(window_, nullptr, TRUE);
  }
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
