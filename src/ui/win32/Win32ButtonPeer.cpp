#include "ui/Button.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

DWORD ButtonType(const Button& button) {
  if (button.OwnerDrawn()) return BS_OWNERDRAW;
  return button.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

// A push button; an owner-drawn one shows its face in its own colours.
class ButtonPeer final : public Win32ChildPeer {
public:
  ButtonPeer(Win32Backend& backend, Button& button) : Win32ChildPeer(backend, button), button_(button) { Create(); }

  void Notify(WORD code) override {
    if (code == BN_CLICKED) Report([&] { button_.Click(); });
  }

  bool DrawItem(const DRAWITEMSTRUCT& item) override {
    HDC dc = item.hDC;
    RECT rect = item.rcItem;
    HBRUSH face = CreateSolidBrush(ColourOf(button_.BackColor()));
    FillRect(dc, &rect, face);
    DeleteObject(face);
    DrawEdge(dc, &rect, (item.itemState & ODS_SELECTED) != 0 ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    HGDIOBJ oldFont = SelectObject(dc, backend_.FontHandle(button_.Font()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColourOf(button_.Font().color));
    InflateRect(&rect, -3, -2);
    if ((item.itemState & ODS_SELECTED) != 0) OffsetRect(&rect, 1, 1);
    DrawTextA(dc, button_.Caption().c_str(), static_cast<int>(button_.Caption().size()), &rect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    return true;
  }

protected:
  ChildWindowStyle Style() const override { return {"BUTTON", ButtonType(button_)}; }

  void SyncOwn(Change what) override {
    if (what != Change::Style) return;
    const DWORD type = ButtonType(button_);
    const LONG style = GetWindowLongA(window_, GWL_STYLE);
    if (type == BS_OWNERDRAW || (static_cast<DWORD>(style) & BS_TYPEMASK) == BS_OWNERDRAW) {
      SetWindowLongA(window_, GWL_STYLE,
                     static_cast<LONG>((static_cast<DWORD>(style) & ~static_cast<DWORD>(BS_TYPEMASK)) | type));
      InvalidateRect(window_, nullptr, TRUE);
    } else {
      SendMessageA(window_, BM_SETSTYLE, type, TRUE);
    }
  }

  // A colour button that acts on the press (a cell of the button window) has a handler that may
  // run for long (a whole typing run, with messages handled meanwhile): the press is the button's
  // own before it, and no click follows. Any other button is clicked by the release, as usual.
  bool TakesPressFirst() const override { return button_.OwnerDrawn() && static_cast<bool>(button_.OnMouseDown); }

private:
  Button& button_;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(Button& button) {
  return std::make_unique<ButtonPeer>(backend_, button);
}

}  // namespace qlr::ui
