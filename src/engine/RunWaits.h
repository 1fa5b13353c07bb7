#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace qlr {

class Engine;
class Keyboard;

// Pause or Escape is held down now. Only the key-down bit counts: an Escape pressed and let go
// earlier, even one the run typed itself, is no stop request.
bool StopKeyDown(Keyboard& keyboard);

// One round of a function's wait: sleeps, processes pending messages and reads the stop keys
// (which stop the run). Answers whether the run may go on: false once a click or the stop keys
// have stopped it.
bool WaitRound(Engine& engine, std::uint32_t milliseconds);

// What a function does when the window or the colour it needs is missing: the focus leaves the
// button window's buttons; then the alternative is typed and the run goes on, or, without one,
// the run stops and the message says why.
void TypeAlternativeOrStop(Engine& engine, std::optional<std::string_view> alternative, std::string_view message);

}  // namespace qlr
