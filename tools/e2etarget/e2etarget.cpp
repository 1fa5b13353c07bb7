// e2etarget.exe --title T --log F [--expect N] [--swatch-after MS]
//
// A window that records what it receives, for the end-to-end tests. A top-level window titled T
// holds a multi-line edit control with the keyboard focus. Every key and character message that
// reaches the edit control is appended to F, one flushed line each:
//   READY                          the window exists and the edit control has the focus
//   CLIENT x=.. y=..               where the edit control's client area starts on the screen
//   SWATCH x=.. y=..               (with --swatch-after) a small pure blue window now covers this
//                                  screen point: it appears MS milliseconds after READY
//   KEYDOWN vk=0x41 scan=0x1e ext=0   (also KEYUP, SYSKEYDOWN, SYSKEYUP)
//   CHAR char=0x61 scan=0x1e ext=0
//   FILLED t=<microseconds>        the text first reached N characters, typed or pasted (with --expect)
//   STATE caps=1 num=0 shift=0 ctrl=0 alt=0 lwin=0   on close: toggles and keys still down
//   WINDOW left=.. top=.. right=.. bottom=.. max=0 min=0   on close: the rectangle it had when last
//                                  shown normally, and whether it is maximised or minimised now
//   CLOSED
// On WM_CLOSE the edit control's text is written, as it stands, to F.text.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../common/Microseconds.h"

namespace {

using qlr::tools::MicrosecondsNow;

struct Options {
  std::string title;
  std::string logPath;
  long expectLength = -1;
  long swatchAfterMs = -1;
};

constexpr UINT_PTR kSwatchTimer = 1;
constexpr int kSwatchSize = 40;

std::FILE* logFile = nullptr;
HWND editControl = nullptr;
WNDPROC editProcedure = nullptr;
Options options;
bool filledLogged = false;

void LogLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogLine(const char* format, ...) {
  if (!logFile) return;
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(logFile, format, arguments);
  va_end(arguments);
  std::fputc('\n', logFile);
  std::fflush(logFile);  // the test runner reads the log while we run
}

const char* KeyMessageName(UINT message) {
  switch (message) {
    case WM_KEYDOWN: return "KEYDOWN";
    case WM_KEYUP: return "KEYUP";
    case WM_SYSKEYDOWN: return "SYSKEYDOWN";
    case WM_SYSKEYUP: return "SYSKEYUP";
    default: return nullptr;
  }
}

void LogMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const unsigned scan = (static_cast<unsigned long>(lParam) >> 16) & 0xFF;
  const unsigned extended = (static_cast<unsigned long>(lParam) >> 24) & 1;
  if (const char* name = KeyMessageName(message)) {
    LogLine("%s vk=0x%02x scan=0x%02x ext=%u", name, static_cast<unsigned>(wParam), scan, extended);
  } else if (message == WM_CHAR) {
    LogLine("CHAR char=0x%02x scan=0x%02x ext=%u", static_cast<unsigned>(wParam & 0xFF), scan, extended);
  }
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  // Written beside and renamed, so a reader never sees half a file.
  const std::string temporary = path + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) return false;
  return ::MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
}

std::string EditText() {
  const int length = ::GetWindowTextLengthA(editControl);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const int copied = ::GetWindowTextA(editControl, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

int KeyDown(int vk) { return (::GetKeyState(vk) & 0x8000) ? 1 : 0; }
int KeyToggled(int vk) { return (::GetKeyState(vk) & 1) ? 1 : 0; }

void LogWindowState(HWND window) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  ::GetWindowPlacement(window, &placement);
  // The placement's normal rectangle is in workspace coordinates, which are screen coordinates
  // when no taskbar takes room (as on the test display).
  const RECT& r = placement.rcNormalPosition;
  LogLine("WINDOW left=%ld top=%ld right=%ld bottom=%ld max=%d min=%d", r.left, r.top, r.right, r.bottom,
          ::IsZoomed(window) ? 1 : 0, ::IsIconic(window) ? 1 : 0);
}

// A pure blue square at the top-left corner of the screen, never activated.
void ShowSwatch(HINSTANCE instance) {
  WNDCLASSA swatchClass{};
  swatchClass.lpfnWndProc = ::DefWindowProcA;
  swatchClass.hInstance = instance;
  swatchClass.hbrBackground = ::CreateSolidBrush(RGB(0, 0, 255));
  swatchClass.lpszClassName = "QuilloraE2ESwatch";
  ::RegisterClassA(&swatchClass);
  const HWND swatch = ::CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST, swatchClass.lpszClassName,
                                        "", WS_POPUP, 0, 0, kSwatchSize, kSwatchSize, nullptr, nullptr, instance,
                                        nullptr);
  ::ShowWindow(swatch, SW_SHOWNOACTIVATE);
  ::UpdateWindow(swatch);
  LogLine("SWATCH x=%d y=%d", kSwatchSize / 2, kSwatchSize / 2);
}

