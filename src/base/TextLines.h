#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qlr {

enum class ZeroByte {
  EndsText,  // as a string list reads a file: nothing after the first zero byte
  Kept,      // a character like any other, for files whose texts mark letters with it
};

// The lines of a text file as a string list reads them: a line ends at CR LF, at a lone CR or at a
// lone LF; a final line break adds no empty line.
std::vector<std::string> SplitLines(std::string_view text, ZeroByte zero = ZeroByte::EndsText);
// The same lines handed to each in turn, without a copy of any: for files of many lines.
void ForEachLine(std::string_view text, const std::function<void(std::string_view line)>& each,
                 ZeroByte zero = ZeroByte::EndsText);

}  // namespace qlr
