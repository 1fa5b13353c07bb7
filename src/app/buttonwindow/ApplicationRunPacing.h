#pragma once
#include "app/buttonwindow/PressPorts.h"

namespace qlr {

class Clock;
namespace ui {
class Application;
}

// A press waits on the clock and hands the messages that arrived meanwhile to the application.
class ApplicationRunPacing final : public RunPacing {
public:
  ApplicationRunPacing(Clock& clock, ui::Application& app) : clock_(clock), app_(app) {}

  void Sleep(std::uint32_t milliseconds) override;
  void ProcessMessages() override;

private:
  Clock& clock_;
  ui::Application& app_;
};

}  // namespace qlr
