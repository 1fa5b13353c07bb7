#pragma once

namespace qlr {

// Show commands of windows and started programs, with the Win32 numbers.
namespace showcmd {
inline constexpr int Hide = 0;
inline constexpr int Normal = 1;
inline constexpr int Minimized = 2;
inline constexpr int Maximized = 3;  // SW_SHOWMAXIMIZED
inline constexpr int Minimize = 6;   // SW_MINIMIZE: minimised, the next window activated
}  // namespace showcmd

}  // namespace qlr
