#include "platform/fake/FakeClipboard.h"

namespace qlr {

bool FakeClipboard::Open() {
  ++opens;
  if (busyOpens > 0) {
    --busyOpens;
    return false;
  }
  return true;
}

std::optional<std::string> FakeClipboard::GetClipboardText() {
  if (!Open()) return std::nullopt;
  return text;
}

bool FakeClipboard::SetClipboardText(std::string_view newText) {
  if (!Open()) return false;
  text = std::string(newText);
  picture.reset();
  return true;
}

bool FakeClipboard::EmptyClipboard() {
  if (!Open()) return false;
  text.reset();
  picture.reset();
  return true;
}

Clipboard::PictureResult FakeClipboard::SetClipboardPicture(std::string_view file) {
  if (!pictureFiles.contains(std::string(file))) return PictureResult::NotAPicture;
  if (!Open()) return PictureResult::Busy;
  text.reset();
  picture = std::string(file);
  return PictureResult::Done;
}

}  // namespace qlr
