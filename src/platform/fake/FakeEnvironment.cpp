/*
 * Expands %NAME% references and keeps variables in a map whose keys are upper-cased on every read
 * and write, so "Path" and "PATH" are one variable. Expansion looks each name up through
 * GetEnvironmentVariableA and does not scan an inserted value again.
 */
#include "platform/fake/FakeEnvironment.h"

#include "base/AsciiCase.h"

namespace qlr {

std::string FakeEnvironment::ExpandEnvironmentStringsA(std::string_view text) {
  std::string result;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find('%', i);
    if (open == std::string_view::npos) break;
    result.append(text.substr(i, open - i));
    const std::size_t close = text.find('%', open + 1);
    if (close == std::string_view::npos) {
      i = open;
      break;
    }
    const auto value = GetEnvironmentVariableA(text.substr(open + 1, close - open - 1));
    if (value && close > open + 1) {
      result += *value;
      i = close + 1;
    } else {
      // Not a variable: keep "%NAME" and let the closing % start the next reference.
      result.append(text.substr(open, close - open));
      // With only B set, to "x", "%A%B%" first yields "%A", then the middle % opens "%B%" and the
      // result is "%Ax".
      i = close;
    }
  }
  result.append(text.substr(i));
  return result;
}

std::optional<std::string> FakeEnvironment::GetEnvironmentVariableA(std::string_view name) {
  auto it = variables_.find(AsciiUpperCase(name));
  if (it == variables_.end()) return std::nullopt;
  return it->second;
}

// No value erases the variable, and that succeeds even if it was not set.
bool FakeEnvironment::SetEnvironmentVariableA(std::string_view name, std::optional<std::string_view> value) {
  if (name.empty() || name.find('=') != std::string_view::npos) return false;
  if (value) {
    variables_[AsciiUpperCase(name)] = std::string(*value);
  } else {
    variables_.erase(AsciiUpperCase(name));
  }
  return true;
}

}  // namespace qlr
