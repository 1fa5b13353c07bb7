#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/WindowHandle.h"

// The window queries of target tracking and window watch, for the real desktop's Desktop port.
namespace qlr::win32 {

WindowHandle FindTopWindow(const char* className, const char* windowName);
bool IsWindowIconic(WindowHandle window);
std::string WindowTitle(WindowHandle window);
std::string WindowClassName(WindowHandle window);
std::uint32_t WindowThread(WindowHandle window, std::uint32_t* processId);
std::uint32_t CurrentThread();
// The executable file name of the window's process; "" when it cannot be read.
std::string WindowProgramName(WindowHandle window);

// The window functions of the command language.
std::vector<WindowHandle> TopLevelWindows();
bool RestoreMinimised(WindowHandle window);
bool PlaceOnTop(WindowHandle window, int x, int y, int width, int height, std::uint32_t flags);
bool Show(WindowHandle window, int showCommand);

}  // namespace qlr::win32
