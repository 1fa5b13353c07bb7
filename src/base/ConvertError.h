#pragma once
#include <stdexcept>
#include <string>

namespace qlr {

// A text that does not convert (a number, a date). Functions that must stop a run on a bad
// number let it escape; the others use the Try forms.
class ConvertError : public std::runtime_error {
public:
  explicit ConvertError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace qlr
