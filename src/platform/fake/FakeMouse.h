/*
 * Implements the mouse port by recording the input sent and answering queries from public fields,
 * which a test can change at any time.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Mouse.h"

namespace qlr {

class FakeDesktop;

// Records the mouse events the program sends; absolute moves also move the desktop's pointer.
class FakeMouse : public Mouse {
public:
  struct Event {
    std::uint32_t flags = 0;
    std::int32_t dx = 0, dy = 0, data = 0;
    friend bool operator==(const Event&, const Event&) = default;
  };

  explicit FakeMouse(FakeDesktop& desktop) : desktop_(desktop) {}

  void mouse_event(std::uint32_t flags, std::int32_t dx, std::int32_t dy, std::int32_t data) override;
  Size PrimaryScreenSize() override { return screen; }
  std::uint32_t GetDoubleClickTime() override { return doubleClickTime; }
  Size DragThreshold() override { return dragThreshold; }

  // Also the scale for absolute moves: at width 1920, dx 65535 works out as pixel 1920 and is
  // clamped to 1919.
  Size screen{1920, 1080};
  std::uint32_t doubleClickTime = 500;
  Size dragThreshold{4, 4};
  std::vector<Event> events;

private:
  FakeDesktop& desktop_;
};

}  // namespace qlr
