/*
 * Declares clipboard access for text, marked text and pictures, together with two ways to hear of
 * changes: the format listener and the viewer chain. The calls that open the clipboard share one
 * owner window, so the object must outlive their use of it.
 */
#pragma once
#include "platform/Clipboard.h"

namespace qlr {

class Win32Clipboard : public Clipboard {
public:
  ~Win32Clipboard() override;

  bool IsClipboardTextAvailable() override;
  std::optional<std::string> GetClipboardText() override;
  bool SetClipboardText(std::string_view text) override;
  bool SetClipboardTextMarked(std::string_view text, std::string_view formatName) override;
  bool EmptyClipboard() override;
  PictureResult SetClipboardPicture(std::string_view file) override;
  bool IsRegisteredFormatAvailable(std::string_view formatName) override;
  bool AddClipboardFormatListener(WindowHandle window) override;
  void RemoveClipboardFormatListener(WindowHandle window) override;
  WindowHandle SetClipboardViewer(WindowHandle window) override;
  void ChangeClipboardChain(WindowHandle window, WindowHandle next) override;
  void SendToNextViewer(WindowHandle viewer, std::uint32_t message, std::uintptr_t wParam,
                        std::intptr_t lParam) override;

private:
  // Setting data needs an owner window: a hidden message-only window made on first use.
  void* OwnerWindow();
  // An HWND kept as void*, so that this header needs no windows.h. It stays null until a call
  // first opens the clipboard, and the destructor destroys it.
  void* owner_ = nullptr;
};

}  // namespace qlr
