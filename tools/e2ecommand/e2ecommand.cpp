// e2ecommand.exe --client | --window | --alpha | --end-session | --move LEFT TOP | --hint | --syscommand CODE | --dialog-text TEXT
//                 | --hold-hotkey MODIFIERS KEY SECONDS | --edit-child TEXT
//                 | --drop-files X Y PATH... | --drag-files X Y PATH... | --drop-link X Y URL TITLE
//                 | --menu | --drop-list | --find-text TEXT | --tray-menu | --window-of TEXT | --key-window | --icons EXE
//                 | --controls TEXT | --post-syscommand CODE | --setup-child TEXT | --setup-page INDEX
//
// Talks to a running quillora.exe for the end-to-end tests:
//   --client        waits for the visible button window and prints its client area on the screen:
//                   "left top width height"
//   --window        the same for the whole button window, frame and caption included
//   --alpha         waits for the visible button window and prints its opacity: its layered alpha
//                   0..255, 255 when it is not layered
//   --end-session   asks the program's main (tray) window whether the Windows session may end and
//                   then ends it, as a log-off does; prints "may end" or "refused"
//   --move L T      moves the button window's top-left corner to (L, T), as a drag of its caption
//                   ends
//   --hint          prints the screen rectangle of the program's visible hint window at once:
//                   "left top width height"; exit code 4 when none is visible
//   --syscommand N  sends the button window WM_SYSCOMMAND N (1003 ends the program)
//   --post-syscommand N  posts it instead, for a command that opens a modal window (1009 the
//                   settings window)
//   --dialog-text T waits for a visible window of the program that shows a text containing T,
//                   prints that text, and closes that window
//   --hold-hotkey M K S  registers the hot key (modifier bits M, virtual key K) as another program
//                   would, prints "held" (or "refused" with exit code 5), keeps it for S seconds
//   --edit-child T  waits for the visible edit window and prints the screen rectangle of its first
//                   visible child window whose text holds T: "left top width height"
//   --setup-child T the same for the visible settings window
//   --setup-page N  waits for the visible settings window and turns it to page N (from 0), as a
//                   click on its tab does
//   --find-text T   exit code 0 when a visible window of the program shows a text containing T
//                   now, 4 when none does
//   --menu          waits for an open menu of the program and prints the screen rectangle of each
//                   open menu and submenu, one a line: "left top width height"
//   --drop-list     waits for an open drop-down list of the program (a combo box's) and prints
//                   "left top width height ROWS COUNT TOP VSCROLL": its screen rectangle, the rows
//                   it shows at a time, its items, its first row in view and 1 when it has a
//                   vertical scroll bar
//   --drop-files X Y PATH...  drops the files on the button window at client point (X, Y), as a
//                   file manager does: the list in the program's own memory, WM_DROPFILES posted
//   --drag-files X Y PATH...  drags the files from this process and drops them at screen point
//                   (X, Y) through the system's drag and drop, as a file manager does; prints the
//                   effect the target chose
//   --drop-link X Y URL TITLE  drags the web address from this process and drops it at screen
//                   point (X, Y) through the system's drag and drop, as a browser does, titled
//                   TITLE; prints the effect the target chose
//   --tray-menu     tells the program's tray icon that the right mouse button went up on it, as the
//                   shell does: the icon's menu opens at the mouse
//   --window-of T   waits for a visible window of the program that shows a text containing T and
//                   prints its screen rectangle: "left top width height"
//   --controls T    waits for a visible window of the program that shows a text containing T and
//                   prints each of its visible child windows, one a line: "CLASS left top width
//                   height ITEMHEIGHT TEXT" (the screen rectangle; the line height of a list box, 0
//                   for other controls)
//   --key-window    waits for the visible shortcut-key window and prints its client area on the
//                   screen, "left top width height", then a line for each visible grid in it:
//                   "grid left top width height INSIDE COLUMNS HSCROLL": the screen rectangle, the
//                   width of its inside, the widths of its columns together and 1 when a horizontal
//                   scroll bar shows
//   --icons EXE     prints the sizes of the images of the program file's icon 1, one a line:
//                   "width height bits"; exit code 4 when the file has no such icon
// Every wait lasts at most 20 s. Exit code 0 on success.
#include <windows.h>
#include <shlobj.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ShellDrag.h"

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

// Prints the window's screen rectangle: "left top width height".
int PrintWindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  return 0;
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

