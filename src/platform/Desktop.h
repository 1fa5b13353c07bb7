#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/ShowCommands.h"
#include "platform/WindowHandle.h"

namespace qlr {

// Flags of SetWindowPos, with the Win32 numbers.
namespace swp {
inline constexpr std::uint32_t NoSize = 0x0001;
inline constexpr std::uint32_t NoMove = 0x0002;
}  // namespace swp

// The desktop's windows. Later features add the queries they need (find, title, class, program,
// rectangle, show and move).
class Desktop {
public:
  virtual ~Desktop() = default;

  virtual WindowHandle GetForegroundWindow() = 0;
  virtual bool SetForegroundWindow(WindowHandle window) = 0;
  // The window that is the desktop itself. Some platforms put it in front after a click on a
  // window that is never activated; nobody types into it.
  virtual WindowHandle GetDesktopWindow() = 0;

  // Target tracking and window watch.
  // className or windowName may be nullptr (match any).
  virtual WindowHandle FindWindowA(const char* className, const char* windowName) = 0;
  virtual bool IsIconic(WindowHandle window) = 0;
  // The window's title; "" when it has none or is gone.
  virtual std::string GetWindowTextA(WindowHandle window) = 0;
  // The name of the window's class; "" when it is gone.
  virtual std::string GetClassNameA(WindowHandle window) = 0;
  // Thread that made the window (0 when it is gone); processId, when given, receives its process.
  virtual std::uint32_t GetWindowThreadProcessId(WindowHandle window, std::uint32_t* processId) = 0;
  virtual std::uint32_t GetCurrentThreadId() = 0;
  // The executable file name (no folder) of the window's program; "" when the query fails.
  virtual std::string GetWindowProgramName(WindowHandle window) = 0;

  // Variable keywords, pixel and mouse functions.
  // The window's rectangle in screen coordinates; an empty one when it is gone.
  virtual Rect GetWindowRect(WindowHandle window) = 0;
  virtual Point GetCursorPos() = 0;
  // The colour of a screen pixel as 0x00BBGGRR; 0xFFFFFFFF when it cannot be read.
  virtual std::uint32_t GetPixel(Point point) = 0;

  // Window functions of the command language.
  // The top-level windows in the system's order (EnumWindows: the topmost first).
  virtual std::vector<WindowHandle> EnumWindows() = 0;
  // Restores a minimised window; false when the window is gone.
  virtual bool OpenIcon(WindowHandle window) = 0;
  // Places the window at the top of the z-order and moves or sizes it as the flags allow
  // (SetWindowPos with HWND_TOP); false when the window is gone.
  virtual bool SetWindowPos(WindowHandle window, int x, int y, int width, int height, std::uint32_t flags) = 0;
  // A show command (showcmd::Maximized, showcmd::Minimize); answers whether it was visible before.
  virtual bool ShowWindow(WindowHandle window, int showCommand) = 0;
  // Puts a message in another window's queue without waiting for it; false when it could not.
  virtual bool PostMessageA(WindowHandle window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) = 0;
};

}  // namespace qlr
