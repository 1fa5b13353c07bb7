#pragma once
#include <cstdint>
#include <string_view>

namespace qlr {

class Engine;
class Keyboard;
class Clock;

// The bottom layer of typing: key events, keystrokes and characters for whatever window has the
// keyboard focus, each event followed by the key pause where the operation says so.
class KeyOutput {
public:
  explicit KeyOutput(Engine& engine);

  void SimulateKeyDown(std::uint8_t vk);
  void SimulateKeyUp(std::uint8_t vk);
  // Down, pause, up, counted, pause.
  void SimulateKeystroke(std::uint8_t vk);
  void SimulateExtKeystroke(std::uint8_t vk);
  // Alt + the three numpad digits of code; counted once.
  void TypeAltKey(std::uint8_t code);
  // One character with the modifiers the layout needs, Caps Lock off around it, and the Alt+numpad
  // fallback for characters the layout has no key for.
  void SendKey(char ch);
  // SendKey for every byte; nothing is interpreted and nothing skipped.
  void SendSpecial(std::string_view text);
  // Holds the modifier key while the text is interpreted.
  void SendMacro(std::uint8_t modifier, std::string_view text);
  // One counted keystroke of the named key; false when no row of the key name table matches.
  bool TypeStandardKey(std::string_view word);
  // {BREAK}: Ctrl+Break inside a held Ctrl, else Pause.
  void TypeBreak();
  // {NUM d} with an argument that is not a key name row ("05"): one uncounted numpad digit.
  void TypeNumKeys(std::string_view argument);
  // {ALTNUM digits}: Alt + the given numpad digits, uncounted.
  void TypeAltNum(std::string_view argument);
  // {NUMLOCK ON|OFF}.
  void NumLockOnOff(std::string_view argument);
  // Down and up, no pause, not counted.
  void TapKey(std::uint8_t vk);
  // The pause after a key event: SpeedOverride if positive, else TypeDelay if positive.
  void KeyPause();
  // One key event with the layout's scan code, no pause, not counted.
  void RawKeyEvent(std::uint8_t vk, bool keyUp);

private:
  void KeyEvent(std::uint8_t vk, std::uint32_t flags);
  void NumpadDigitTap(int digit);

  Engine& engine_;
  Keyboard& keyboard_;
  Clock& clock_;
};

}  // namespace qlr
