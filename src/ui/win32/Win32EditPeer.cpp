#include "ui/win32/Win32EditPeer.h"

#include <string>

#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

constexpr int kNameMargin = 1;  // pixels left and right of a name
constexpr char kEllipsis[] = "...";

int TextWidth(HDC dc, const std::string& text) {
  SIZE size{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// The text, or its longest start that fits with an ellipsis after it.
std::string FitWithEllipsis(HDC dc, const std::string& text, int width) {
  if (TextWidth(dc, text) <= width) return text;
  for (std::size_t length = text.size(); length-- > 0;) {
    std::string start = text.substr(0, length) + kEllipsis;
    if (TextWidth(dc, start) <= width) return start;
  }
  return kEllipsis;
}

// An edit and nothing more.
class PlainEditPeer final : public Win32EditPeer {
public:
  PlainEditPeer(Win32Backend& backend, Edit& edit) : Win32EditPeer(backend, edit) { Create(); }
};

}  // namespace

void Win32EditPeer::Notify(WORD code) {
  if (code == EN_CHANGE) Report([&] { edit_.UserEdited(WindowText(window_)); });
}

void Win32EditPeer::SyncOwn(Change what) {
  if (what == Change::Style) {
    SendMessageA(window_, EM_SETPASSWORDCHAR, static_cast<unsigned char>(edit_.PasswordChar()), 0);
    SendMessageA(window_, EM_SETREADONLY, edit_.ReadOnly(), 0);
    InvalidateRect(window_, nullptr, TRUE);
  } else if (what == Change::Selection) {
    const WPARAM end = static_cast<WPARAM>(GetWindowTextLengthA(window_));
    if (edit_.AllSelected()) {
      SendMessageA(window_, EM_SETSEL, 0, -1);
    } else {
      SendMessageA(window_, EM_SETSEL, end, static_cast<LPARAM>(end));
    }
  }
  if (edit_.EndEllipsis() &&
      (what == Change::Style || what == Change::Text || what == Change::Bounds || what == Change::Font)) {
    ShowNameFitted();
  }
}

// The system's margins and a long name would hide the end of a name that fits the box.
void Win32EditPeer::ShowNameFitted() {
  SendMessageA(window_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(kNameMargin, kNameMargin));
  RECT client{};
  GetClientRect(window_, &client);
  HDC dc = GetDC(window_);
  HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(window_, WM_GETFONT, 0, 0)));
  // One pixel more for the caret.
  const std::string shown = FitWithEllipsis(dc, edit_.Caption(), client.right - 2 * kNameMargin - 1);
  SelectObject(dc, oldFont);
  ReleaseDC(window_, dc);
  SetWindowTextA(window_, shown.c_str());
}

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(Edit& edit) {
  return std::make_unique<PlainEditPeer>(backend_, edit);
}

}  // namespace qlr::ui
