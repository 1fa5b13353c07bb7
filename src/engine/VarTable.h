#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace qlr {

// The command language's 100 text variables, numbered 0..99, each with an optional name kept in
// upper case. They live for the life of the program. Numbers outside 0..99 read as "" and writes
// to them are dropped, so no reference can reach outside the table.
class VarTable {
public:
  static constexpr int Count = 100;
  // A value may hold this many characters, far above any text a button types (16 MiB): a text
  // that doubles a variable in a loop reaches it within a few dozen rounds, long before the
  // program runs out of memory.
  static constexpr std::size_t MaxValueLength = std::size_t{16} << 20;
  // All values together (64 MiB), so that filling variable after variable is bounded as well.
  static constexpr std::size_t MaxTotalLength = std::size_t{64} << 20;

  static bool IsValidNumber(int n) { return n >= 0 && n < Count; }

  const std::string& Value(int n) const;
  // A value beyond either bound is refused: the variable keeps what it held and LimitReached is
  // called. fromOutside marks a value that holds text the user does not control (the clipboard,
  // a window's title, another program's output): typing the variable types it as it stands, and
  // an expansion never runs the items it seems to hold.
  void SetValue(int n, std::string value, bool fromOutside = false);
  bool IsFromOutside(int n) const { return IsValidNumber(n) && fromOutside_[static_cast<std::size_t>(n)]; }
  const std::string& Name(int n) const;
  // Stored upper-cased (ASCII letters); no test of characters or duplicates.
  void SetName(int n, std::string_view name);
  // The first variable whose name equals the given upper-case name; 0 when none.
  int FindName(std::string_view upperName) const;
  // Empties the values; the names stay.
  void ClearValues();
  // The characters all values hold together.
  std::size_t TotalLength() const { return totalLength_; }

  // Told when a value is refused (the engine stops the run and says why).
  std::function<void()> LimitReached;

private:
  std::array<std::string, Count> values_;
  std::array<std::string, Count> names_;
  std::array<bool, Count> fromOutside_{};
  std::size_t totalLength_ = 0;
};

}  // namespace qlr
