#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qlr {

// The groups {SUB name} left, for {SUB RETURN} to go back to: 25 places used in a circle, so after
// 25 nested calls the oldest entries are overwritten. Kept for the life of the program.
class SubReturnStack {
public:
  static constexpr int Size = 25;

  void Push(std::string_view group);
  // The name in the top place, which is emptied; none when nothing was ever pushed. A place
  // emptied before (more pops than pushes) gives an empty name.
  std::optional<std::string> Pop();
  int Top() const { return top_; }

private:
  std::array<std::string, Size + 1> names_;  // places 1..Size
  int top_ = 0;                              // 0: nothing pushed yet
};

}  // namespace qlr
