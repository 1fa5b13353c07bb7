/*
 * Turns characters, key names and modifier items into keyboard events for the focused window.
 * SendKey asks the keyboard layout for a key and its modifiers, and falls back to an Alt+numpad
 * code when there is none. SendMacro holds a modifier and hands its text back to the interpreter,
 * whose typing returns to SendKey. The two are linked by the held flags in the engine: SendMacro
 * sets them, and SendKey leaves alone a modifier they report as down. Modifiers are held through
 * HeldKey, so an exception still sends their key-up.
 */
#include "engine/KeyOutput.h"

#include <array>

#include "base/AsciiCase.h"
#include "base/IntConversion.h"
#include "engine/Engine.h"
#include "engine/HeldKey.h"
#include "engine/KeyNameTable.h"
#include "engine/VariableExpansion.h"
#include "platform/VirtualKeys.h"

namespace qlr {
namespace {

// Bits of the shift state that VkKeyScanA answers in its high byte.
constexpr int ShiftBit = 0x01;
constexpr int CtrlBit = 0x02;
constexpr int AltBit = 0x04;

constexpr std::uint32_t AltHeldSettleMs = 200;  // lets the target notice a held Alt
constexpr std::uint32_t AltNumpadSettleMs = 1;

}  // namespace

KeyOutput::KeyOutput(Engine& engine)
    : engine_(engine), keyboard_(engine.platform().keyboard), clock_(engine.platform().clock) {}

void KeyOutput::KeyEvent(std::uint8_t vk, std::uint32_t flags) {
  const auto scan = static_cast<std::uint8_t>(keyboard_.MapVirtualKeyA(vk, 0) & 0xFF);
  keyboard_.keybd_event(vk, scan, flags);
}

void KeyOutput::RawKeyEvent(std::uint8_t vk, bool keyUp) { KeyEvent(vk, keyUp ? keyevent::KeyUp : 0); }

void KeyOutput::KeyPause() {
  if (engine_.SpeedOverride > 0) {
    clock_.Sleep(static_cast<std::uint32_t>(engine_.SpeedOverride));
  } else if (engine_.TypeDelay > 0) {
    clock_.Sleep(static_cast<std::uint32_t>(engine_.TypeDelay));
  }
}

void KeyOutput::SimulateKeyDown(std::uint8_t vk) {
  KeyEvent(vk, 0);
  KeyPause();
}

void KeyOutput::SimulateKeyUp(std::uint8_t vk) {
  KeyEvent(vk, keyevent::KeyUp);
  KeyPause();
}

void KeyOutput::SimulateKeystroke(std::uint8_t vk) {
  KeyEvent(vk, 0);
  KeyPause();
  KeyEvent(vk, keyevent::KeyUp);
  ++engine_.TypedKeyCount;
  KeyPause();
}

void KeyOutput::SimulateExtKeystroke(std::uint8_t vk) {
  KeyEvent(vk, keyevent::ExtendedKey);
  KeyPause();
  KeyEvent(vk, keyevent::ExtendedKey | keyevent::KeyUp);
  ++engine_.TypedKeyCount;
  KeyPause();
}

void KeyOutput::NumpadDigitTap(int digit) {
  const auto vk = static_cast<std::uint8_t>(vk::Numpad0 + digit);
  KeyEvent(vk, 0);
  KeyEvent(vk, keyevent::KeyUp);
}

// The digits are taken from the code by division, so 233 taps 2, 3, 3. The target receives the
// character when Alt goes up, so no key pause runs until then.
void KeyOutput::TypeAltKey(std::uint8_t code) {
  HeldKey alt(*this, vk::Menu);
  alt.PressBare();
  clock_.Sleep(AltNumpadSettleMs);
  NumpadDigitTap(code / 100);
  NumpadDigitTap((code % 100) / 10);
  NumpadDigitTap(code % 10);
  alt.ReleaseBare();
  KeyPause();
  ++engine_.TypedKeyCount;
}

void KeyOutput::SendKey(char ch) {
  const std::int16_t k = keyboard_.VkKeyScanA(ch);
  // The fallback converts to the OEM character set because Windows reads an Alt+numpad number
  // without a leading zero as an OEM code.
  if (k == -1) {
    TypeAltKey(static_cast<std::uint8_t>(keyboard_.CharToOemA(ch)));
    return;
  }
  // The low byte is the key and the high byte the modifiers: 0x0132 means key 0x32 with Shift.
  const auto vk = static_cast<std::uint8_t>(k & 0xFF);
  const int shiftState = (k >> 8) & 0xFF;
  // Read for each character: the user may switch Caps Lock at any moment of the run.
  const bool caps = keyboard_.GetKeyState(vk::Capital) == 1;

  HeldKey shift(*this, vk::Shift);
  HeldKey ctrl(*this, vk::Control);
  HeldKey alt(*this, vk::Menu);
  // A modifier that SendMacro already holds is not pressed here, so the Release below does nothing
  // for it. Otherwise the key-up would end the outer hold after one character.
  if ((shiftState & ShiftBit) && !engine_.ShiftHeld) shift.Press();
  if ((shiftState & CtrlBit) && !engine_.CtrlHeld) ctrl.Press();
  if ((shiftState & AltBit) && !engine_.AltHeld) alt.Press();
  // Caps Lock is toggled off for the character and back on afterwards. Both taps are counted
  // keystrokes, so one character then adds three to TypedKeyCount.
  if (caps) SimulateKeystroke(vk::Capital);
  SimulateKeystroke(vk);
  shift.Release();
  ctrl.Release();
  alt.Release();
  if (caps) SimulateKeystroke(vk::Capital);
}

void KeyOutput::SendSpecial(std::string_view text) {
  for (char ch : text) SendKey(ch);
}

void KeyOutput::SendMacro(std::uint8_t modifier, std::string_view text) {
  bool* flag = modifier == vk::Control ? &engine_.CtrlHeld
               : modifier == vk::Menu  ? &engine_.AltHeld
               : modifier == vk::Shift ? &engine_.ShiftHeld
                                       : nullptr;  // the Windows key has no flag
  HeldKey key(*this, modifier);
  // Declared after the HeldKey and therefore destroyed before it: when the interpreted text
  // throws, the flag is cleared first and the key-up follows.
  struct FlagReset {
    bool* flag;
    ~FlagReset() {
      if (flag) *flag = false;
    }
  } reset{flag};
  key.Press();
  if (flag) *flag = true;
  // Tests the flag and not the modifier, so a Ctrl item nested inside a held Alt waits as well.
  if (engine_.AltHeld) clock_.Sleep(AltHeldSettleMs);
  engine_.SendString(text, false);
  key.Release();
}

bool KeyOutput::TypeStandardKey(std::string_view word) {
  const auto vk = FindKeyName(word);
  if (!vk) return false;
  SimulateKeystroke(*vk);
  // Our own Escape must not look like the user's stop key to the interpreter's next check.
  if (*vk == vk::Escape) keyboard_.GetAsyncKeyState(vk::Escape);
  return true;
}

// Reading the asynchronous key state clears its "pressed since the last read" mark, so the read
// must come after the keystroke; its result is not needed.
void KeyOutput::TypeBreak() {
  SimulateKeystroke(engine_.CtrlHeld ? vk::Cancel : vk::Pause);
  keyboard_.GetAsyncKeyState(vk::Pause);  // our own Pause is no stop request
}

void KeyOutput::TypeNumKeys(std::string_view argument) {
  const auto digit = TryStrToInt(argument);
  // Beyond 9 the sum with Numpad0 would name other keys: 10 would give 106, the multiply key.
  if (!digit || *digit < 0 || *digit > 9) return;
  NumpadDigitTap(*digit);
}

void KeyOutput::TypeAltNum(std::string_view argument) {
  const std::string expanded = ReplaceVars(engine_, argument);
  // The conversion only decides whether the text is accepted. The digits are tapped from the text
  // itself, which keeps leading zeros: "0233" taps 0, 2, 3, 3. Text that does not convert sends no
  // key, but the pause still follows.
  if (TryStrToInt(expanded)) {
    HeldKey alt(*this, vk::Menu);
    alt.PressBare();
    clock_.Sleep(AltNumpadSettleMs);
    // Signs, blanks and hexadecimal prefixes convert but have no numpad key: they are skipped.
    for (char ch : expanded) {
      if (ch >= '0' && ch <= '9') NumpadDigitTap(ch - '0');
    }
    alt.ReleaseBare();
  }
  KeyPause();
}

void KeyOutput::NumLockOnOff(std::string_view argument) {
  const std::string wanted = AsciiUpperCase(ReplaceVars(engine_, argument));
  std::array<std::uint8_t, 256> state{};
  keyboard_.GetKeyboardState(state);
  const std::uint8_t numLock = state[vk::Numlock];
  std::uint8_t scan = 0;
  // The low bit of the state is the toggle and the high bit means the key is down, so comparing
  // with exactly 0 or 1 also requires the key to be up. Any word other than "ON" asks for off.
  if (wanted == "ON" && numLock == 0) {
    scan = 1;
  } else if (wanted != "ON" && numLock == 1) {
    scan = 0;
  } else {
    return;  // already as wanted, or the key is physically down
  }
  keyboard_.keybd_event(vk::Numlock, scan, keyevent::ExtendedKey);
  keyboard_.keybd_event(vk::Numlock, scan, keyevent::ExtendedKey | keyevent::KeyUp);
}

void KeyOutput::TapKey(std::uint8_t vk) {
  KeyEvent(vk, 0);
  KeyEvent(vk, keyevent::KeyUp);
}

}  // namespace qlr
