#pragma once
#include "platform/Clipboard.h"

namespace qlr {

// The simulated desktop's clipboard. busyOpens makes that many of the next opening calls fail, as
// when another program holds the clipboard.
class FakeClipboard : public Clipboard {
public:
  bool IsClipboardTextAvailable() override { return text.has_value(); }
  std::optional<std::string> GetClipboardText() override;
  bool SetClipboardText(std::string_view newText) override;
  bool EmptyClipboard() override;

  std::optional<std::string> text;
  int busyOpens = 0;
  int opens = 0;  // opening calls made, failed ones included

private:
  bool Open();
};

}  // namespace qlr
