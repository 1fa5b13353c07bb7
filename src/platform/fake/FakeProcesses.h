#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Processes.h"

namespace qlr {

class FakeClock;

// Programs of the simulated desktop: which ones exist, what was started, and console commands
// with scripted output that run for a time on the virtual clock.
class FakeProcesses : public Processes {
public:
  struct Started {
    std::string commandLine, folder;
    int showCommand = 0;
  };
  struct Console {
    std::vector<std::string> output;      // handed out one piece per read, in order
    std::optional<std::uint64_t> runsMs;  // how long it runs once started; none: until ended
    int children = 0;                     // programs it starts, which run on after it ended
  };

  explicit FakeProcesses(FakeClock& clock) : clock_(clock) {}

  // Starts when the command line's program (its first word, or its quoted start) is one of
  // `programs`, compared without regard to case.
  bool CreateProcessA(std::string_view commandLine, std::string_view folder, int showCommand) override;
  // Starts the console command scripted under exactly this command line; null for any other.
  std::unique_ptr<ConsoleProcess> StartConsoleProcess(std::string_view commandLine) override;

  std::vector<std::string> programs;
  std::map<std::string, Console> consoles;
  std::vector<Started> started;
  std::vector<std::string> consoleStarts;
  int consolesRunning = 0;     // started and neither ended nor terminated
  int consolesTerminated = 0;  // ended by the program
  int consolesOpen = 0;        // handles not yet closed
  int childrenRunning = 0;     // programs the consoles started that still run

private:
  friend class FakeConsoleProcess;
  FakeClock& clock_;
};

}  // namespace qlr
