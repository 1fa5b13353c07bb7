#pragma once
#include "platform/Browser.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/HotKeys.h"
#include "platform/Keyboard.h"
#include "platform/Locale.h"
#include "platform/MessagePump.h"
#include "platform/Mouse.h"
#include "platform/Processes.h"
#include "platform/ProgramModule.h"
#include "platform/RandomSource.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "platform/SystemInfo.h"
#include "platform/Telephone.h"

namespace qlr {

// One implementation of every port, bundled: the real Win32 one or the simulated desktop.
// Each feature adds the ports it needs here.
struct Platform {
  Keyboard& keyboard;
  Clock& clock;
  MessagePump& pump;
  Desktop& desktop;
  FileSystem& files;
  Environment& environment;
  ProgramModule& programModule;
  Registry& registry;
  Shell& shell;
  SystemInfo& systemInfo;
  Clipboard& clipboard;
  Locale& locale;
  Mouse& mouse;
  Processes& processes;
  Sound& sound;
  Telephone& telephone;
  Browser& browser;
  HotKeys& hotKeys;
  RandomSource& random;
};

}  // namespace qlr
