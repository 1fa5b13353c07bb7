/*
 * Turns key-down, character and key-up messages into item text for the memo, remembering between
 * messages which modifiers are held and which of their items still lack a closing brace. A key
 * down first closes modifiers the system no longer reports, then opens a modifier's item or looks
 * up the key's own item; keys without an item leave the work to the character message that
 * follows. Key downs also leave notes for that message, a keypad digit and a freshly opened Ctrl,
 * so the calls must arrive in system order, with the extended-key flag set before the character
 * that reads it.
 */
#include "editor/MemoKeyTranslator.h"

#include <array>
#include <string_view>

namespace qlr {
namespace {

constexpr std::uint16_t kBackspace = 8, kTab = 9, kCancel = 3, kClear = 12, kPause = 19, kEscape = 27;
constexpr std::uint16_t kPageUp = 33, kPageDown = 34, kEnd = 35, kHome = 36;
constexpr std::uint16_t kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kInsert = 45, kDelete = 46;
constexpr std::uint16_t kNumpad0 = 96, kNumpad9 = 105, kMultiply = 106, kDivide = 111, kF1 = 112, kF12 = 123;
constexpr std::uint16_t kBrowserBack = 166, kLaunchApp2Plus1 = 184;

// Keys 166..184 in order: browser, volume, media and launch keys.
constexpr std::array<std::string_view, 19> kBrowserAndMediaItems = {
    "{BrowserBack}", "{BrowserForward}", "{BrowserRefresh}", "{BrowserStop}", "{BrowserSearch}",
    "{BrowserFavs}", "{BrowserHome}",    "{Mute}",           "{VolDn}",       "{VolUp}",
    "{MediaNext}",   "{MediaPrev}",      "{MediaStop}",      "{MediaPause}",  "{Mail}",
    "{MediaSelect}", "{AppStart1}",      "{AppStart2}",      "{Sleep}"};

// The US keyboard's keys in two rows: the character without Shift and with it.
constexpr std::string_view kUnshiftedKeys = "`1234567890-=qwertyuiop[]asdfghjkl;'zxcvbnm,./\\";
constexpr std::string_view kShiftedKeys = "~!@#$%^&*()_+QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>?|";
// A position found in one row indexes the other, so the rows must stay equally long and in the
// same key order; the assertion checks just the length.
static_assert(kUnshiftedKeys.size() == 47 && kShiftedKeys.size() == 47);

std::string_view FixedKeyItem(std::uint16_t key) {
  switch (key) {
    case kEscape: return "{Esc}";
    case kClear: return "{Clear}";
    case kPause: return "{Break}";
    case kPageUp: return "{Pg Up}";
    case kPageDown: return "{Pg Dn}";
    case kEnd: return "{End}";
    case kHome: return "{Home}";
    case kLeft: return "{Left}";
    case kUp: return "{Up}";
    case kRight: return "{Right}";
    case kDown: return "{Down}";
    case kInsert: return "{Insert}";
    case kDelete: return "{Del}";
    default: return {};
  }
}

// A digit, a letter or a keypad operator key, as a Ctrl item spells it.
std::string ControlCharacter(std::uint16_t key, bool capsLock) {
  if (key >= '0' && key <= '9') return std::string(1, static_cast<char>(key));
  // Letter key codes equal the upper-case characters, so without Caps Lock key 65 becomes 'a'.
  if (key >= 'A' && key <= 'Z') return std::string(1, static_cast<char>(capsLock ? key : key - 'A' + 'a'));
  if (key >= kMultiply && key <= kDivide) return std::string(1, static_cast<char>('j' + (key - kMultiply)));
  return {};
}

}  // namespace

char UnshiftedOemCharacter(std::uint16_t key) {
  switch (key) {
    case 186: return ';';
    case 187: return '=';
    case 188: return ',';
    case 189: return '-';
    case 190: return '.';
    case 191: return '/';
    case 192: return '`';
    case 219: return '[';
    case 220: return '\\';
    case 221: return ']';
    case 222: return '\'';
    default: return 0;
  }
}

char ShiftedWhileRecording(char ch) {
  // '2' is at position 2 and gives '@'; a character outside the unshifted row, such as 'A', comes
  // back unchanged.
  const std::size_t at = kUnshiftedKeys.find(ch);
  return at == std::string_view::npos ? ch : kShiftedKeys[at];
}

MemoKeyTranslator::Modifier& MemoKeyTranslator::Of(std::uint16_t key) {
  // Every code other than Shift and Ctrl gives alt_, so callers check for a modifier key first.
  return key == kShift ? shift_ : key == kCtrl ? ctrl_ : alt_;
}

std::string MemoKeyTranslator::Release(Modifier& modifier) {
  *modifier.down = false;
  // A modifier pressed outside special mode was held but not opened, so its release must not leave
  // a stray brace.
  if (!modifier.open) return {};
  modifier.open = false;
  if (&modifier == &ctrl_) ctrlJustOpened_ = false;
  return "}";
}

void MemoKeyTranslator::UpdatePasteAllowed(std::uint16_t key, const MemoKeyOptions& options) {
  PasteAllowed = !(CtrlDown && key == 'V' && options.specialKeys);
}

std::string MemoKeyTranslator::SpecialKeyItem(std::uint16_t key, bool capsLock, const MemoKeyOptions& options) {
  if (key == kBackspace) return CtrlDown || AltDown ? "{Bksp}" : "";
  // Key 173 gives index 7, "{Mute}".
  if (key >= kBrowserBack && key <= kLaunchApp2Plus1) return std::string(kBrowserAndMediaItems[key - kBrowserBack]);
  if (const std::string_view fixed = FixedKeyItem(key); !fixed.empty()) return std::string(fixed);
  if (key == kTab) return CtrlDown ? "{Tab}" : "";
  if (key == kCancel) return CtrlDown ? "{Break}" : "";
  if (key >= kNumpad0 && key <= kNumpad9) {
    // The digit waits for the character message, where key 101 (101 - 96 = 5) becomes "{Num 5}".
    NumpadDigit = key - kNumpad0;
    return {};
  }
  if (key >= kF1 && key <= kF12) return "{F" + std::to_string(key - kF1 + 1) + "}";
  if (CtrlDown) {
    if (std::string character = ControlCharacter(key, capsLock); !character.empty()) return character;
    if (const char oem = UnshiftedOemCharacter(key); oem != 0) return std::string(1, oem);
    return {};
  }
  if (AltDown && options.specialKeys && !options.recording) return ControlCharacter(key, capsLock);
  return {};
}

MemoKeyAction MemoKeyTranslator::KeyDown(std::uint16_t key, bool reportedShift, bool reportedCtrl, bool reportedAlt,
                                         bool capsLock, const MemoKeyOptions& options) {
  NumpadDigit = -1;
  const bool special = options.SpecialMode();
  std::string prepared;
  Modifier* opened = nullptr;
  if (key == kShift || key == kCtrl || key == kAlt) {
    Modifier& modifier = Of(key);
    // Auto-repeat sends further key downs while a modifier is held; only the first may open an
    // item.
    if (!*modifier.down) {
      *modifier.down = true;
      prepared = key == kShift ? "{Shift " : key == kCtrl ? "{Ctrl " : "{Alt ";
      opened = &modifier;
    }
  }

  std::string released;
  if (!options.recording) {
    const std::array<std::pair<Modifier*, bool>, 3> reported = {
        {{&shift_, reportedShift}, {&ctrl_, reportedCtrl}, {&alt_, reportedAlt}}};
    for (const auto& [modifier, held] : reported) {
      // The modifier pressed by this very message is exempt, or a report that lags behind would
      // close it before it opened.
      if (*modifier->down && !held && modifier != opened) {
        released += Release(*modifier);
        UpdatePasteAllowed(key, options);
      }
    }
  }

  if (!special) {
    prepared.clear();
  } else if (opened == nullptr && prepared.empty()) {
    prepared = SpecialKeyItem(key, capsLock, options);
  }
  UpdatePasteAllowed(key, options);

  MemoKeyAction action;
  // Closing braces go first, so the new item lands outside the modifier that was let go.
  action.item = released + prepared;
  action.swallow = !action.item.empty();
  if (!prepared.empty() && opened != nullptr) opened->open = true;
  // A key down that writes nothing leaves the flag alone: Enter has no item here, so its character
  // message can still see that Ctrl was just opened.
  if (!action.item.empty()) ctrlJustOpened_ = opened == &ctrl_ && !prepared.empty();
  return action;
}

MemoCharAction MemoKeyTranslator::KeyPress(char ch, std::string_view textBeforeCaret, const MemoKeyOptions& options) {
  MemoCharAction action;
  // This runs before the brace test below: a recorded '[' with Shift held becomes '{' and is then
  // handled as a typed brace.
  if (options.recording && ShiftDown) ch = ShiftedWhileRecording(ch);
  action.ch = ch;
  const bool ctrlJustOpened = ctrlJustOpened_;
  ctrlJustOpened_ = false;

  std::string item;
  if (ch == '\n') {
    item = options.controlEnter && options.multiLine ? "{Enter}" : "{ctrl {enter}}";
    // Ctrl+Enter is one item of its own, not Ctrl held over it.
    if (ctrlJustOpened && ctrl_.open && textBeforeCaret.ends_with("{Ctrl ")) {
      // Ctrl stays held but no longer open, so its release adds no "}" after the item that
      // replaces "{Ctrl ".
      ctrl_.open = false;
      action.key.removeBefore = "{Ctrl ";
    }
  } else if (ch == 127) {
    item = "{Bksp}";
  } else if (NumpadDigit >= 0) {
    item = "{Num " + std::to_string(NumpadDigit) + "}";
  } else if (options.multiLine && !options.recording) {
    // The character goes into the text as it is.
  } else if (ch == '\t') {
    item = "{Tab}";
  } else if (ch == '\r') {
    item = LastKeyExtended ? "{NumEnter}" : "{Enter}";
  }
  if (!item.empty()) {
    action.key.item = std::move(item);
    action.key.swallow = true;
    return action;
  }
  if ((ch == '{' || ch == '}') && options.SpecialMode()) {
    WriteBrace(action);
    return action;
  }
  // Ctrl+A arrives as character 1.
  if (ch == 1 && !options.recording) {
    action.selectAll = true;
    action.key.swallow = true;
  }
  action.backspaceItem = ch == '\b';
  return action;
}

void MemoKeyTranslator::WriteBrace(MemoCharAction& action) const {
  // Inside the open "{Shift " the brace's own key types it; elsewhere a Shift item of its own does.
  const char key = action.ch == '{' ? '[' : ']';
  if (shift_.open) {
    action.ch = key;
    return;
  }
  // For '{' this gives "{Shift [}", whose braces balance where a bare '{' would not.
  action.key.item = std::string("{Shift ") + key + "}";
  action.key.swallow = true;
}

MemoKeyAction MemoKeyTranslator::KeyUp(std::uint16_t key, const MemoKeyOptions& options) {
  MemoKeyAction action;
  // If a key down already closed the modifier, Release returns empty and no second brace is
  // written.
  if (key == kShift || key == kCtrl || key == kAlt) action.item = Release(Of(key));
  // Runs after Release has cleared CtrlDown, so letting go of Ctrl allows pasting again.
  UpdatePasteAllowed(key, options);
  action.swallow = !action.item.empty();
  if (!action.item.empty()) ctrlJustOpened_ = false;
  return action;
}

}  // namespace qlr
