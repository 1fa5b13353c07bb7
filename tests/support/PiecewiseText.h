#pragma once
#include <algorithm>
#include <cstring>
#include <string>

#include "store/LineReader.h"

namespace qlr::testsupport {

// The lines of a text read as a file is read from disk: pieceBytes at a time.
struct PiecewiseText {
  PiecewiseText(std::string text, std::size_t pieceBytes)
      : text(std::move(text)),
        reader(this->text.size(),
               [this](char* into, std::size_t most) {
                 const std::size_t count = std::min(most, this->text.size() - given);
                 std::memcpy(into, this->text.data() + given, count);
                 given += count;
                 return count;
               },
               pieceBytes) {}
  PiecewiseText(const PiecewiseText&) = delete;
  PiecewiseText& operator=(const PiecewiseText&) = delete;

  std::string text;
  std::size_t given = 0;  // bytes handed to the reader so far
  LineReader reader;
};

}  // namespace qlr::testsupport
