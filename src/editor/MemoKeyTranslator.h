#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qlr {

// The editor options that decide what a key in the memo becomes.
struct MemoKeyOptions {
  bool multiLine = false;     // "Use multi-line editor"
  bool controlEnter = false;  // "Use control-enter for {Enter}"
  bool specialKeys = false;   // "Convert special keys to {Key}"
  bool recording = false;     // keys come from the recorder, not from this program's keyboard
  // Keys become items: with the option, and always while recording.
  bool SpecialMode() const { return specialKeys || recording; }
};

// What one key message turns into. item goes into the memo in place of the selection and the
// message is swallowed when swallow is set. removeBefore, when not empty, is text that stands just
// left of the caret and is taken out before the item goes in.
struct MemoKeyAction {
  std::string item;
  std::string removeBefore;
  bool swallow = false;
};

// What a typed character turns into: an item (swallowing the character), the character to type
// instead, or one of the memo's own reactions.
struct MemoCharAction {
  MemoKeyAction key;
  char ch = 0;                 // the character to type when nothing is swallowed
  bool selectAll = false;      // Ctrl+A
  bool backspaceItem = false;  // a Backspace that may take a whole item left of the caret
};

// Turns the memo's key messages into items of the command language, in the order the system
// delivers them: key down, the character it made, key up. Shift, Ctrl and Alt open "{Shift ",
// "{Ctrl " and "{Alt " in special mode and their release closes them, so "{Shift {Pg Up}}" is
// Shift held over Page Up. The state lives here because a character depends on the keys that went
// before it (a keypad digit, an extended Enter).
class MemoKeyTranslator {
public:
  // The modifiers' own codes, as key messages give them.
  static constexpr std::uint16_t kShift = 16, kCtrl = 17, kAlt = 18;

  // The key down that comes next is (or is not) an extended key.
  void ExtendedKey(bool isExtended) { LastKeyExtended = isExtended; }
  // reportedShift, reportedCtrl, reportedAlt: the system still reports the modifier held; a
  // modifier held here that the system lets go of is closed as if its key had come up (its key up
  // went to another window). Recorded keys come from other programs, whose key state this
  // program's does not follow, so while recording only the recorded key ups close them.
  MemoKeyAction KeyDown(std::uint16_t key, bool reportedShift, bool reportedCtrl, bool reportedAlt, bool capsLock,
                        const MemoKeyOptions& options);
  // textBeforeCaret: the memo's text left of the caret (empty when something is selected).
  MemoCharAction KeyPress(char ch, std::string_view textBeforeCaret, const MemoKeyOptions& options);
  MemoKeyAction KeyUp(std::uint16_t key, const MemoKeyOptions& options);

  // The modifier is held and its item has been opened (or would have been, outside special mode).
  bool ShiftDown = false, CtrlDown = false, AltDown = false;
  // The digit of the keypad key just pressed, -1 otherwise.
  int NumpadDigit = -1;
  bool LastKeyExtended = false;
  // False right after Ctrl+V with "Convert special keys to {Key}": that paste is dropped.
  bool PasteAllowed = true;

private:
  struct Modifier {
    bool* down;
    bool open = false;  // its item stands in the memo, waiting for the closing brace
  };
  Modifier& Of(std::uint16_t key);
  // The key-up work of a modifier: its flag goes, and an open item gets its closing brace.
  std::string Release(Modifier& modifier);
  // The item of a key in special mode; empty when the key gives none.
  std::string SpecialKeyItem(std::uint16_t key, bool capsLock, const MemoKeyOptions& options);
  void UpdatePasteAllowed(std::uint16_t key, const MemoKeyOptions& options);
  // A typed "{" or "}" in special mode, in the form that types that brace and keeps items
  // balanced.
  void WriteBrace(MemoCharAction& action) const;

  Modifier shift_{&ShiftDown};
  Modifier ctrl_{&CtrlDown};
  Modifier alt_{&AltDown};
  // "{Ctrl " was the last thing put in: Ctrl+Enter then stands for its own item alone.
  bool ctrlJustOpened_ = false;
};

// The character that a key gives on the US layout without Shift: the OEM keys 186..192 and
// 219..222 (";", "=", ",", "-", ".", "/", "`", "[", "\\", "]", "'"); 0 for any other key.
char UnshiftedOemCharacter(std::uint16_t key);
// A character typed with Shift held while recording: recorded keys come without this program's
// Shift, so "a" stands for "A" and "1" for "!" (US layout).
char ShiftedWhileRecording(char ch);

}  // namespace qlr
