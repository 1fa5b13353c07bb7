#include "platform/win32/Win32HookThread.h"

namespace qlr {

namespace {

// A request to the hook thread: lParam is the function to run.
constexpr UINT kRunRequest = WM_APP + 1;
// The end of the program does not wait for ever on a thread that will not end.
constexpr DWORD kEndTimeoutMs = 5000;

DWORD WINAPI PumpHookMessages(LPVOID answered) {
  MSG message;
  // Makes this thread's message queue, so that requests can be posted from the moment it answers.
  PeekMessageA(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  SetEvent(static_cast<HANDLE>(answered));
  // The hook procedures are called from inside GetMessage.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (message.hwnd == nullptr && message.message == kRunRequest) {
      reinterpret_cast<Win32HookThread::Request>(message.lParam)();
      SetEvent(static_cast<HANDLE>(answered));
      continue;
    }
    DispatchMessageA(&message);
  }
  return 0;
}

}  // namespace

Win32HookThread::Win32HookThread() {
  answered_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  if (answered_ == nullptr) return;
  thread_ = CreateThread(nullptr, 0, PumpHookMessages, answered_, 0, &threadId_);
  if (thread_ == nullptr) {
    threadId_ = 0;
    return;
  }
  WaitForSingleObject(answered_, INFINITE);
}

Win32HookThread::~Win32HookThread() {
  if (thread_ != nullptr) {
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    WaitForSingleObject(thread_, kEndTimeoutMs);
    CloseHandle(thread_);
  }
  if (answered_ != nullptr) CloseHandle(answered_);
}

void Win32HookThread::Run(Request request) {
  if (thread_ == nullptr || !PostThreadMessageA(threadId_, kRunRequest, 0, reinterpret_cast<LPARAM>(request))) {
    request();
    return;
  }
  WaitForSingleObject(answered_, INFINITE);
}

}  // namespace qlr
