/*
 * Paints a stretched piece of the screen with a cross-hair for a ZoomView. The window is an
 * owner-drawn static control, so painting arrives in DrawItem, which reads the area, centre and
 * arms from the view each time. A change of the items forces a paint at once.
 */
#include "ui/ZoomView.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

// The screen area is copied from the screen's device context at each paint, stretched over the
// control; the cross-hair is drawn in black over it.
class ZoomViewPeer final : public Win32ChildPeer {
public:
  ZoomViewPeer(Win32Backend& backend, ZoomView& view) : Win32ChildPeer(backend, view), view_(view) { Create(); }

protected:
  ChildWindowStyle Style() const override { return {"STATIC", SS_OWNERDRAW}; }
  std::string InitialText() const override { return {}; }
  void SyncOwn(Change what) override {
    if (what != Change::Items) return;
    // Nothing is erased first, as DrawItem covers the whole area and a blank moment would flicker.
    InvalidateRect(window_, nullptr, FALSE);
    UpdateWindow(window_);
  }
  bool DrawItem(const DRAWITEMSTRUCT& item) override {
    const RECT& r = item.rcItem;
    const Rect& source = view_.Source();
    if (source.Width() <= 0 || source.Height() <= 0) {
      FillRect(item.hDC, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      return true;
    }
    HDC screen = GetDC(nullptr);
    // Pixels are repeated, not blended: 20 source pixels across 100 become blocks 5 wide.
    SetStretchBltMode(item.hDC, COLORONCOLOR);
    StretchBlt(item.hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, screen, source.left, source.top,
               source.Width(), source.Height(), SRCCOPY);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(item.hDC, GetStockObject(BLACK_PEN));
    const Point c = view_.Centre();
    const Rect& arms = view_.Arms();
    MoveToEx(item.hDC, arms.left, c.y, nullptr);
    // LineTo leaves out its end point: from 10 to 20 it draws 10 to 19.
    LineTo(item.hDC, arms.right, c.y);
    MoveToEx(item.hDC, c.x, arms.top, nullptr);
    LineTo(item.hDC, c.x, arms.bottom);
    SelectObject(item.hDC, old);
    return true;
  }

private:
  ZoomView& view_;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(ZoomView& view) {
  return std::make_unique<ZoomViewPeer>(backend_, view);
}

}  // namespace qlr::ui
