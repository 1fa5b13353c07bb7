// hookwait: how long a key typed elsewhere waits for the program's keyboard hook while the program's
// own thread sleeps, as it does between the keys of a slow run. Starts the hook through the hook
// library port exactly as the program does, receives its messages in a hidden window of the edit
// window's class on this (main) thread, and sleeps on it without handling messages while another
// thread sends a key. A posted message keeps the time it was posted, which is the moment the hook
// procedure ran; so the delay is that time less the time the key was sent.
// Usage: hookwait.exe [--rounds N] [--sleep MS] [--send-after MS]
// Prints one line "round N: the hook saw the key after D ms" a round, then "max D".
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../common/HookReceiverWindow.h"
#include "platform/HookMessageNames.h"
#include "platform/win32/Win32HookLibrary.h"

namespace {

constexpr BYTE kProbeKey = VK_F23;  // a key nothing reacts to
constexpr DWORD kNeverSeen = 0xFFFFFFFFu;

UINT g_keyMessage = 0;
std::atomic<DWORD> g_sentAt{0};
DWORD g_seenAfter = kNeverSeen;
DWORD g_sendAfterMs = 300;

LRESULT CALLBACK ReceiverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == g_keyMessage) {
    const bool up = (static_cast<DWORD>(lParam) & 0x80000000u) != 0;
    if (wParam == kProbeKey && !up && g_seenAfter == kNeverSeen) {
      g_seenAfter = static_cast<DWORD>(GetMessageTime()) - g_sentAt.load();
    }
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

DWORD WINAPI SendProbeKey(LPVOID) {
  Sleep(g_sendAfterMs);
  g_sentAt = GetTickCount();
  keybd_event(kProbeKey, 0, 0, 0);
  keybd_event(kProbeKey, 0, KEYEVENTF_KEYUP, 0);
  return 0;
}

void PumpFor(DWORD milliseconds) {
  const DWORD start = GetTickCount();
  MSG msg;
  while (GetTickCount() - start < milliseconds) {
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(5);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 3;
  DWORD sleepMs = 2000;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--rounds")) rounds = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--sleep")) sleepMs = static_cast<DWORD>(std::atoi(argv[i + 1]));
    else if (!std::strcmp(argv[i], "--send-after")) g_sendAfterMs = static_cast<DWORD>(std::atoi(argv[i + 1]));
  }
  qlr::tools::CreateHookReceiverWindow(ReceiverProc);

  qlr::Win32HookLibrary hooks;
  g_keyMessage = hooks.RegisterWindowMessageA(qlr::hookmsg::KeyMessageName);
  hooks.StartKeyHook();
  PumpFor(200);
  std::printf("ready\n");
  std::fflush(stdout);

  DWORD worst = 0;
  for (int round = 1; round <= rounds; ++round) {
    g_seenAfter = kNeverSeen;
    HANDLE sender = CreateThread(nullptr, 0, SendProbeKey, nullptr, 0, nullptr);
    Sleep(sleepMs);  // as a run sleeps between its keys: no messages are handled
    PumpFor(1000);
    if (sender) {
      WaitForSingleObject(sender, INFINITE);
      CloseHandle(sender);
    }
    if (g_seenAfter == kNeverSeen) {
      std::printf("round %d: the hook never saw the key\n", round);
      worst = kNeverSeen;
    } else {
      std::printf("round %d: the hook saw the key after %lu ms\n", round, static_cast<unsigned long>(g_seenAfter));
      if (worst != kNeverSeen && g_seenAfter > worst) worst = g_seenAfter;
    }
    std::fflush(stdout);
  }
  hooks.StopHook();
  if (worst == kNeverSeen) std::printf("max never\n");
  else std::printf("max %lu\n", static_cast<unsigned long>(worst));
  return 0;
}
