#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace qlr {

class Engine;
class Keyboard;

// Pause or Escape is down, or was pressed since the last read: a tap during a key pause or a sleep
// counts however short it was. Both keys are read every time, so neither keeps a stale "pressed
// since" state.
bool StopKeyPressed(Keyboard& keyboard);
// The same for a run, where an Escape that ended a wait for Ctrl also counts, once.
bool StopKeyPressed(Engine& engine);
// Forgets the presses of Pause and Escape so far: those from before a run, and the Escape that
// closed one of the run's boxes.
void ForgetStopKeyPresses(Engine& engine);

// Control, Shift, Alt or a Windows key is held down now.
bool ModifierKeyDown(Keyboard& keyboard);

// After a box of the run closed: while the user still holds a modifier, or the Enter or Space that
// closed the box, typing waits in rounds, so that nothing typed next arrives as Ctrl+letters or
// between repeated Enters. The target has the keyboard by then and reads the release itself; no
// message is handled here, as the wait runs where the box's scope ends. Esc or Pause, down or
// tapped, stops the run; answers whether it may go on.
bool WaitForBoxKeysUp(Engine& engine);

// One round of a function's wait: sleeps, processes pending messages and reads the stop keys
// (which stop the run). Answers whether the run may go on: false once a click or the stop keys
// have stopped it.
bool WaitRound(Engine& engine, std::uint32_t milliseconds);

// What a function does when the window or the colour it needs is missing: the focus leaves the
// button window's buttons; then the alternative is typed and the run goes on, or, without one,
// the run stops and the message says why.
void TypeAlternativeOrStop(Engine& engine, std::optional<std::string_view> alternative, std::string_view message);

}  // namespace qlr
