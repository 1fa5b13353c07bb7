#pragma once
#include <cstdint>

#include "platform/Geometry.h"
#include "platform/WindowHandle.h"

// Screen queries for the real desktop's Desktop port: window rectangles, the cursor, pixels.
namespace qlr::win32 {

Rect WindowRect(WindowHandle window);
Point CursorPos();
// 0x00BBGGRR, or 0xFFFFFFFF when the pixel cannot be read.
std::uint32_t ScreenPixel(Point point);

}  // namespace qlr::win32
