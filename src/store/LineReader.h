#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qlr {

// The lines of a stored text file (LF or CR LF); a missing line reads as "". It reads a text held
// whole, or a file from a source a piece at a time: then it holds only the piece being read and
// the last few lines, so a large file is never held whole in memory.
//
// A line that Next gives stays valid until the next call of Next, AtEnd or Seek when the lines come
// from a source; from a text held whole it stays valid as long as the text.
class LineReader {
public:
  // Puts up to `most` of the file's next bytes into `into`; 0 at its end.
  using PieceSource = std::function<std::size_t(char* into, std::size_t most)>;
  static constexpr std::size_t kPieceBytes = 256 * 1024;
  // How far back Seek may return: to the start of one of the last lines read.
  static constexpr std::size_t kLinesKept = 8;

  explicit LineReader(std::string_view text);
  // fileBytes: the size the file has, as far as BytesLeft is concerned.
  LineReader(std::uint64_t fileBytes, PieceSource source, std::size_t pieceBytes = kPieceBytes);

  bool AtEnd();
  // What the file holds after the current place, as far as its size tells.
  std::size_t BytesLeft();
  std::size_t Position() const { return at_; }
  // Returns to a place that Position gave, at the start of one of the last kLinesKept lines.
  void Seek(std::size_t position);
  std::string_view Next();
  // The file's last byte is not a line feed: its last line was cut short. Reads to the end of the
  // file, passing over the lines left.
  bool LastLineUnended();

private:
  // Takes one more piece from the source, letting go of what lies before the lines kept; false at
  // the end of the file.
  bool Fill();
  std::size_t HeldEnd() const { return base_ + text_.size(); }

  std::string_view text_;  // the bytes held, from the file's place base_ on
  std::string buffer_;     // where they are kept when they come from a source
  std::size_t base_ = 0;
  std::size_t at_ = 0;
  std::uint64_t fileBytes_ = 0;
  PieceSource source_;
  std::size_t pieceBytes_ = kPieceBytes;
  bool exhausted_ = true;
  char lastByte_ = 0;
  std::array<std::size_t, kLinesKept> lineStarts_{};
  std::size_t linesRead_ = 0;
};

}  // namespace qlr
