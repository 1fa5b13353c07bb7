#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qlr {

// A console command started hidden, its standard output and standard error both going into one
// pipe. Destroying it ends the process tree if the command still runs and closes every handle;
// what a command that ended by itself left running stays.
class ConsoleProcess {
public:
  virtual ~ConsoleProcess() = default;

  // Waits up to milliseconds for the process to end; true once it has ended.
  virtual bool WaitForExit(std::uint32_t milliseconds) = 0;
  // What the pipe holds at this moment, converted from the OEM to the ANSI code page; never waits
  // ("" when nothing is there).
  virtual std::string ReadAvailable() = 0;
  // Ends the process and every process it started, however deep (the whole tree), so a command
  // that handed its work to another program leaves nothing running.
  virtual void Terminate() = 0;
};

// Starting programs directly.
class Processes {
public:
  virtual ~Processes() = default;

  // CreateProcessA with the command line (no application name, nothing inherited), the current
  // folder and the show command; then waits until the program is idle for input, at most 500 ms.
  // False when it could not be started.
  virtual bool CreateProcessA(std::string_view commandLine, std::string_view folder, int showCommand) = 0;
  // Starts a console command hidden, in the program's current folder, with its output in a pipe
  // whose read end no child inherits; null when the pipe or the process cannot be made.
  virtual std::unique_ptr<ConsoleProcess> StartConsoleProcess(std::string_view commandLine) = 0;
};

}  // namespace qlr
