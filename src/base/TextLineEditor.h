#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qlr {

// The lines of a text file's bytes, changed in place. A line ends at CR LF, at a lone CR or at a
// lone LF, and a final line end adds no empty line. A change touches only the line it names: the
// other lines keep every byte, their own line ends and a missing final line end included. New
// lines end with CR LF.
class TextLineEditor {
public:
  explicit TextLineEditor(std::string bytes);

  std::size_t Count() const { return lines_.size(); }
  std::string Line(std::size_t index) const;
  // index < Count().
  void Replace(std::size_t index, std::string_view text);
  // A new line before line index; index == Count() appends it.
  void Insert(std::size_t index, std::string_view text);
  void Remove(std::size_t index);

  const std::string& Bytes() const { return bytes_; }

private:
  struct Span {
    std::size_t start;
    std::size_t length;  // without the line end
  };
  void FindLines();

  std::string bytes_;
  std::vector<Span> lines_;
};

}  // namespace qlr
