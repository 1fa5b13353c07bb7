/*
 * Stores variable values and names, keeping a running total of value lengths that every accepted
 * write and ClearValues update.
 */
#include "engine/VarTable.h"

#include "base/AsciiCase.h"

namespace qlr {
namespace {
const std::string kNothing;
}

const std::string& VarTable::Value(int n) const { return IsValidNumber(n) ? values_[n] : kNothing; }

void VarTable::SetValue(int n, std::string value, bool fromOutside) {
  if (!IsValidNumber(n)) return;
  // The old value's length is left out: with a total of 100, replacing a value of 30 characters
  // leaves 70.
  const std::size_t others = totalLength_ - values_[n].size();
  if (value.size() > MaxValueLength || value.size() > MaxTotalLength - others) {
    if (LimitReached) LimitReached();
    return;
  }
  totalLength_ = others + value.size();
  values_[n] = std::move(value);
  fromOutside_[static_cast<std::size_t>(n)] = fromOutside;
}

const std::string& VarTable::Name(int n) const { return IsValidNumber(n) ? names_[n] : kNothing; }

void VarTable::SetName(int n, std::string_view name) {
  if (IsValidNumber(n)) names_[n] = AsciiUpperCase(name);
}

int VarTable::FindName(std::string_view upperName) const {
  for (int n = 0; n < Count; ++n) {
    if (names_[n] == upperName) return n;
  }
  // A match at variable 0 gives the same result, so callers cannot tell it from a miss.
  return 0;
}

void VarTable::ClearValues() {
  for (auto& value : values_) value.clear();
  fromOutside_.fill(false);
  totalLength_ = 0;
}

}  // namespace qlr
