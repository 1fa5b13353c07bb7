// hookprobe: loads the hook library as the program does, receives its messages in a hidden window of
// the edit window's class, and prints each one. With "--type KEYS" it first sends those keys itself.
// Usage: hookprobe.exe [--type TEXT] [--seconds N] [--mouse]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../common/HookReceiverWindow.h"
#include "platform/HookMessageNames.h"

namespace {

// Both ids must be filled in before the receiver window exists: ReceiverProc compares its messages
// with them, and 0 would match WM_NULL.
UINT g_keyMessage = 0;
UINT g_ratMessage = 0;

LRESULT CALLBACK ReceiverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == g_keyMessage) {
    // Bit 31 of lParam is the key's transition state: 0xC0000001 prints "up", 0x00000001 prints
    // "down".
    const bool up = (static_cast<DWORD>(lParam) & 0x80000000u) != 0;
    std::printf("key %s vk=%u\n", up ? "up" : "down", static_cast<unsigned>(wParam));
    // Output to a pipe is buffered, so without the flush a waiting reader would not see the line
    // yet.
    std::fflush(stdout);
    return 0;
  }
  if (message == g_ratMessage) {
    std::printf("mouse msg=0x%X\n", static_cast<unsigned>(wParam));
    std::fflush(stdout);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

using HookCall = void(__stdcall*)();

// A missing export ends the process with code 2, so callers can use the result without a check.
HookCall Find(HMODULE library, const char* name) {
  auto call = reinterpret_cast<HookCall>(reinterpret_cast<void*>(GetProcAddress(library, name)));
  if (!call) {
    std::printf("missing export %s\n", name);
    std::exit(2);
  }
  return call;
}

}  // namespace

int main(int argc, char** argv) {
  std::string typeText;
  int seconds = 2;
  bool mouse = false;
  for (int i = 1; i < argc; ++i) {
    // An option that needs a value but stands last matches no branch and is ignored.
    if (!std::strcmp(argv[i], "--type") && i + 1 < argc) typeText = argv[++i];
    else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--mouse")) mouse = true;
  }
  // Windows gives the same number for the same name throughout the session, so the names alone
  // make both sides agree on the ids.
  g_keyMessage = RegisterWindowMessageA(qlr::hookmsg::KeyMessageName);
  g_ratMessage = RegisterWindowMessageA(qlr::hookmsg::RatMessageName);

  // The window has to exist before a hook starts, so that the first message finds a receiver.
  qlr::tools::CreateHookReceiverWindow(ReceiverProc);

  HMODULE library = LoadLibraryA("Quillora37.dll");
  if (!library) {
    std::printf("cannot load Quillora37.dll\n");
    return 2;
  }
  HookCall startKey = Find(library, "StartKeyHook");
  HookCall stopKey = Find(library, "StopHook");
  HookCall startRat = Find(library, "StartRatHook");
  HookCall stopRat = Find(library, "StopRatHook");
  startKey();
  if (mouse) startRat();
  std::printf("ready\n");
  std::fflush(stdout);

  for (char ch : typeText) {
    const BYTE vk = LOBYTE(VkKeyScanA(ch));
    keybd_event(vk, 0, 0, 0);
    keybd_event(vk, 0, KEYEVENTF_KEYUP, 0);
  }
  const DWORD end = GetTickCount() + static_cast<DWORD>(seconds) * 1000u;
  MSG msg;
  // ReceiverProc runs from this loop, since a window gets its messages only while its own thread
  // handles them.
  while (GetTickCount() < end) {
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(10);
  }
  stopRat();
  stopKey();
  return 0;
}
