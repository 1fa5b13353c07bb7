#pragma once
#include <set>
#include <string>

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
  PictureResult SetClipboardPicture(std::string_view file) override;

  std::optional<std::string> text;
  // The picture file whose bitmap the clipboard holds, if it holds one.
  std::optional<std::string> picture;
  // Files that decode as pictures; any other file is not a picture.
  std::set<std::string> pictureFiles;
  int busyOpens = 0;
  int opens = 0;  // opening calls made, failed ones included

private:
  bool Open();
};

}  // namespace qlr
