// e2ecommand.exe --client | --syscommand CODE | --dialog-text TEXT
//
// Talks to a running quillora.exe for the end-to-end tests:
//   --client        waits for the visible button window and prints its client area on the screen:
//                   "left top width height"
//   --syscommand N  sends the button window WM_SYSCOMMAND N (1003 ends the program)
//   --dialog-text T waits for a visible window of the program that shows a text containing T,
//                   prints that text, and closes that window
// Every wait lasts at most 20 s. Exit code 0 on success.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr DWORD kWaitMs = 20000;
constexpr DWORD kPollMs = 50;

HWND ButtonWindow() {
  HWND window = FindWindowA("TMainForm", nullptr);
  return window != nullptr && IsWindowVisible(window) ? window : nullptr;
}

template <class Find>
auto WaitFor(Find find) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (auto found = find()) return found;
    if (GetTickCount() - start > kWaitMs) return decltype(find())();
    Sleep(kPollMs);
  }
}

struct TextSearch {
  const char* wanted;
  DWORD process;
  HWND top = nullptr;
  std::string text;
};

BOOL CALLBACK FindTextInChild(HWND child, LPARAM data) {
  auto& search = *reinterpret_cast<TextSearch*>(data);
  char text[2048] = {};
  GetWindowTextA(child, text, sizeof text);
  if (std::strstr(text, search.wanted) == nullptr) return TRUE;
  search.text = text;
  return FALSE;
}

BOOL CALLBACK FindTextInTop(HWND top, LPARAM data) {
  auto& search = *reinterpret_cast<TextSearch*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(top, &process);
  if (process != search.process || !IsWindowVisible(top)) return TRUE;
  EnumChildWindows(top, FindTextInChild, data);
  if (search.text.empty()) return TRUE;
  search.top = top;
  return FALSE;
}

int Client() {
  HWND window = WaitFor(ButtonWindow);
  if (window == nullptr) return 3;
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  std::printf("%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
  return 0;
}

int DialogText(const char* wanted) {
  HWND button = FindWindowA("TMainForm", nullptr);
  if (button == nullptr) return 3;
  TextSearch search{wanted, 0};
  GetWindowThreadProcessId(button, &search.process);
  HWND top = WaitFor([&]() -> HWND {
    search.text.clear();
    search.top = nullptr;
    EnumWindows(FindTextInTop, reinterpret_cast<LPARAM>(&search));
    return search.top;
  });
  if (top == nullptr) return 4;
  std::printf("%s\n", search.text.c_str());
  PostMessageA(top, WM_CLOSE, 0, 0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && !std::strcmp(argv[1], "--client")) return Client();
  if (argc == 3 && !std::strcmp(argv[1], "--syscommand")) {
    HWND window = FindWindowA("TMainForm", nullptr);
    if (window == nullptr) return 3;
    SendMessageA(window, WM_SYSCOMMAND, static_cast<WPARAM>(std::strtoul(argv[2], nullptr, 10)), 0);
    return 0;
  }
  if (argc == 3 && !std::strcmp(argv[1], "--dialog-text")) return DialogText(argv[2]);
  std::fprintf(stderr, "usage: e2ecommand.exe --client | --syscommand CODE | --dialog-text TEXT\n");
  return 2;
}
