// quillora.exe: the real system and real windows under the portable program.
#include <windows.h>

#include <cstdlib>

#include "app/lifecycle/Program.h"
#include "platform/win32/Win32ForegroundEvents.h"
#include "platform/win32/Win32HookLibrary.h"
#include "platform/win32/Win32Instance.h"
#include "platform/win32/Win32Platform.h"
#include "ui/win32/Win32Backend.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // The windows first: they start OLE for drag and drop before anything else joins the component model.
  qlr::ui::Win32Backend backend;
  qlr::Win32Platform system;
  qlr::Win32Instance instance;
  qlr::Win32HookLibrary hooks;
  qlr::Win32ForegroundEvents foreground;
  const char* first = __argc > 1 ? __argv[1] : "";
  const char* second = __argc > 2 ? __argv[2] : "";
  return qlr::ProgramMain(qlr::ProgramPorts{system.platform(), instance, hooks, foreground}, backend, first, second);
}
