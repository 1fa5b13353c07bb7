/*
 * Draws a button in a plain container window and turns mouse messages into its clicks, so that
 * pressing it does not take the focus. A press captures the mouse, moves while captured decide
 * whether it looks pressed, and a release inside the window clicks. These steps only change flags
 * and invalidate the window; the painting reads the flags and the control's properties and draws
 * everything anew.
 */
#include "ui/SpeedButton.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

// The arrows of the system's symbol font.
const char* GlyphText(SpeedGlyph glyph) {
  // Each digit is the Marlett character that shows the arrow. Null means that there is no glyph
  // and the caption is drawn instead.
  switch (glyph) {
    case SpeedGlyph::ArrowDown:
      return "6";
    case SpeedGlyph::ArrowUp:
      return "5";
    case SpeedGlyph::ArrowLeft:
      return "3";
    case SpeedGlyph::ArrowRight:
      return "4";
    case SpeedGlyph::None:
      break;
  }
  return nullptr;
}

// A window that the peer draws and clicks itself: a button window would take the focus.
class SpeedButtonPeer final : public Win32ChildPeer {
public:
  // Create is called in this constructor's body because virtual calls made from a base constructor
  // would not reach the overrides below.
  SpeedButtonPeer(Win32Backend& backend, SpeedButton& button) : Win32ChildPeer(backend, button), button_(button) {
    Create();
  }

protected:
  ChildWindowStyle Style() const override { return {Win32Backend::kContainerClass}; }
  std::string InitialText() const override { return {}; }

  void SyncOwn(Change what) override {
    // The window's own text stays empty, as Paint takes the caption from the control.
    if (what == Change::Text) SetWindowTextA(window_, "");
    InvalidateRect(window_, nullptr, TRUE);
  }

  bool OwnMessage(UINT msg, WPARAM, LPARAM lParam, LRESULT& result) override {
    switch (msg) {
      case WM_PAINT:
        Paint();
        result = 0;
        return true;
      case WM_ERASEBKGND:
        // Claims the background as erased. Paint fills the whole client area, so erasing first
        // would only flicker.
        result = 1;
        return true;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        SetCapture(window_);
        SetPressed(true);
        return Handled(result);
      case WM_MOUSEMOVE: {
        // Leave tracking ends after one WM_MOUSELEAVE, so it is requested again each time the
        // mouse enters.
        if (!hot_) {
          TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window_, 0};
          TrackMouseEvent(&track);
          hot_ = true;
          InvalidateRect(window_, nullptr, TRUE);
        }
        if (GetCapture() == window_) SetPressed(Inside(lParam));
        return Handled(result);
      }
      case WM_MOUSELEAVE:
        hot_ = false;
        InvalidateRect(window_, nullptr, TRUE);
        return Handled(result);
      case WM_LBUTTONUP: {
        // The capture must be tested before ReleaseCapture gives it up. A press that began
        // elsewhere, or a release outside, is no click.
        const bool click = GetCapture() == window_ && Inside(lParam);
        ReleaseCapture();
        SetPressed(false);
        // The button is already raised when the handler runs. Nothing after the click touches a
        // member, as Handled is static.
        if (click) Report([&] { button_.Click(); });
        return Handled(result);
      }
      // Losing the capture to another window ends the press without a click.
      case WM_CAPTURECHANGED:
        SetPressed(false);
        return Handled(result);
      default:
        return false;
    }
  }

private:
  static bool Handled(LRESULT& result) {
    result = 0;
    return true;
  }

  bool Inside(LPARAM lParam) const {
    RECT client{};
    GetClientRect(window_, &client);
    // The coordinates are signed, since a captured mouse may be left of or above the window.
    const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    return PtInRect(&client, at) != FALSE;
  }

  void SetPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    InvalidateRect(window_, nullptr, TRUE);
  }

  void Paint() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window_, &paint);
    RECT rect{};
    GetClientRect(window_, &rect);
    FillRect(dc, &rect, backend_.SolidBrush(ColourOf(button_.BackColor())));
    const bool sunken = pressed_ || button_.Down();
    if (sunken) {
      DrawEdge(dc, &rect, button_.Flat() ? BDR_SUNKENOUTER : EDGE_SUNKEN, BF_RECT);
    } else if (!button_.Flat()) {
      DrawEdge(dc, &rect, EDGE_RAISED, BF_RECT);
    } else if (hot_ && button_.Enabled()) {
      DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
    }
    if (sunken) OffsetRect(&rect, 1, 1);
    const char* glyph = GlyphText(button_.Glyph());
    // A copy, so switching to the symbol font leaves the control's own font alone and keeps its
    // size.
    Font font = button_.Font();
    if (glyph != nullptr) {
      font.name = "Marlett";
      font.bold = font.italic = font.underline = font.strikeOut = false;
    }
    HGDIOBJ oldFont = SelectObject(dc, backend_.FontHandle(font));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, button_.Enabled() ? ColourOf(button_.Font().color) : GetSysColor(COLOR_GRAYTEXT));
    const std::string text = glyph != nullptr ? std::string(glyph) : button_.Caption();
    // In a caption an ampersand underlines the next letter; glyph text is drawn as it is.
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | (glyph != nullptr ? DT_NOPREFIX : 0));
    SelectObject(dc, oldFont);
    EndPaint(window_, &paint);
  }

  SpeedButton& button_;
  bool hot_ = false;
  bool pressed_ = false;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(SpeedButton& button) {
  return std::make_unique<SpeedButtonPeer>(backend_, button);
}

}  // namespace qlr::ui
