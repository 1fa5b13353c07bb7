#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Desktop.h"
#include "platform/fake/FakeEditWindow.h"
#include "platform/fake/KeyEventSink.h"

namespace qlr {

// A top-level window of the simulated desktop. Windows made with an edit control pass the key
// events they receive while in the foreground to it.
struct FakeWindow {
  WindowHandle handle = 0;
  std::string title;
  std::string className;
  std::string program;  // executable file name, no folder
  bool iconic = false;
  bool maximized = false;
  std::uint32_t processId = 0;
  std::uint32_t threadId = 0;
  Rect rect{100, 100, 740, 580};
  std::unique_ptr<FakeEditWindow> edit;
};

// The desktop's top-level windows and the foreground window, which receives the key events.
class FakeDesktop : public Desktop, public KeyEventSink {
public:
  // The program's own thread; windows made by the program itself use it.
  static constexpr std::uint32_t OwnThreadId = 1;
  // The desktop window: no program's, no title; only the platform puts it in front.
  static constexpr WindowHandle DesktopWindow = 0x10;

  // A window of another program with a focused edit control, brought to the foreground.
  FakeWindow& OpenEditorWindow(std::string title, std::string program = "notepad.exe");
  // A window without an edit control; not brought forward, but on top of the z-order as a new
  // window is.
  FakeWindow& AddWindow(std::string title, std::string className = "", std::string program = "");
  void CloseWindow(WindowHandle handle);
  FakeWindow* Find(WindowHandle handle);
  // The edit control of the foreground window, or nullptr.
  FakeEditWindow* FocusedEdit();

  // The port.
  WindowHandle GetForegroundWindow() override { return foreground_; }
  bool SetForegroundWindow(WindowHandle window) override;
  WindowHandle GetDesktopWindow() override { return DesktopWindow; }
  // What a click on a window that is never activated does on some platforms.
  void MoveForegroundToDesktopWindow() { foreground_ = DesktopWindow; }
  WindowHandle FindWindowA(const char* className, const char* windowName) override;
  bool IsIconic(WindowHandle window) override;
  std::string GetWindowTextA(WindowHandle window) override;
  std::string GetClassNameA(WindowHandle window) override;
  std::uint32_t GetWindowThreadProcessId(WindowHandle window, std::uint32_t* processId) override;
  std::uint32_t GetCurrentThreadId() override { return OwnThreadId; }
  std::string GetWindowProgramName(WindowHandle window) override;
  Rect GetWindowRect(WindowHandle window) override;
  Point GetCursorPos() override { return cursor; }
  std::uint32_t GetPixel(Point point) override;
  std::vector<WindowHandle> EnumWindows() override { return zOrder_; }
  bool OpenIcon(WindowHandle window) override;
  bool SetWindowPos(WindowHandle window, int x, int y, int width, int height, std::uint32_t flags) override;
  bool ShowWindow(WindowHandle window, int showCommand) override;
  // Recorded; a close request closes the window.
  bool PostMessageA(WindowHandle window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  struct PostedMessage {
    WindowHandle window;
    std::uint32_t msg;
    std::uintptr_t wParam;
    std::intptr_t lParam;
  };
  std::vector<PostedMessage> posted;

  Point cursor{400, 300};
  // What the edit controls of new editor windows copy to and paste from, and their clock.
  FakeClipboard* clipboard = nullptr;
  FakeClock* clock = nullptr;
  // Screen pixels that are not black (0x00BBGGRR), by position; the screen is 1920 by 1080.
  std::map<std::pair<int, int>, std::uint32_t> pixels;

  void OnKeyEvent(const FakeKeyEvent& event, const FakeKeyboard& keyboard) override;

private:
  void BringToTop(WindowHandle handle);

  std::map<WindowHandle, FakeWindow> windows_;
  std::vector<WindowHandle> zOrder_;  // the topmost first
  WindowHandle nextHandle_ = 0x10010;
  std::uint32_t nextProcessId_ = 1000;
  WindowHandle foreground_ = 0;
};

}  // namespace qlr
