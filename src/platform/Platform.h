#pragma once
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Keyboard.h"
#include "platform/MessagePump.h"

namespace qlr {

// One implementation of every port, bundled: the real Win32 one or the simulated desktop.
// Each feature adds the ports it needs here.
struct Platform {
  Keyboard& keyboard;
  Clock& clock;
  MessagePump& pump;
  Desktop& desktop;
};

}  // namespace qlr
