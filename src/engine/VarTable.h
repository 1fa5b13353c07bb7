#pragma once
#include <array>
#include <string>
#include <string_view>

namespace qlr {

// The command language's 100 text variables, numbered 0..99, each with an optional name kept in
// upper case. They live for the life of the program. Numbers outside 0..99 read as "" and writes
// to them are dropped, so no reference can reach outside the table.
class VarTable {
public:
  static constexpr int Count = 100;

  static bool IsValidNumber(int n) { return n >= 0 && n < Count; }

  const std::string& Value(int n) const;
  void SetValue(int n, std::string value);
  const std::string& Name(int n) const;
  // Stored upper-cased (ASCII letters); no test of characters or duplicates.
  void SetName(int n, std::string_view name);
  // The first variable whose name equals the given upper-case name; 0 when none.
  int FindName(std::string_view upperName) const;
  // Empties the values; the names stay.
  void ClearValues();

private:
  std::array<std::string, Count> values_;
  std::array<std::string, Count> names_;
};

}  // namespace qlr
