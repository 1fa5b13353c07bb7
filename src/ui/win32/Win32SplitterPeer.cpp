/*
 * Turns a drag with the left button into moves of a Splitter. The press takes the capture and sets
 * the start, pointer moves ask the splitter for the distance still missing, and the loss of the
 * capture ends the drag and reports the total.
 */
#include "ui/Splitter.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

// A plain window with the sizing pointer; a drag with the left button moves the splitter as far
// as the pointer went since the press (in screen pixels, so that the moving window does not
// count).
class SplitterPeer final : public Win32ChildPeer {
public:
  SplitterPeer(Win32Backend& backend, Splitter& splitter) : Win32ChildPeer(backend, splitter), splitter_(splitter) {
    Create();
  }

protected:
  ChildWindowStyle Style() const override { return {Win32Backend::kContainerClass}; }
  std::string InitialText() const override { return {}; }

  bool OwnMessage(UINT msg, WPARAM, LPARAM lParam, LRESULT& result) override {
    switch (msg) {
      case WM_SETCURSOR:
        SetCursor(LoadCursor(nullptr, splitter_.Kind() == SplitterKind::Vertical ? IDC_SIZEWE : IDC_SIZENS));
        result = TRUE;
        return true;
      case WM_LBUTTONDOWN:
        SetCapture(window_);
        dragging_ = true;
        start_ = ScreenPoint(lParam);
        moved_ = 0;
        result = 0;
        return true;
      case WM_MOUSEMOVE:
        if (!dragging_) return false;
        Follow(ScreenPoint(lParam));
        result = 0;
        return true;
      case WM_LBUTTONUP:
        if (!dragging_) return false;
        Follow(ScreenPoint(lParam));
        // Sends WM_CAPTURECHANGED, which ends the drag; a release and a capture taken by another
        // window thus end it in one place.
        ReleaseCapture();
        result = 0;
        return true;
      case WM_CAPTURECHANGED:
        if (dragging_) {
          // Cleared before the report, so a capture change during it finds no drag to end again.
          dragging_ = false;
          const int moved = moved_;
          Report([&] { splitter_.UserDragEnded(moved); });
        }
        result = 0;
        return true;
      default:
        return false;
    }
  }

private:
  POINT ScreenPoint(LPARAM lParam) const {
    // The casts keep the sign: left of the window the captured pointer has negative positions,
    // 0xFFFB being -5 and not 65531.
    POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ClientToScreen(window_, &at);
    return at;
  }

  void Follow(POINT at) {
    const int wanted = splitter_.Kind() == SplitterKind::Vertical ? at.x - start_.x : at.y - start_.y;
    int step = 0;
    // Asks just for the rest. With the pointer 30 from the start and 20 moved it asks for 10; if 4
    // come back, the total is 24 and the next move asks again for what is missing.
    Report([&] { step = splitter_.MoveBy(wanted - moved_); });
    moved_ += step;
  }

  Splitter& splitter_;
  bool dragging_ = false;
  POINT start_{};
  int moved_ = 0;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(Splitter& splitter) {
  return std::make_unique<SplitterPeer>(backend_, splitter);
}

}  // namespace qlr::ui
