/*
 * Simulates the desktop's windows with a map by handle, a z-order list and one foreground handle.
 * Calls look their window up through Find and answer false, zero or empty for an unknown one. Key
 * events go to the edit control of the foreground window, which connects the simulated keyboard
 * with FakeEditWindow. A handle stands in both the map and the z-order until CloseWindow takes it
 * out of both.
 */
#include "platform/fake/FakeDesktop.h"

#include <algorithm>

#include "base/AsciiCase.h"
#include "platform/WindowMessages.h"

namespace qlr {

FakeWindow& FakeDesktop::AddWindow(std::string title, std::string className, std::string program) {
  const WindowHandle handle = nextHandle_;
  nextHandle_ += 0x10;
  // Map entries stay in place when others are added or removed, so the returned reference holds
  // until this window is closed.
  FakeWindow& window = windows_[handle];
  window.handle = handle;
  window.title = std::move(title);
  window.className = std::move(className);
  window.program = std::move(program);
  // The first window gets process 1000 and thread 1001, so no window made here has OwnThreadId.
  window.processId = nextProcessId_++;
  window.threadId = window.processId + 1;
  zOrder_.insert(zOrder_.begin(), handle);
  return window;
}

FakeWindow& FakeDesktop::OpenEditorWindow(std::string title, std::string program) {
  FakeWindow& window = AddWindow(std::move(title), "Edit", std::move(program));
  // The control takes the clipboard and clock pointers as they are now; set both before opening an
  // editor window.
  window.edit = std::make_unique<FakeEditWindow>(clipboard, clock);
  foreground_ = window.handle;
  return window;
}

void FakeDesktop::CloseWindow(WindowHandle handle) {
  windows_.erase(handle);
  std::erase(zOrder_, handle);
  // No other window is chosen: the foreground stays 0 until something sets it. Pointers and
  // references to the closed window are invalid from here on.
  if (foreground_ == handle) foreground_ = 0;
}

FakeWindow* FakeDesktop::Find(WindowHandle handle) {
  const auto it = windows_.find(handle);
  return it == windows_.end() ? nullptr : &it->second;
}

FakeEditWindow* FakeDesktop::FocusedEdit() {
  // Finds nothing for 0 or DesktopWindow, as neither is in the map, so keys typed then are
  // dropped.
  FakeWindow* window = Find(foreground_);
  return window ? window->edit.get() : nullptr;
}

bool FakeDesktop::SetForegroundWindow(WindowHandle window) {
  // DesktopWindow is refused here too; MoveForegroundToDesktopWindow is the way to put it in
  // front.
  if (!Find(window)) return false;
  foreground_ = window;
  BringToTop(window);
  return true;
}

WindowHandle FakeDesktop::FindWindowA(const char* className, const char* windowName) {
  // Goes by handle, so of several matches the oldest window wins, whatever the z-order. A null
  // className or windowName matches any window.
  for (const auto& [handle, window] : windows_) {
    if (className && window.className != className) continue;
    // The system compares titles without regard to case.
    if (windowName && !SameTextAscii(window.title, windowName)) continue;
    return handle;
  }
  return 0;
}

bool FakeDesktop::IsIconic(WindowHandle window) {
  const FakeWindow* found = Find(window);
  return found && found->iconic;
}

std::string FakeDesktop::GetWindowTextA(WindowHandle window) {
  const FakeWindow* found = Find(window);
  return found ? found->title : std::string();
}

std::string FakeDesktop::GetClassNameA(WindowHandle window) {
  const FakeWindow* found = Find(window);
  return found ? found->className : std::string();
}

std::uint32_t FakeDesktop::GetWindowThreadProcessId(WindowHandle window, std::uint32_t* processId) {
  const FakeWindow* found = Find(window);
  // Written for an unknown window too, so the caller never reads a stale id.
  if (processId) *processId = found ? found->processId : 0;
  return found ? found->threadId : 0;
}

std::string FakeDesktop::GetWindowProgramName(WindowHandle window) {
  const FakeWindow* found = Find(window);
  return found ? found->program : std::string();
}

void FakeDesktop::OnKeyEvent(const FakeKeyEvent& event, const FakeKeyboard& keyboard) {
  if (FakeEditWindow* edit = FocusedEdit()) edit->OnKeyEvent(event, keyboard);
}

Rect FakeDesktop::GetWindowRect(WindowHandle window) {
  const FakeWindow* w = Find(window);
  return w ? w->rect : Rect{};
}

std::uint32_t FakeDesktop::GetPixel(Point point) {
  // Valid points run from (0, 0) to (1919, 1079). The answer for others has its top byte set,
  // which no 0x00BBGGRR colour has.
  if (point.x < 0 || point.y < 0 || point.x >= 1920 || point.y >= 1080) return 0xFFFFFFFFu;
  auto it = pixels.find({point.x, point.y});
  return it == pixels.end() ? 0u : it->second;
}

void FakeDesktop::BringToTop(WindowHandle handle) {
  // Taking the handle out first keeps it in the list only once.
  std::erase(zOrder_, handle);
  zOrder_.insert(zOrder_.begin(), handle);
}

bool FakeDesktop::OpenIcon(WindowHandle window) {
  FakeWindow* found = Find(window);
  if (!found) return false;
  // Restores without activating: foreground and z-order stay as they are.
  found->iconic = false;
  return true;
}

bool FakeDesktop::SetWindowPos(WindowHandle window, int x, int y, int width, int height, std::uint32_t flags) {
  FakeWindow* found = Find(window);
  if (!found) return false;
  Rect& rect = found->rect;
  // Moving keeps the current size, and sizing then starts from the corner this step left. With
  // NoMove only the size changes, with NoSize only the position.
  if (!(flags & swp::NoMove)) rect = Rect::FromBounds(x, y, rect.Width(), rect.Height());
  if (!(flags & swp::NoSize)) rect = Rect::FromBounds(rect.left, rect.top, width, height);
  BringToTop(window);
  return true;
}

bool FakeDesktop::PostMessageA(WindowHandle window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
  if (Find(window) == nullptr) return false;
  // Recorded before a close request removes the window, so posted still shows the request
  // afterwards.
  posted.push_back({window, msg, wParam, lParam});
  if (msg == wm::Close) CloseWindow(window);
  return true;
}

bool FakeDesktop::ShowWindow(WindowHandle window, int showCommand) {
  FakeWindow* found = Find(window);
  if (!found) return false;
  // Of the commands handled here only this one activates the window; Normal restores it where it
  // stands. A command not listed changes nothing and still answers true.
  if (showCommand == showcmd::Maximized) {
    found->iconic = false;
    found->maximized = true;
    foreground_ = window;
    BringToTop(window);
  } else if (showCommand == showcmd::Minimize || showCommand == showcmd::Minimized) {
    found->iconic = true;
    // Minimising hands the foreground on to the next window.
    if (foreground_ == window) foreground_ = 0;
  } else if (showCommand == showcmd::Normal) {
    found->iconic = false;
    found->maximized = false;
  }
  return true;
}

}  // namespace qlr
