/*
 * Turns recorded key events into short readable text and drives the engine for the typing tests.
 * Type() starts a run and sends a text through the engine to the simulated editor; Typed() then
 * reads what the editor holds, and Events() describes the keys on the simulated keyboard.
 */
#include "support/TypingFixture.h"

#include <cstdio>

#include "platform/VirtualKeys.h"

namespace qlr {

// Letters and digits have key codes equal to their ASCII characters, so the code itself is the
// name. Inside, vk:: still finds the namespace although the parameter is also called vk, since a
// name before :: is not looked up as a variable.
std::string KeyDisplayName(std::uint8_t vk) {
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return std::string(1, static_cast<char>(vk));
  if (vk >= vk::Numpad0 && vk <= vk::Numpad0 + 9) return "Num" + std::to_string(vk - vk::Numpad0);
  switch (vk) {
    case vk::Shift: return "Shift";
    case vk::Control: return "Ctrl";
    case vk::Menu: return "Alt";
    case vk::Capital: return "Caps";
    case vk::Return: return "Enter";
    case vk::Tab: return "Tab";
    case vk::Back: return "Back";
    case vk::Escape: return "Esc";
    case vk::Space: return "Space";
    case vk::Pause: return "Pause";
    case vk::Cancel: return "Cancel";
    case vk::Left: return "Left";
    case vk::Right: return "Right";
    case vk::Up: return "Up";
    case vk::Down: return "Down";
    case vk::Home: return "Home";
    case vk::End: return "End";
    case vk::Prior: return "PgUp";
    case vk::Next: return "PgDn";
    case vk::Insert: return "Insert";
    case vk::Delete: return "Del";
    case vk::Apps: return "Apps";
    case vk::LWin: return "Win";
    case vk::Numlock: return "NumLock";
    case vk::Subtract: return "NumMinus";
    default: break;
  }
  // A byte needs at most two hex digits, so "0xBA" and its end mark fit easily.
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", vk);
  return hex;
}

std::string DescribeKeyEvents(const std::vector<FakeKeyEvent>& events) {
  std::string text;
  for (const FakeKeyEvent& event : events) {
    if (!text.empty()) text += ' ';
    // The marks come in a fixed order: a user's release of an extended Left key reads "!-Left*".
    if (!event.injected) text += '!';
    text += event.keyUp() ? '-' : '+';
    text += KeyDisplayName(event.vk);
    if (event.extended()) text += '*';
  }
  return text;
}

// The target is a reference to a window that sim owns, so sim must stay declared before it in the
// class.
TypingFixture::TypingFixture() : target(sim.desktop.OpenEditorWindow("Untitled - Notepad")) {
  engine.TargetWindow = target.handle;
  // Bounds so that a text waiting for ever ends the test instead of hanging it.
  sim.clock.SetTimeLimit(24ull * 60 * 60 * 1000);
}

void TypingFixture::Type(std::string_view text, bool stepMode) {
  engine.BeginRun();
  engine.StepMode = stepMode;  // as the edit window sets it around its test run
  host.StartRun();
  engine.SendString(text, stepMode);
}

std::string TypingFixture::Typed() const { return target.edit->text(); }

std::string TypingFixture::Events() const { return DescribeKeyEvents(sim.keyboard.events()); }

}  // namespace qlr
