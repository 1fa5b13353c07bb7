#pragma once
#include <cstddef>
#include <string>

namespace qlr::testsupport {

// A text with its selection drawn in, for comparing both at once: "[selected]", or "|" for a caret.
inline std::string WithSelection(std::string text, std::size_t start, std::size_t length) {
  if (length == 0) return text.insert(start, "|");
  text.insert(start + length, "]");
  return text.insert(start, "[");
}

}  // namespace qlr::testsupport
