#include "platform/win32/Win32Clipboard.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include "platform/win32/WindowHandleConversion.h"

#include <cstring>
#include <string>
#include <vector>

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

// The few calls of GDI+'s flat interface that decode a picture file, looked up at run time with
// the types the system headers declare for them.
using StartupFn = decltype(&Gdiplus::GdiplusStartup);
using ShutdownFn = decltype(&Gdiplus::GdiplusShutdown);
using FromFileFn = decltype(&Gdiplus::DllExports::GdipCreateBitmapFromFile);
using ToHbitmapFn = decltype(&Gdiplus::DllExports::GdipCreateHBITMAPFromBitmap);
using DisposeFn = decltype(&Gdiplus::DllExports::GdipDisposeImage);
constexpr Gdiplus::ARGB kOpaqueWhite = 0xFFFFFFFF;

template <typename Fn>
Fn Entry(HMODULE module, const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

// How long another program's window is given to answer: its clipboard data is made on request, and
// a program that hangs must not hang this one.
constexpr UINT kAnswerTimeoutMs = 1000;

// The clipboard's owner answers messages (or there is none). Reading data the owner renders on
// request waits for that owner; a hung one is left alone.
bool OwnerAnswers() {
  HWND owner = ::GetClipboardOwner();
  if (owner == nullptr) return true;
  DWORD_PTR result = 0;
  return ::SendMessageTimeoutA(owner, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, kAnswerTimeoutMs, &result) != 0;
}

// The format listener exists from Windows Vista on: looked up when used.
using ListenerFn = BOOL(WINAPI*)(HWND);
ListenerFn ListenerEntry(const char* name) {
  HMODULE user32 = ::GetModuleHandleA("user32.dll");
  return user32 != nullptr ? Entry<ListenerFn>(user32, name) : nullptr;
}

// The picture file as a bitmap (BMP, PNG, JPEG, GIF, TIFF: what GDI+ decodes); null when the file
// cannot be read or decoded.
HBITMAP DecodePicture(std::string_view file) {
  const std::string path(file);
  const int length = ::MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
  if (length <= 0) return nullptr;
  std::vector<WCHAR> widePath(static_cast<std::size_t>(length));
  ::MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath.data(), length);

  HMODULE gdiplus = ::LoadLibraryA("gdiplus.dll");
  if (gdiplus == nullptr) return nullptr;
  const auto startup = Entry<StartupFn>(gdiplus, "GdiplusStartup");
  const auto shutdown = Entry<ShutdownFn>(gdiplus, "GdiplusShutdown");
  const auto fromFile = Entry<FromFileFn>(gdiplus, "GdipCreateBitmapFromFile");
  const auto toHbitmap = Entry<ToHbitmapFn>(gdiplus, "GdipCreateHBITMAPFromBitmap");
  const auto dispose = Entry<DisposeFn>(gdiplus, "GdipDisposeImage");
  HBITMAP bitmap = nullptr;
  ULONG_PTR token = 0;
  const Gdiplus::GdiplusStartupInput input;
  if (startup && shutdown && fromFile && toHbitmap && dispose && startup(&token, &input, nullptr) == Gdiplus::Ok) {
    Gdiplus::GpBitmap* picture = nullptr;
    if (fromFile(widePath.data(), &picture) == Gdiplus::Ok && picture != nullptr) {
      if (toHbitmap(picture, &bitmap, kOpaqueWhite) != Gdiplus::Ok) bitmap = nullptr;
      dispose(picture);
    }
    shutdown(token);
  }
  ::FreeLibrary(gdiplus);
  return bitmap;
}

// Hands the clipboard (open, ours) a copy of the bytes with a terminating zero in that format.
bool PutData(UINT format, std::string_view bytes) {
  HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
  if (block == nullptr) return false;
  char* target = static_cast<char*>(::GlobalLock(block));
  if (target == nullptr) {
    ::GlobalFree(block);
    return false;
  }
  if (!bytes.empty()) std::memcpy(target, bytes.data(), bytes.size());
  target[bytes.size()] = '\0';
  ::GlobalUnlock(block);
  if (::SetClipboardData(format, block) == nullptr) {
    ::GlobalFree(block);  // still ours when the clipboard did not take it
    return false;
  }
  return true;
}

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
  if (!OwnerAnswers()) return std::nullopt;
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
  return PutData(CF_TEXT, text);
}

bool Win32Clipboard::SetClipboardTextMarked(std::string_view text, std::string_view formatName) {
  const std::string name(formatName);
  const UINT mark = ::RegisterClipboardFormatA(name.c_str());
  if (mark == 0) return false;
  OpenedClipboard clipboard(static_cast<HWND>(OwnerWindow()));
  if (!clipboard.IsOpen()) return false;
  ::EmptyClipboard();
  // The mark goes first, so that no reader sees the text without it.
  return PutData(mark, {}) && PutData(CF_TEXT, text);
}

bool Win32Clipboard::EmptyClipboard() {
  OpenedClipboard clipboard(static_cast<HWND>(OwnerWindow()));
  return clipboard.IsOpen() && ::EmptyClipboard() != 0;
}

Clipboard::PictureResult Win32Clipboard::SetClipboardPicture(std::string_view file) {
  HBITMAP bitmap = DecodePicture(file);
  if (bitmap == nullptr) return PictureResult::NotAPicture;
  OpenedClipboard clipboard(static_cast<HWND>(OwnerWindow()));
  if (!clipboard.IsOpen()) {
    ::DeleteObject(bitmap);
    return PictureResult::Busy;
  }
  ::EmptyClipboard();
  if (::SetClipboardData(CF_BITMAP, bitmap) == nullptr) {
    ::DeleteObject(bitmap);  // still ours when the clipboard did not take it
    return PictureResult::Busy;
  }
  return PictureResult::Done;
}

bool Win32Clipboard::IsRegisteredFormatAvailable(std::string_view formatName) {
  const std::string name(formatName);
  const UINT format = ::RegisterClipboardFormatA(name.c_str());
  return format != 0 && ::IsClipboardFormatAvailable(format) != 0;
}

bool Win32Clipboard::AddClipboardFormatListener(WindowHandle window) {
  const ListenerFn add = ListenerEntry("AddClipboardFormatListener");
  return add != nullptr && add(ToHwnd(window)) != 0;
}

void Win32Clipboard::RemoveClipboardFormatListener(WindowHandle window) {
  if (const ListenerFn remove = ListenerEntry("RemoveClipboardFormatListener")) remove(ToHwnd(window));
}

WindowHandle Win32Clipboard::SetClipboardViewer(WindowHandle window) {
  return ToWindowHandle(::SetClipboardViewer(ToHwnd(window)));
}

void Win32Clipboard::ChangeClipboardChain(WindowHandle window, WindowHandle next) {
  ::ChangeClipboardChain(ToHwnd(window), ToHwnd(next));
}

void Win32Clipboard::SendToNextViewer(WindowHandle viewer, std::uint32_t message, std::uintptr_t wParam,
                                      std::intptr_t lParam) {
  DWORD_PTR result = 0;
  ::SendMessageTimeoutA(ToHwnd(viewer), message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam),
                        SMTO_ABORTIFHUNG | SMTO_BLOCK, kAnswerTimeoutMs, &result);
}

}  // namespace qlr
