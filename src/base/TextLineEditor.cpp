/*
 * Keeps the file as one string plus a list of spans that locate its lines. Edits change the string
 * directly and then rebuild the spans, because a change in length shifts the offsets of later
 * lines.
 */
#include "base/TextLineEditor.h"

namespace qlr {

TextLineEditor::TextLineEditor(std::string bytes) : bytes_(std::move(bytes)) { FindLines(); }

void TextLineEditor::FindLines() {
  lines_.clear();
  std::size_t start = 0;
  while (start < bytes_.size()) {
    std::size_t end = bytes_.find_first_of("\r\n", start);
    if (end == std::string::npos) end = bytes_.size();
    lines_.push_back({start, end - start});
    // Two separate steps take CR LF as one line end and also accept a lone CR or LF.
    if (end < bytes_.size() && bytes_[end] == '\r') ++end;
    if (end < bytes_.size() && bytes_[end] == '\n') ++end;
    start = end;
  }
}

std::string TextLineEditor::Line(std::size_t index) const {
  return bytes_.substr(lines_[index].start, lines_[index].length);
}

void TextLineEditor::Replace(std::size_t index, std::string_view text) {
  // Leaves the old line end in place. Text that itself contains line breaks becomes several lines
  // at the rescan.
  bytes_.replace(lines_[index].start, lines_[index].length, text);
  FindLines();
}

void TextLineEditor::Insert(std::size_t index, std::string_view text) {
  std::string line(text);
  line += "\r\n";
  if (index < lines_.size()) {
    bytes_.insert(lines_[index].start, line);
  } else {
    // The last line may lack its line end; the new line must not run on from it.
    if (!bytes_.empty() && bytes_.back() != '\r' && bytes_.back() != '\n') bytes_ += "\r\n";
    bytes_ += line;
  }
  FindLines();
}

void TextLineEditor::Remove(std::size_t index) {
  const std::size_t start = lines_[index].start;
  // Reaching to the next line's start removes this line's own line end too.
  const std::size_t end = index + 1 < lines_.size() ? lines_[index + 1].start : bytes_.size();
  bytes_.erase(start, end - start);
  FindLines();
}

}  // namespace qlr
