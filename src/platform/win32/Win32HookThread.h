#pragma once
#include <windows.h>

namespace qlr {

// The thread that owns the low-level keyboard and mouse hooks. The system calls such a hook on the
// thread that installed it and lets every key and mouse event of the session wait for it, so this
// thread does nothing but pump messages while the program's own thread may sleep in a run. The
// hooks are installed and removed here too: a request runs on the thread and is waited for.
class Win32HookThread {
public:
  using Request = void(__stdcall*)();

  Win32HookThread();
  // Ends the thread; whatever it installed must have been removed on it before.
  ~Win32HookThread();
  Win32HookThread(const Win32HookThread&) = delete;
  Win32HookThread& operator=(const Win32HookThread&) = delete;

  // Runs the request on the hook thread and returns when it has run. Without a thread (the system
  // would not make one) it runs here: a hook on the program's own thread is better than none.
  void Run(Request request);
  DWORD ThreadId() const { return threadId_; }

private:
  HANDLE thread_ = nullptr;
  HANDLE answered_ = nullptr;
  DWORD threadId_ = 0;
};

}  // namespace qlr
