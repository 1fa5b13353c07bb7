#pragma once
#include "platform/Mouse.h"

namespace qlr {

// Synthetic mouse input through user32.
class Win32Mouse final : public Mouse {
public:
  void mouse_event(std::uint32_t flags, std::int32_t dx, std::int32_t dy, std::int32_t data) override;
  Size PrimaryScreenSize() override;
  std::uint32_t GetDoubleClickTime() override;
  Size DragThreshold() override;
};

}  // namespace qlr