// Prints the window's client area on the screen: "left top width height".
void PrintClientRect(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  std::printf("%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
}

int Client() {
  HWND window = WaitFor(ButtonWindow);
  if (window == nullptr) return 3;
  PrintClientRect(window);
  return 0;
}

int Move(int left, int top) {
  HWND window = WaitFor(ButtonWindow);
  if (window == nullptr) return 3;
  // The same messages as the end of a drag: the place changes, then the move loop ends.
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageA(window, WM_EXITSIZEMOVE, 0, 0);
  return 0;
}

// The edit window dragged and sized by the user to a place and size.
int PlaceEditWindow(int left, int top, int width, int height) {
  HWND window = FindWindowA("TQlrForm", nullptr);
  if (window == nullptr || !IsWindowVisible(window)) return 3;
  SetWindowPos(window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageA(window, WM_EXITSIZEMOVE, 0, 0);
  return PrintWindowRect(window);
}

int Window() {
  HWND window = WaitFor(ButtonWindow);
  if (window == nullptr) return 3;
  return PrintWindowRect(window);
}

int Alpha() {
  HWND window = WaitFor(ButtonWindow);
  if (window == nullptr) return 3;
  BYTE alpha = 255;
  DWORD flags = 0;
  const bool layered = (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  if (!layered || !GetLayeredWindowAttributes(window, nullptr, &alpha, &flags) || (flags & LWA_ALPHA) == 0) alpha = 255;
  std::printf("%u\n", static_cast<unsigned>(alpha));
  return 0;
}

int EndSession() {
  HWND main = FindWindowA("TTrayForm", nullptr);
  if (main == nullptr) return 3;
  const LRESULT may = SendMessageA(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
  std::printf("%s\n", may != 0 ? "may end" : "refused");
  SendMessageA(main, WM_ENDSESSION, may != 0 ? TRUE : FALSE, ENDSESSION_LOGOFF);
  return 0;
}

// The visible top-level windows of that class that belong to the process.
struct ClassSearch {
  DWORD process;
  const char* className;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectWindowsOfClass(HWND top, LPARAM data) {
  auto& search = *reinterpret_cast<ClassSearch*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(top, &process);
  char className[64] = {};
  GetClassNameA(top, className, sizeof className);
  if (process == search.process && IsWindowVisible(top) && std::strcmp(className, search.className) == 0) {
    search.found.push_back(top);
  }
  return TRUE;
}

std::vector<HWND> ProgramWindowsOfClass(DWORD process, const char* className) {
  ClassSearch search{process, className, {}};
  EnumWindows(CollectWindowsOfClass, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

int Hint() {
  HWND button = FindWindowA("TMainForm", nullptr);
  if (button == nullptr) return 3;
  DWORD process = 0;
  GetWindowThreadProcessId(button, &process);
  const std::vector<HWND> hints = ProgramWindowsOfClass(process, "THintWindow");
  if (hints.empty()) return 4;
  return PrintWindowRect(hints.front());
}

// Waits for a visible top-level window of the program with a child showing the text; the search
// keeps the text found.
HWND WaitForWindowShowing(TextSearch& search) {
  HWND button = FindWindowA("TMainForm", nullptr);
  if (button == nullptr) return nullptr;
  GetWindowThreadProcessId(button, &search.process);
  return WaitFor([&]() -> HWND {
    search.text.clear();
    search.top = nullptr;
    EnumWindows(FindTextInTop, reinterpret_cast<LPARAM>(&search));
    return search.top;
  });
}

int DialogText(const char* wanted) {
  TextSearch search{wanted, 0};
  HWND top = WaitForWindowShowing(search);
  if (top == nullptr) return 4;
  std::printf("%s\n", search.text.c_str());
  PostMessageA(top, WM_CLOSE, 0, 0);
  return 0;
}

int WindowOf(const char* wanted) {
  TextSearch search{wanted, 0};
  HWND top = WaitForWindowShowing(search);
  if (top == nullptr) return 4;
  return PrintWindowRect(top);
}

BOOL CALLBACK PrintControl(HWND child, LPARAM) {
  if (!IsWindowVisible(child)) return TRUE;
  char className[64] = {};
  GetClassNameA(child, className, sizeof className);
  char text[256] = {};
  GetWindowTextA(child, text, sizeof text);
  RECT rect{};
  GetWindowRect(child, &rect);
  const long itemHeight =
      _stricmp(className, "LISTBOX") == 0 ? static_cast<long>(SendMessageA(child, LB_GETITEMHEIGHT, 0, 0)) : 0;
  std::printf("%s %ld %ld %ld %ld %ld %s\n", className, rect.left, rect.top, rect.right - rect.left,
              rect.bottom - rect.top, itemHeight, text);
  return TRUE;
}

int Controls(const char* wanted) {
  TextSearch search{wanted, 0};
  HWND top = WaitForWindowShowing(search);
  if (top == nullptr) return 4;
  EnumChildWindows(top, PrintControl, 0);
  return 0;
}

BOOL CALLBACK PrintGrid(HWND child, LPARAM) {
  char className[64] = {};
  GetClassNameA(child, className, sizeof className);
  if (!IsWindowVisible(child) || std::strcmp(className, WC_LISTVIEWA) != 0) return TRUE;
  RECT rect{}, inside{};
  GetWindowRect(child, &rect);
  GetClientRect(child, &inside);
  HWND header = reinterpret_cast<HWND>(SendMessageA(child, LVM_GETHEADER, 0, 0));
  const int columns = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
  long total = 0;
  for (int i = 0; i < columns; ++i) total += static_cast<long>(SendMessageA(child, LVM_GETCOLUMNWIDTH, i, 0));
  const bool sideways = (GetWindowLongPtrA(child, GWL_STYLE) & WS_HSCROLL) != 0;
  std::printf("grid %ld %ld %ld %ld %ld %ld %d\n", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
              inside.right, total, sideways ? 1 : 0);
  return TRUE;
}

int KeyWindow() {
  HWND window = WaitFor([] {
    HWND found = FindWindowA("TShortCutForm", nullptr);
    return found != nullptr && IsWindowVisible(found) ? found : nullptr;
  });
  if (window == nullptr) return 3;
  PrintClientRect(window);
  EnumChildWindows(window, PrintGrid, 0);
  return 0;
}

// The icon directory of a program file's resources: a header and one entry per image.
#pragma pack(push, 2)
struct IconGroupEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bits;
  DWORD bytes;
  WORD id;
};
struct IconGroupHeader {
  WORD reserved, type, count;
};
#pragma pack(pop)

int Icons(const char* path) {
  HMODULE file = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (file == nullptr) return 3;
  HRSRC found = FindResourceA(file, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
  const auto* header = found != nullptr ? static_cast<const IconGroupHeader*>(LockResource(LoadResource(file, found))) : nullptr;
  if (header == nullptr) {
    FreeLibrary(file);
    return 4;
  }
  const auto* entries = reinterpret_cast<const IconGroupEntry*>(header + 1);
  for (WORD i = 0; i < header->count; ++i) {
    // A width or height of 0 stands for 256.
    std::printf("%d %d %d\n", entries[i].width == 0 ? 256 : entries[i].width, entries[i].height == 0 ? 256 : entries[i].height,
                entries[i].bits);
  }
  FreeLibrary(file);
  return 0;
}

int TrayMenu() {
  // The icon's own window and the notification it asked the shell for.
  HWND icon = FindWindowA("QlrTrayIcon", nullptr);
  if (icon == nullptr) return 3;
  return PostMessageA(icon, WM_APP + 1, 1, WM_RBUTTONUP) ? 0 : 6;
}

struct ChildSearch {
  const char* wanted;
  HWND found = nullptr;
};

BOOL CALLBACK FindChildByText(HWND child, LPARAM data) {
  auto& search = *reinterpret_cast<ChildSearch*>(data);
  // The text of another process's control comes by asking it: the system keeps no copy of an edit's.
  char text[256] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutA(child, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 1000, &copied);
  if (!IsWindowVisible(child) || std::strstr(text, search.wanted) == nullptr) return TRUE;
  search.found = child;
  return FALSE;
}

// The screen rectangle of the first visible child of the shown window of that class whose text
// holds wanted.
int FormChild(const char* className, const char* wanted) {
  HWND child = WaitFor([&]() -> HWND {
    HWND form = FindWindowA(className, nullptr);
    if (form == nullptr || !IsWindowVisible(form)) return nullptr;
    ChildSearch search{wanted};
    EnumChildWindows(form, FindChildByText, reinterpret_cast<LPARAM>(&search));
    return search.found;
  });
  if (child == nullptr) return 4;
  return PrintWindowRect(child);
}

int EditChild(const char* wanted) { return FormChild("TQlrForm", wanted); }

BOOL CALLBACK FindTabControl(HWND child, LPARAM data) {
  char className[64] = {};
  GetClassNameA(child, className, sizeof className);
  if (std::strcmp(className, WC_TABCONTROLA) != 0) return TRUE;
  *reinterpret_cast<HWND*>(data) = child;
  return FALSE;
}

// Picks a page of the settings window as a click on its tab would.
int SetupPage(int index) {
  HWND form = WaitFor([] {
    HWND setup = FindWindowA("TSetupForm", nullptr);
    return setup != nullptr && IsWindowVisible(setup) ? setup : nullptr;
  });
  if (form == nullptr) return 3;
  HWND tabs = nullptr;
  EnumChildWindows(form, FindTabControl, reinterpret_cast<LPARAM>(&tabs));
  if (tabs == nullptr) return 4;
  SendMessageA(tabs, TCM_SETCURFOCUS, static_cast<WPARAM>(index), 0);
  return static_cast<int>(SendMessageA(tabs, TCM_GETCURSEL, 0, 0)) == index ? 0 : 5;
}

int FindText(const char* wanted) {
  HWND button = FindWindowA("TMainForm", nullptr);
  if (button == nullptr) return 3;
  TextSearch search{wanted, 0};
  GetWindowThreadProcessId(button, &search.process);
  EnumWindows(FindTextInTop, reinterpret_cast<LPARAM>(&search));
  return search.top != nullptr ? 0 : 4;
}

int HoldHotKey(UINT modifiers, UINT key, DWORD seconds) {
  if (!RegisterHotKey(nullptr, 1, modifiers, key)) {
    std::printf("refused\n");
    return 5;
  }
  std::printf("held\n");
  std::fflush(stdout);
  Sleep(seconds * 1000);
  UnregisterHotKey(nullptr, 1);
  return 0;
}

// Menus belong to the process that made them: their items cannot be read from here, only the
// windows that show them.
// Waits for visible top-level windows of the class in the program: 3 when the program has no
// button window, 4 when none came, else 0 with the windows found.
int WaitForProgramWindowsOfClass(const char* className, std::vector<HWND>& found) {
  HWND button = FindWindowA("TMainForm", nullptr);
  if (button == nullptr) return 3;
  DWORD process = 0;
  GetWindowThreadProcessId(button, &process);
  const bool open = WaitFor([&] {
    found = ProgramWindowsOfClass(process, className);
    return !found.empty();
  });
  return open ? 0 : 4;
}

int OpenMenus() {
  std::vector<HWND> menus;
  if (const int missing = WaitForProgramWindowsOfClass("#32768", menus)) return missing;
  for (HWND menu : menus) {
    PrintWindowRect(menu);
  }
  return 0;
}

int DropList() {
  std::vector<HWND> lists;
  if (const int missing = WaitForProgramWindowsOfClass("ComboLBox", lists)) return missing;
  HWND list = lists.front();
  RECT rect{}, client{};
  GetWindowRect(list, &rect);
  GetClientRect(list, &client);
  const LRESULT rowHeight = SendMessageA(list, LB_GETITEMHEIGHT, 0, 0);
  const long rows = rowHeight > 0 ? (client.bottom - client.top) / static_cast<long>(rowHeight) : 0;
  const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  const LRESULT top = SendMessageA(list, LB_GETTOPINDEX, 0, 0);
  const bool scrollBar = (GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL) != 0;
  std::printf("%ld %ld %ld %ld %ld %ld %ld %d\n", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, rows,
              static_cast<long>(count), static_cast<long>(top), scrollBar ? 1 : 0);
  return 0;
}

// The receiver reads the list through its handle and frees it: it is written into the receiving
// process's memory, where a fixed block's handle is its address.
int DropFiles(LONG x, LONG y, int count, char** paths) {
  HWND window = WaitFor(ButtonWindow);
  if (window == nullptr) return 3;
  std::string list;
  for (int i = 0; i < count; ++i) list += std::string(paths[i]) + '\0';
  list += '\0';
  std::string block(sizeof(DROPFILES), '\0');
  DROPFILES header{};
  header.pFiles = sizeof(DROPFILES);
  header.pt = POINT{x, y};
  header.fNC = FALSE;
  header.fWide = FALSE;
  std::memcpy(block.data(), &header, sizeof header);
  block += list;
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
  if (process == nullptr) return 6;
  void* remote = VirtualAllocEx(process, nullptr, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  const bool written = remote != nullptr && WriteProcessMemory(process, remote, block.data(), block.size(), nullptr);
  CloseHandle(process);
  if (!written) return 6;
  return PostMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0) ? 0 : 6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && !std::strcmp(argv[1], "--client")) return Client();
  if (argc == 2 && !std::strcmp(argv[1], "--window")) return Window();
  if (argc == 2 && !std::strcmp(argv[1], "--alpha")) return Alpha();
  if (argc == 2 && !std::strcmp(argv[1], "--end-session")) return EndSession();
  if (argc == 4 && !std::strcmp(argv[1], "--move")) return Move(std::atoi(argv[2]), std::atoi(argv[3]));
  if (argc == 6 && !std::strcmp(argv[1], "--place-edit")) {
    return PlaceEditWindow(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
  }
  if (argc == 2 && !std::strcmp(argv[1], "--hint")) return Hint();
  if (argc == 3 && !std::strcmp(argv[1], "--syscommand")) {
    HWND window = FindWindowA("TMainForm", nullptr);
    if (window == nullptr) return 3;
    SendMessageA(window, WM_SYSCOMMAND, static_cast<WPARAM>(std::strtoul(argv[2], nullptr, 10)), 0);
    return 0;
  }
  if (argc == 3 && !std::strcmp(argv[1], "--post-syscommand")) {
    // For a command that opens a modal window: the answer would wait for it to close.
    HWND window = FindWindowA("TMainForm", nullptr);
    if (window == nullptr) return 3;
    return PostMessageA(window, WM_SYSCOMMAND, static_cast<WPARAM>(std::strtoul(argv[2], nullptr, 10)), 0) ? 0 : 6;
  }
  if (argc == 3 && !std::strcmp(argv[1], "--setup-child")) return FormChild("TSetupForm", argv[2]);
  if (argc == 3 && !std::strcmp(argv[1], "--setup-page")) return SetupPage(std::atoi(argv[2]));
  if (argc == 3 && !std::strcmp(argv[1], "--dialog-text")) return DialogText(argv[2]);
  if (argc == 3 && !std::strcmp(argv[1], "--edit-child")) return EditChild(argv[2]);
  if (argc == 2 && !std::strcmp(argv[1], "--menu")) return OpenMenus();
  if (argc == 2 && !std::strcmp(argv[1], "--drop-list")) return DropList();
  if (argc == 3 && !std::strcmp(argv[1], "--find-text")) return FindText(argv[2]);
  if (argc == 2 && !std::strcmp(argv[1], "--tray-menu")) return TrayMenu();
  if (argc == 2 && !std::strcmp(argv[1], "--key-window")) return KeyWindow();
  if (argc == 3 && !std::strcmp(argv[1], "--icons")) return Icons(argv[2]);
  if (argc == 3 && !std::strcmp(argv[1], "--window-of")) return WindowOf(argv[2]);
  if (argc == 3 && !std::strcmp(argv[1], "--controls")) return Controls(argv[2]);
  if (argc >= 5 && !std::strcmp(argv[1], "--drop-files")) {
    return DropFiles(std::atol(argv[2]), std::atol(argv[3]), argc - 4, argv + 4);
  }
  if (argc >= 5 && !std::strcmp(argv[1], "--drag-files")) {
    return DragFiles(std::atol(argv[2]), std::atol(argv[3]), argc - 4, argv + 4);
  }
  if (argc == 6 && !std::strcmp(argv[1], "--drop-link")) {
    return DragLink(std::atol(argv[2]), std::atol(argv[3]), argv[4], argv[5]);
  }
  if (argc == 5 && !std::strcmp(argv[1], "--hold-hotkey")) {
    return HoldHotKey(static_cast<UINT>(std::atoi(argv[2])), static_cast<UINT>(std::atoi(argv[3])),
                      static_cast<DWORD>(std::atoi(argv[4])));
  }
  std::fprintf(stderr,
               "usage: e2ecommand.exe --client | --window | --alpha | --end-session | --move LEFT TOP | "
               "--place-edit LEFT TOP WIDTH HEIGHT | --hint | --syscommand CODE | "
               "--dialog-text TEXT | --hold-hotkey MODIFIERS KEY SECONDS | --edit-child TEXT | "
               "--drop-files X Y PATH... | --drag-files X Y PATH... | --drop-link X Y URL TITLE | --menu | --find-text TEXT | "
               "--tray-menu | --window-of TEXT | --key-window | --icons EXE | --controls TEXT | --post-syscommand CODE | "
               "--setup-child TEXT | --setup-page INDEX\n");
  return 2;
}
