#pragma once
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeMessagePump.h"
#include "ui/Application.h"
#include "ui/headless/HeadlessBackend.h"

namespace qlr::testsupport {

// The widget layer on the simulated desktop: one virtual clock, its message pump, the headless
// backend and an application on it. Tests answer modal windows through backend.AnswerNextModal.
struct HeadlessUi {
  FakeClock clock;
  FakeMessagePump pump{clock};
  ui::HeadlessBackend backend{clock, pump};
  ui::Application app{backend};

  // Lets virtual time pass and handles what became due (timers), as a waiting program would.
  void Wait(std::uint32_t milliseconds) {
    clock.Advance(milliseconds);
    app.ProcessMessages();
  }
};

}  // namespace qlr::testsupport
