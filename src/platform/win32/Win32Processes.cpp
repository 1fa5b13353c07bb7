#include "platform/win32/Win32Processes.h"

#include <windows.h>

#include <string>
#include <vector>

namespace qlr {

namespace {

constexpr DWORD kInputIdleMs = 500;
constexpr DWORD kPipeBuffer = 64 * 1024;
constexpr DWORD kReadChunk = 2400;
// One read call hands back at most this much, so the capture loop gets to read the stop keys
// while a program pours out its output.
constexpr std::size_t kReadLimit = 256 * 1024;

// The command runs in a job of its own, which every process it starts joins, so the whole tree
// can be ended at once. The job does not end its processes when it is closed: programs that a
// command started and left running when it ended by itself stay.
class PipedConsoleProcess final : public ConsoleProcess {
public:
  PipedConsoleProcess(HANDLE process, HANDLE job, HANDLE readEnd) : process_(process), job_(job), readEnd_(readEnd) {}
  ~PipedConsoleProcess() override {
    if (::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) Terminate();
    ::CloseHandle(process_);
    if (job_ != nullptr) ::CloseHandle(job_);
    ::CloseHandle(readEnd_);
  }
  PipedConsoleProcess(const PipedConsoleProcess&) = delete;
  PipedConsoleProcess& operator=(const PipedConsoleProcess&) = delete;

  bool WaitForExit(std::uint32_t milliseconds) override {
    return ::WaitForSingleObject(process_, milliseconds) != WAIT_TIMEOUT;
  }

  std::string ReadAvailable() override {
    std::string text;
    std::vector<char> chunk(kReadChunk + 1);
    while (text.size() < kReadLimit) {
      DWORD available = 0;
      if (!::PeekNamedPipe(readEnd_, nullptr, 0, nullptr, &available, nullptr) || available == 0) break;
      DWORD read = 0;
      const DWORD wanted = available < kReadChunk ? available : kReadChunk;
      if (!::ReadFile(readEnd_, chunk.data(), wanted, &read, nullptr) || read == 0) break;
      chunk[read] = '\0';
      ::OemToCharBuffA(chunk.data(), chunk.data(), read);
      text.append(chunk.data(), read);
    }
    return text;
  }

  void Terminate() override {
    // Without a job (the system refused one) only the command itself can be ended.
    if (job_ == nullptr || !::TerminateJobObject(job_, 1)) ::TerminateProcess(process_, 1);
  }

private:
  HANDLE process_;
  HANDLE job_;
  HANDLE readEnd_;
};

}  // namespace

bool Win32Processes::CreateProcessA(std::string_view commandLine, std::string_view folder, int showCommand) {
  std::string line(commandLine);
  const std::string current(folder);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(showCommand);
  PROCESS_INFORMATION started{};
  if (!::CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                        current.empty() ? nullptr : current.c_str(), &startup, &started)) {
    return false;
  }
  ::WaitForInputIdle(started.hProcess, kInputIdleMs);
  ::CloseHandle(started.hThread);
  ::CloseHandle(started.hProcess);
  return true;
}

std::unique_ptr<ConsoleProcess> Win32Processes::StartConsoleProcess(std::string_view commandLine) {
  SECURITY_ATTRIBUTES inheritable{};
  inheritable.nLength = sizeof inheritable;
  inheritable.bInheritHandle = TRUE;
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!::CreatePipe(&readEnd, &writeEnd, &inheritable, kPipeBuffer)) return nullptr;
  // Only the write end goes to the child: a child holding the read end too would keep the pipe
  // open after everything was written.
  ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

  std::string line(commandLine);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
  startup.wShowWindow = SW_HIDE;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  PROCESS_INFORMATION started{};
  // Suspended until it is in its job, so nothing it starts can escape the job.
  const BOOL ok = ::CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, NORMAL_PRIORITY_CLASS | CREATE_SUSPENDED,
                                   nullptr, nullptr, &startup, &started);
  // The child has its own copy now; ours would keep the pipe from ever reporting its end.
  ::CloseHandle(writeEnd);
  if (!ok) {
    ::CloseHandle(readEnd);
    return nullptr;
  }
  HANDLE job = ::CreateJobObjectA(nullptr, nullptr);
  if (job != nullptr && !::AssignProcessToJobObject(job, started.hProcess)) {
    ::CloseHandle(job);
    job = nullptr;
  }
  ::ResumeThread(started.hThread);
  ::CloseHandle(started.hThread);
  return std::make_unique<PipedConsoleProcess>(started.hProcess, job, readEnd);
}

}  // namespace qlr
