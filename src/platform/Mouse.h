#pragma once
#include <cstdint>

#include "platform/Geometry.h"

namespace qlr {

// Flags of mouse_event, with the Win32 numbers.
namespace mouseevent {
inline constexpr std::uint32_t Move = 0x0001;
inline constexpr std::uint32_t LeftDown = 0x0002;
inline constexpr std::uint32_t LeftUp = 0x0004;
inline constexpr std::uint32_t RightDown = 0x0008;
inline constexpr std::uint32_t RightUp = 0x0010;
inline constexpr std::uint32_t MiddleDown = 0x0020;
inline constexpr std::uint32_t MiddleUp = 0x0040;
inline constexpr std::uint32_t Wheel = 0x0800;
inline constexpr std::uint32_t Absolute = 0x8000;
}  // namespace mouseevent

// Synthetic mouse input. The pointer's position is read through the Desktop port.
class Mouse {
public:
  virtual ~Mouse() = default;

  // One synthetic mouse event. With mouseevent::Absolute, dx and dy are normalised to 0..65535
  // across the primary screen; data is the wheel's delta.
  virtual void mouse_event(std::uint32_t flags, std::int32_t dx, std::int32_t dy, std::int32_t data) = 0;
  // The primary screen's size in pixels (SM_CXSCREEN, SM_CYSCREEN).
  virtual Size PrimaryScreenSize() = 0;
  // The longest time between the two clicks of a double click, in milliseconds.
  virtual std::uint32_t GetDoubleClickTime() = 0;
  // How far the pointer may move from a press before it counts as a drag (SM_CXDRAG, SM_CYDRAG).
  virtual Size DragThreshold() = 0;
};

}  // namespace qlr
