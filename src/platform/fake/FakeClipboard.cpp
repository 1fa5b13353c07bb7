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
  return true;
}

bool FakeClipboard::EmptyClipboard() {
  if (!Open()) return false;
  text.reset();
  return true;
}

}  // namespace qlr
