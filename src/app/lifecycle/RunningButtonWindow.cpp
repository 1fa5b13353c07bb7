#include "app/lifecycle/RunningButtonWindow.h"

#include <string>

#include "app/lifecycle/ProgramContext.h"
#include "base/AsciiCase.h"
#include "base/WindowsPath.h"

namespace qlr {

WindowHandle FindOwnButtonWindow(Desktop& desktop, ProgramModule& module) {
  const std::string ownProgram = ExtractFileName(module.GetModuleFileNameA());
  for (const WindowHandle window : desktop.EnumWindows()) {
    if (desktop.GetClassNameA(window) != kButtonWindowClass) continue;
    // The system compares a searched title without regard to case, and so do we.
    if (!SameTextAscii(desktop.GetWindowTextA(window), kProductName)) continue;
    if (SameTextAscii(desktop.GetWindowProgramName(window), ownProgram)) return window;
  }
  return 0;
}

}  // namespace qlr
