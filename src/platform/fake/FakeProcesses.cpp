/*
 * Starts simulated programs from lists that a test fills in. Ordinary programs are only checked
 * against a list and recorded, while a console command yields a process object that plays back its
 * script. That object measures its run time on the virtual clock and keeps the owner's counters up
 * to date, so the owner must outlive it.
 */
#include "platform/fake/FakeProcesses.h"

#include <algorithm>

#include "base/AsciiCase.h"
#include "platform/fake/FakeClock.h"

namespace qlr {

namespace {
std::string_view ProgramOf(std::string_view commandLine) {
  if (!commandLine.empty() && commandLine.front() == '"') {
    const std::size_t close = commandLine.find('"', 1);
    // The count leaves out both quotes; without a closing quote the rest of the line is taken.
    return commandLine.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
  }
  return commandLine.substr(0, commandLine.find(' '));
}
}  // namespace

class FakeConsoleProcess : public ConsoleProcess {
public:
  FakeConsoleProcess(FakeProcesses& owner, FakeProcesses::Console script)
      : owner_(owner), script_(std::move(script)), start_(owner.clock_.Elapsed()) {
    ++owner_.consolesRunning;
    ++owner_.consolesOpen;
    owner_.childrenRunning += script_.children;
  }
  ~FakeConsoleProcess() override {
    // Closing the handle of a process that still runs ends it, and this counts as a termination.
    if (!Ended()) Terminate();
    --owner_.consolesOpen;
  }

  bool WaitForExit(std::uint32_t milliseconds) override {
    if (Ended()) return true;
    const std::uint64_t now = owner_.clock_.Elapsed();
    // Sleeps only as long as the process still needs: started at 0 with runsMs 300, a wait of 500
    // at time 100 sleeps 200 and returns true.
    if (script_.runsMs && start_ + *script_.runsMs <= now + milliseconds) {
      owner_.clock_.Sleep(static_cast<std::uint32_t>(start_ + *script_.runsMs - now));
      // Called for its side effect: it marks the exit and lowers consolesRunning.
      Ended();
      return true;
    }
    owner_.clock_.Sleep(milliseconds);
    return false;
  }
  std::string ReadAvailable() override {
    if (next_ >= script_.output.size()) return {};
    return script_.output[next_++];
  }
  void Terminate() override {
    // A process that ended by itself is not counted as terminated, and its children stay in
    // childrenRunning.
    if (Ended()) return;
    terminated_ = true;
    ++owner_.consolesTerminated;
    --owner_.consolesRunning;
    owner_.childrenRunning -= script_.children;  // the whole tree ends
  }

private:
  // Whether the process has ended; counts its natural end once.
  bool Ended() {
    // Both flags are final, which keeps consolesRunning from being lowered twice for one process.
    if (terminated_ || exited_) return true;
    if (script_.runsMs && owner_.clock_.Elapsed() >= start_ + *script_.runsMs) {
      exited_ = true;
      --owner_.consolesRunning;
    }
    return exited_;
  }

  FakeProcesses& owner_;
  FakeProcesses::Console script_;
  std::uint64_t start_;
  std::size_t next_ = 0;
  bool exited_ = false;
  bool terminated_ = false;
};

bool FakeProcesses::CreateProcessA(std::string_view commandLine, std::string_view folder, int showCommand) {
  const std::string_view program = ProgramOf(commandLine);
  const bool known = std::any_of(programs.begin(), programs.end(),
                                 [&](const std::string& name) { return SameTextAscii(name, program); });
  if (!known) return false;
  started.push_back({std::string(commandLine), std::string(folder), showCommand});
  return true;
}

std::unique_ptr<ConsoleProcess> FakeProcesses::StartConsoleProcess(std::string_view commandLine) {
  const auto it = consoles.find(std::string(commandLine));
  if (it == consoles.end()) return nullptr;
  consoleStarts.emplace_back(commandLine);
  // The process gets its own copy of the script, so each start reads the output from the first
  // piece.
  return std::make_unique<FakeConsoleProcess>(*this, it->second);
}

}  // namespace qlr
