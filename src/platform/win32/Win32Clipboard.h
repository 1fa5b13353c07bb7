#pragma once
#include "platform/Clipboard.h"

namespace qlr {

class Win32Clipboard : public Clipboard {
public:
  ~Win32Clipboard() override;

  bool IsClipboardTextAvailable() override;
  std::optional<std::string> GetClipboardText() override;
  bool SetClipboardText(std::string_view text) override;
  bool EmptyClipboard() override;
  PictureResult SetClipboardPicture(std::string_view file) override;

private:
  // Setting data needs an owner window: a hidden message-only window made on first use.
  void* OwnerWindow();
  void* owner_ = nullptr;
};

}  // namespace qlr
