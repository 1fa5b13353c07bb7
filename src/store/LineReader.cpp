#include "store/LineReader.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace qlr {

LineReader::LineReader(std::string_view text)
    : text_(text), fileBytes_(text.size()), lastByte_(text.empty() ? '\0' : text.back()) {}

LineReader::LineReader(std::uint64_t fileBytes, PieceSource source, std::size_t pieceBytes)
    : fileBytes_(fileBytes), source_(std::move(source)), pieceBytes_(std::max<std::size_t>(pieceBytes, 1)),
      exhausted_(false) {}

bool LineReader::Fill() {
  if (exhausted_) return false;
  // Whatever lies before the oldest line kept can no longer be asked for.
  std::size_t keep = std::min(at_, HeldEnd());
  for (std::size_t i = 0; i < std::min(linesRead_, kLinesKept); ++i) keep = std::min(keep, lineStarts_[i]);
  buffer_.erase(0, keep - base_);
  base_ = keep;
  const std::size_t held = buffer_.size();
  buffer_.resize(held + pieceBytes_);
  const std::size_t got = source_(buffer_.data() + held, pieceBytes_);
  buffer_.resize(held + got);
  text_ = buffer_;
  if (got == 0) {
    exhausted_ = true;
    return false;
  }
  lastByte_ = buffer_.back();
  return true;
}

bool LineReader::AtEnd() {
  while (at_ >= HeldEnd()) {
    if (!Fill()) return true;
  }
  return false;
}

std::size_t LineReader::BytesLeft() {
  if (AtEnd()) return 0;
  return at_ < fileBytes_ ? static_cast<std::size_t>(fileBytes_ - at_) : HeldEnd() - at_;
}

void LineReader::Seek(std::size_t position) {
  assert(position >= base_ && "a reader returns only to one of its last lines");
  at_ = std::max(position, base_);
}

std::string_view LineReader::Next() {
  if (AtEnd()) return {};
  lineStarts_[linesRead_++ % kLinesKept] = at_;
  std::size_t searched = at_;  // no line feed lies between at_ and here
  std::size_t end = 0;
  bool lineFeed = false;
  for (;;) {
    const std::size_t found = text_.find('\n', searched - base_);
    if (found != std::string_view::npos) {
      end = base_ + found;
      lineFeed = true;
      break;
    }
    searched = HeldEnd();
    if (!Fill()) {
      end = HeldEnd();
      break;
    }
  }
  std::string_view line = text_.substr(at_ - base_, end - at_);
  // A last line without a line break ends at the file's end, never one past it.
  at_ = lineFeed ? end + 1 : end;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool LineReader::LastLineUnended() {
  // What is left is passed over, a piece at a time, without being kept.
  do {
    at_ = HeldEnd();
    linesRead_ = 0;
  } while (Fill());
  return fileBytes_ > 0 && lastByte_ != '\n';
}

}  // namespace qlr
