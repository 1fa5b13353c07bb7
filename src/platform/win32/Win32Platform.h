#pragma once
#include "platform/Platform.h"
#include "platform/win32/Win32Browser.h"
#include "platform/win32/Win32Clipboard.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32Desktop.h"
#include "platform/win32/Win32Environment.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32HotKeys.h"
#include "platform/win32/Win32Keyboard.h"
#include "platform/win32/Win32Locale.h"
#include "platform/win32/Win32MessagePump.h"
#include "platform/win32/Win32Mouse.h"
#include "platform/win32/Win32Processes.h"
#include "platform/win32/Win32ProgramModule.h"
#include "platform/win32/Win32Random.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32Shell.h"
#include "platform/win32/Win32Sound.h"
#include "platform/win32/Win32SystemInfo.h"
#include "platform/win32/Win32Telephone.h"

namespace qlr {

// Owns one real implementation of every port and hands them out bundled as a Platform.
// Not copyable: the bundle refers to the members. A new port adds its member and its place in
// the bundle.
class Win32Platform {
public:
  Win32Platform() = default;
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  Platform& platform() { return platform_; }

private:
  Win32Keyboard keyboard_;
  Win32Clock clock_;
  Win32MessagePump pump_;
  Win32Desktop desktop_;
  Win32FileSystem files_;
  Win32Environment environment_;
  Win32ProgramModule programModule_;
  Win32Registry registry_;
  Win32Shell shell_;
  Win32SystemInfo systemInfo_;
  Win32Clipboard clipboard_;
  Win32Locale locale_;
  Win32Mouse mouse_;
  Win32Processes processes_;
  Win32Sound sound_;
  Win32Telephone telephone_;
  Win32Browser browser_;
  Win32HotKeys hotKeys_;
  Win32Random random_;
  Platform platform_{keyboard_,  clock_,      pump_,   desktop_,   files_,     environment_, programModule_,
                     registry_,  shell_,      systemInfo_, clipboard_, locale_, mouse_,       processes_,
                     sound_,     telephone_,  browser_, hotKeys_, random_};
};

}  // namespace qlr
