#include "editor/LineBreakKeeping.h"

#include <algorithm>
#include <vector>

#include "base/StoredLineCodes.h"

namespace qlr {

namespace {

bool IsLineCode(char c) {
  return c == textcode::StoredCarriageReturn || c == textcode::StoredLineFeed || c == textcode::StoredTab;
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n' || c == '\t'; }

// A stored text as its pieces: line codes, and characters (a marked one with its mark).
struct Piece {
  std::size_t start = 0;
  bool code = false;
};

std::vector<Piece> PiecesOf(std::string_view stored) {
  std::vector<Piece> pieces;
  pieces.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    pieces.push_back({i, IsLineCode(stored[i])});
    if (stored[i] == textcode::LiteralMark) ++i;
  }
  return pieces;
}

}  // namespace

bool SaveDropsLineBreaks(std::string_view stored, std::string_view editorText, TextForm form) {
  if (form.clipboardGroup || form.useMultiLineEditor) return false;
  return HasLineCodes(stored) || std::ranges::any_of(editorText, IsLineBreak);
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
  // Piece number of each shown character.
  const std::vector<Piece> pieces = PiecesOf(stored);
  std::vector<std::size_t> pieceOfCharacter;
  pieceOfCharacter.reserve(shown.size());
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    if (!pieces[p].code) pieceOfCharacter.push_back(p);
  }
  // Codes right after the unchanged beginning stay with it, codes right before the unchanged end
  // with the end; codes among replaced characters go with them.
  std::size_t head = prefix == 0 ? 0 : pieceOfCharacter[prefix - 1] + 1;
  while (head < pieces.size() && pieces[head].code) ++head;
  const std::size_t firstOfEnd = shown.size() - suffix;
  std::size_t tail = firstOfEnd < pieceOfCharacter.size() ? pieceOfCharacter[firstOfEnd] : pieces.size();
  while (tail > head && pieces[tail - 1].code) --tail;
  tail = std::max(tail, head);
  const auto at = [&](std::size_t piece) { return piece < pieces.size() ? pieces[piece].start : stored.size(); };

  std::string result(stored.substr(0, at(head)));
  result += MakeSingleLine(editorText.substr(prefix, editorText.size() - prefix - suffix), true);
  result += stored.substr(at(tail));
  return result;
}

}  // namespace qlr
