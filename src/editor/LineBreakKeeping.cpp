#include "editor/LineBreakKeeping.h"

#include <algorithm>

#include "base/StoredLineCodes.h"

namespace qlr {

namespace {

bool IsLineCode(char c) {
  return c == textcode::StoredCarriageReturn || c == textcode::StoredLineFeed || c == textcode::StoredTab;
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n' || c == '\t'; }

// The position in stored of its plain (not line code) character number count, counted from 0;
// stored.size() when there are not so many.
std::size_t PlainCharacterAt(std::string_view stored, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t seen = 0; i < stored.size(); ++i) {
    if (IsLineCode(stored[i])) continue;
    if (seen++ == count) break;
  }
  return i;
}

}  // namespace

bool SaveDropsLineBreaks(std::string_view stored, std::string_view editorText, TextForm form) {
  if (form.clipboardGroup || form.useMultiLineEditor) return false;
  return std::ranges::any_of(stored, IsLineCode) || std::ranges::any_of(editorText, IsLineBreak);
}

std::string StoredTextKeepingLineBreaks(std::string_view stored, std::string_view editorText) {
  // The edit is what lies between the longest common beginning and end of the text the editor was
  // given and the text it gives back.
  const std::string shown = MakeMultiLine(stored, false);
  const std::size_t most = std::min(shown.size(), editorText.size());
  std::size_t prefix = 0;
  while (prefix < most && shown[prefix] == editorText[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < most - prefix && shown[shown.size() - 1 - suffix] == editorText[editorText.size() - 1 - suffix]) {
    ++suffix;
  }
  // Codes right after the unchanged beginning stay with it, codes right before the unchanged end
  // with the end; codes among replaced characters go with them.
  std::size_t head = prefix == 0 ? 0 : PlainCharacterAt(stored, prefix - 1) + 1;
  while (head < stored.size() && IsLineCode(stored[head])) ++head;
  std::size_t tail = PlainCharacterAt(stored, shown.size() - suffix);
  while (tail > head && IsLineCode(stored[tail - 1])) --tail;
  tail = std::max(tail, head);

  std::string result(stored.substr(0, head));
  result += MakeSingleLine(editorText.substr(prefix, editorText.size() - prefix - suffix), true);
  result += stored.substr(tail);
  return result;
}

}  // namespace qlr
