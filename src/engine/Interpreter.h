#pragma once
#include <cstdint>
#include <cstddef>
#include <string_view>

namespace qlr {

class Engine;
class ItemEnds;

// The interpreter of the command language: walks a text from left to right, types plain
// characters and runs the items in braces through the dispatch table. Functions that hold texts
// call it again for them; all levels share the run state of the engine.
class Interpreter {
public:
  // Deeper nesting than this is refused (the run stops with a message) instead of exhausting the
  // stack. It leaves room for the sub-buttons' own bound of 50 levels with a few nested items
  // around each call, so a button that calls itself meets that bound and its message first.
  static constexpr int MaxNestingDepth = 200;

  explicit Interpreter(Engine& engine) : engine_(engine) {}

  void SendString(std::string_view text, bool stepMode);

private:
  bool PassesEntryCheck(std::string_view text, bool stepMode) const;
  void RunLevel(std::string_view text, bool stepMode);
  // Each step returns the position after it.
  std::size_t PlainStep(std::string_view text, std::size_t pos);
  std::size_t PlainStepInStepMode(std::string_view text, std::size_t pos);
  std::size_t ItemStep(std::string_view text, std::size_t pos, std::size_t r, bool stepMode);
  // Pending messages and the stop keys, which may stop the run.
  void LookOutsideAfterStep();

  Engine& engine_;
  int depth_ = 0;
  int stepsSinceLook_ = 0;
  std::uint32_t lastLookTick_ = 0;
};

}  // namespace qlr