void LogKeyboardState() {
  LogLine("STATE caps=%d num=%d shift=%d ctrl=%d alt=%d lwin=%d", KeyToggled(VK_CAPITAL), KeyToggled(VK_NUMLOCK),
          KeyDown(VK_SHIFT), KeyDown(VK_CONTROL), KeyDown(VK_MENU), KeyDown(VK_LWIN));
}

LRESULT CALLBACK EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LogMessage(message, wParam, lParam);
  const LRESULT result = ::CallWindowProcA(editProcedure, window, message, wParam, lParam);
  if ((message == WM_CHAR || message == WM_PASTE) && options.expectLength >= 0 && !filledLogged &&
      ::GetWindowTextLengthA(editControl) >= options.expectLength) {
    filledLogged = true;
    LogLine("FILLED t=%lld", MicrosecondsNow());
  }
  return result;
}

LRESULT CALLBACK MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      if (editControl) ::MoveWindow(editControl, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    case WM_SETFOCUS:
      if (editControl) ::SetFocus(editControl);
      return 0;
    case WM_SYSCOMMAND:
      // A recorder must not enter menu mode when Alt is pressed and released on its own.
      if ((wParam & 0xFFF0) == SC_KEYMENU) return 0;
      break;
    case WM_CLOSE: {
      const std::string textPath = options.logPath + ".text";
      if (!WriteWholeFile(textPath, EditText())) LogLine("ERROR cannot write %s", textPath.c_str());
      LogKeyboardState();
      LogWindowState(window);
      LogLine("CLOSED");
      ::DestroyWindow(window);
      return 0;
    }
    case WM_TIMER:
      if (wParam == kSwatchTimer) {
        ::KillTimer(window, kSwatchTimer);
        ShowSwatch(::GetModuleHandleA(nullptr));
      }
      return 0;
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return ::DefWindowProcA(window, message, wParam, lParam);
}

bool ParseOptions(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--title") == 0 && hasValue) {
      options.title = argv[++i];
    } else if (std::strcmp(argv[i], "--log") == 0 && hasValue) {
      options.logPath = argv[++i];
    } else if (std::strcmp(argv[i], "--expect") == 0 && hasValue) {
      options.expectLength = std::strtol(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--swatch-after") == 0 && hasValue) {
      options.swatchAfterMs = std::strtol(argv[++i], nullptr, 10);
    } else {
      return false;
    }
  }
  return !options.title.empty() && !options.logPath.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (!ParseOptions(argc, argv)) {
    std::fprintf(stderr, "usage: e2etarget.exe --title T --log F [--expect N] [--swatch-after MS]\n");
    return 2;
  }
  logFile = std::fopen(options.logPath.c_str(), "ab");
  if (!logFile) {
    std::fprintf(stderr, "e2etarget: cannot open %s\n", options.logPath.c_str());
    return 3;
  }

  const HINSTANCE instance = ::GetModuleHandleA(nullptr);
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = MainProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = "QuilloraE2ETarget";
  if (!::RegisterClassA(&windowClass)) {
    LogLine("ERROR cannot register the window class");
    return 4;
  }
  const HWND mainWindow = ::CreateWindowExA(0, windowClass.lpszClassName, options.title.c_str(),
                                            WS_OVERLAPPEDWINDOW, 40, 40, 640, 400, nullptr, nullptr, instance,
                                            nullptr);
  if (!mainWindow) {
    LogLine("ERROR cannot create the window");
    return 4;
  }
  editControl = ::CreateWindowExA(0, "EDIT", "",
                                  WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                                  0, 0, 640, 400, mainWindow, nullptr, instance, nullptr);
  if (!editControl) {
    LogLine("ERROR cannot create the edit control");
    return 4;
  }
  ::SendMessageA(editControl, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
  editProcedure = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrA(editControl, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditProcedure)));
  RECT client;
  ::GetClientRect(mainWindow, &client);
  ::MoveWindow(editControl, 0, 0, client.right, client.bottom, FALSE);

  ::ShowWindow(mainWindow, SW_SHOWNORMAL);
  ::UpdateWindow(mainWindow);
  ::SetForegroundWindow(mainWindow);
  ::SetFocus(editControl);
  LogLine("READY");
  POINT origin{0, 0};
  ::ClientToScreen(editControl, &origin);
  LogLine("CLIENT x=%ld y=%ld", origin.x, origin.y);
  if (options.swatchAfterMs >= 0) ::SetTimer(mainWindow, kSwatchTimer, static_cast<UINT>(options.swatchAfterMs), nullptr);

  MSG message;
  while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
  std::fclose(logFile);
  return 0;
}
