#include "platform/win32/Win32Clipboard.h"

#include <windows.h>

#include <cstring>

namespace qlr {
namespace {

// Closes the clipboard on every path once it was opened.
class OpenedClipboard {
public:
  explicit OpenedClipboard(HWND owner) : open_(::OpenClipboard(owner) != 0) {}
  ~OpenedClipboard() {
    if (open_) ::CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  bool IsOpen() const { return open_; }

private:
  bool open_;
};

}  // namespace

Win32Clipboard::~Win32Clipboard() {
  if (owner_ != nullptr) ::DestroyWindow(static_cast<HWND>(owner_));
}

void* Win32Clipboard::OwnerWindow() {
  if (owner_ == nullptr) {
    owner_ = ::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ::GetModuleHandleA(nullptr),
                               nullptr);
  }
  return owner_;
}

bool Win32Clipboard::IsClipboardTextAvailable() { return ::IsClipboardFormatAvailable(CF_TEXT) != 0; }

std::optional<std::string> Win32Clipboard::GetClipboardText() {
  OpenedClipboard clipboard(static_cast<HWND>(OwnerWindow()));
  if (!clipboard.IsOpen()) return std::nullopt;
  HANDLE data = ::GetClipboardData(CF_TEXT);
  if (data == nullptr) return std::nullopt;
  const char* text = static_cast<const char*>(::GlobalLock(data));
  if (text == nullptr) return std::nullopt;
  // The block may be larger than its text, and is not required to hold a terminating zero.
  const SIZE_T size = ::GlobalSize(data);
  const void* end = std::memchr(text, 0, size);
  std::string result(text, end ? static_cast<const char*>(end) - text : size);
  ::GlobalUnlock(data);
  return result;
}

bool Win32Clipboard::SetClipboardText(std::string_view text) {
  OpenedClipboard clipboard(static_cast<HWND>(OwnerWindow()));
  if (!clipboard.IsOpen()) return false;
  ::EmptyClipboard();
  HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (block == nullptr) return false;
  char* target = static_cast<char*>(::GlobalLock(block));
  if (target == nullptr) {
    ::GlobalFree(block);
    return false;
  }
  std::memcpy(target, text.data(), text.size());
  target[text.size()] = '\0';
  ::GlobalUnlock(block);
  if (::SetClipboardData(CF_TEXT, block) == nullptr) {
    ::GlobalFree(block);  // still ours when the clipboard did not take it
    return false;
  }
  return true;
}

bool Win32Clipboard::EmptyClipboard() {
  OpenedClipboard clipboard(static_cast<HWND>(OwnerWindow()));
  return clipboard.IsOpen() && ::EmptyClipboard() != 0;
}

}  // namespace qlr
