#pragma once
#include "platform/fake/SimulatedDesktop.h"
#include "ui/Application.h"
#include "ui/headless/HeadlessBackend.h"

namespace qlr::testsupport {

// The widget layer on the simulated desktop: the headless backend on the desktop's virtual clock
// and message pump, and an application on it. Tests answer modal windows through
// backend.AnswerNextModal.
struct HeadlessUi {
  SimulatedDesktop desktop;
  ui::HeadlessBackend backend{desktop.clock, desktop.pump, desktop.desktop, &desktop.clipboard};
  ui::Application app{backend};

  // Lets virtual time pass and handles what became due (timers), as a waiting program would.
  void Wait(std::uint32_t milliseconds) {
    desktop.clock.Advance(milliseconds);
    app.ProcessMessages();
  }
};

}  // namespace qlr::testsupport
