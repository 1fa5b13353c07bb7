/*
 * Maps the word of an item in braces to the function that carries it out. FindDispatchRow first
 * rejects words whose first character begins no row, then walks DispatchTable from the top and
 * returns the first row that fits by that row's own kind of match. ArgumentOffset then tells from
 * the same row where the argument begins. The order of the rows therefore decides between words
 * that overlap, and a new row needs no change to the first-character filter, which is built from
 * the tables.
 */
#include "engine/DispatchTable.h"

#include "engine/KeyNameTable.h"
#include "engine/functions/ButtonFunctions.h"
#include "engine/functions/DialogFunctions.h"
#include "engine/functions/FileFunctions.h"
#include "engine/functions/FlowFunctions.h"
#include "engine/functions/InlineFunctions.h"
#include "engine/functions/KeyFunctions.h"
#include "engine/functions/ListFunctions.h"
#include "engine/functions/MouseFunctions.h"
#include "engine/functions/PasteFunctions.h"
#include "engine/functions/PixelBrowserFunctions.h"
#include "engine/functions/ProgramFunctions.h"
#include "engine/functions/TimingFunctions.h"
#include "engine/functions/VariableFunctions.h"
#include "engine/functions/WindowFunctions.h"
#include "platform/VirtualKeys.h"

namespace qlr {
namespace {

constexpr MatchKind K = MatchKind::KeyName;
constexpr MatchKind W = MatchKind::Whole;
constexpr MatchKind P = MatchKind::Prefix;
constexpr ArgumentStart None = ArgumentStart::None;
constexpr ArgumentStart After = ArgumentStart::AfterWord;
// For words that may be followed by a separator of any kind: "BEEP 3" and "BEEP,3" both have their
// argument at index 5.
constexpr ArgumentStart OneAfter = ArgumentStart::OneAfterWord;

}  // namespace

// IEWAIT stands before IE because the prefix IE also fits every IEWAIT item. A trailing blank
// separates words that share a beginning: "SPLIT " does not fit "SPLITCSV a", and the whole word
// PAUSE leaves "PAUSE 5" to the prefix row "PAUSE ". Prefix rows without a blank, such as POS or
// CODE, also take longer words that begin so, and a new word of that kind must stand above them.
// The array size has to grow with each added row; elements left over would be empty KeyName rows.
const std::array<DispatchRow, 106> DispatchTable = {{
    {"", K, None, KeyFunctions::KeyName},
    {"UNDO", W, None, InlineFunctions::Undo},
    {"BREAK", W, None, KeyFunctions::Break},
    {"DAY", W, None, TimingFunctions::Day},
    {"MONTH", W, None, TimingFunctions::Month},
    {"TIME", W, None, TimingFunctions::TimeNow},
    {"DATE", W, None, TimingFunctions::DateToday},
    {"WEEKNUM", W, None, TimingFunctions::WeekNum},
    {"DAYNUM", W, None, TimingFunctions::DayNum},
    {"NUMENTER", W, None, KeyFunctions::ExtendedKey, vk::Return},
    {"MENU", W, None, KeyFunctions::ExtendedKey, vk::Apps},
    {"LEFT", W, None, KeyFunctions::ExtendedKey, vk::Left},
    {"UP", W, None, KeyFunctions::ExtendedKey, vk::Up},
    {"RIGHT", W, None, KeyFunctions::ExtendedKey, vk::Right},
    {"DOWN", W, None, KeyFunctions::ExtendedKey, vk::Down},
    {"END", W, None, KeyFunctions::ExtendedKey, vk::End},
    {"HOME", W, None, KeyFunctions::ExtendedKey, vk::Home},
    {"PG UP", W, None, KeyFunctions::ExtendedKey, vk::Prior},
    {"PG DN", W, None, KeyFunctions::ExtendedKey, vk::Next},
    {"INSERT", W, None, KeyFunctions::ExtendedKey, vk::Insert},
    {"PAUSE", W, None, TimingFunctions::Pause},
    {"ROLLUP", W, None, ButtonFunctions::RollUp},
    {"WAITFORCTRL", W, None, TimingFunctions::WaitForCtrl},
    {"NUMLOCK ", P, After, KeyFunctions::NumLock},
    {"RUN ", P, After, ProgramFunctions::Run},
    {"RUNMIN ", P, After, ProgramFunctions::RunMin},
    {"SHELL", P, OneAfter, ProgramFunctions::Shell},
    {"BEEP", P, OneAfter, ProgramFunctions::Beep},
    {"SOUND", P, OneAfter, ProgramFunctions::Sound},
    {"PAUSE ", P, After, TimingFunctions::Pause},
    {"DELAY ", P, After, TimingFunctions::Delay},
    {"SPEED ", P, After, TimingFunctions::Speed},
    {"WRAP ", P, After, PasteFunctions::Wrap},
    {"PASTEFILE ", P, After, PasteFunctions::PasteFile},
    {"PASTEPIC ", P, After, PasteFunctions::PastePic},
    {"LIST ", P, After, ListFunctions::List},
    {"FILELIST ", P, After, ListFunctions::FileList},
    {"GROUP ", P, After, ButtonFunctions::Group},
    {"SUB ", P, After, ButtonFunctions::Sub},
    {"NUM ", P, After, KeyFunctions::Num},
    {"ALT ", P, After, KeyFunctions::HoldModifier, vk::Menu},
    {"ALTNUM ", P, After, KeyFunctions::AltNum},
    {"CTRL ", P, After, KeyFunctions::HoldModifier, vk::Control},
    {"SHIFT ", P, After, KeyFunctions::HoldModifier, vk::Shift},
    {"WINKEY ", P, After, KeyFunctions::HoldModifier, vk::LWin},
    {"MOUSEMOVE ", P, After, MouseFunctions::MouseMove},
    {"MOUSEMOVEREL ", P, After, MouseFunctions::MouseMoveRel},
    {"MOUSELEFT", W, None, MouseFunctions::MouseLeft},
    {"MOUSERIGHT", W, None, MouseFunctions::MouseRight},
    {"MOUSEDBLLEFT", W, None, MouseFunctions::MouseDblLeft},
    {"MOUSEDBLRIGHT", W, None, MouseFunctions::MouseDblRight},
    {"MOUSEWHEEL ", P, After, MouseFunctions::MouseWheel},
    {"MOUSELEFTDRAG ", P, After, MouseFunctions::MouseLeftDrag},
    {"MOUSERIGHTDRAG ", P, After, MouseFunctions::MouseRightDrag},
    {"MOUSESELECT ", P, After, MouseFunctions::MouseSelect},
    {"MOUSELEFTDOWN ", P, After, MouseFunctions::MouseLeftDown},
    {"MOUSELEFTUP ", P, After, MouseFunctions::MouseLeftUp},
    {"MOUSELEFTCLICK ", P, After, MouseFunctions::MouseLeftClick},
    {"MOUSELEFTDBLCLICK ", P, After, MouseFunctions::MouseLeftDblClick},
    {"MOUSERIGHTDOWN ", P, After, MouseFunctions::MouseRightDown},
    {"MOUSERIGHTUP ", P, After, MouseFunctions::MouseRightUp},
    {"MOUSERIGHTCLICK ", P, After, MouseFunctions::MouseRightClick},
    {"MOUSERIGHTDBLCLICK ", P, After, MouseFunctions::MouseRightDblClick},
    {"MOUSEMIDDLEDOWN ", P, After, MouseFunctions::MouseMiddleDown},
    {"MOUSEMIDDLEUP ", P, After, MouseFunctions::MouseMiddleUp},
    {"MOUSEMIDDLECLICK ", P, After, MouseFunctions::MouseMiddleClick},
    {"MOUSEMIDDLEDBLCLICK ", P, After, MouseFunctions::MouseMiddleDblClick},
    {"DATE ", P, After, TimingFunctions::Date},
    {"TIME ", P, After, TimingFunctions::Time},
    {"DATETIME ", P, After, TimingFunctions::DateTime},
    {"WINDOW ", P, After, WindowFunctions::Window},
    {"WINWAIT ", P, After, WindowFunctions::WinWait},
    {"ACTIVATE ", P, After, WindowFunctions::Activate},
    {"APP ", P, After, WindowFunctions::App},
    {"PASTE ", P, After, PasteFunctions::Paste},
    {"VAR", P, After, VariableFunctions::Var},
    {"FILE ", P, After, FileFunctions::File},
    {"HIDE", W, None, InlineFunctions::Hide},
    {"SHOW", W, None, InlineFunctions::Show},
    {"REPEAT ", P, After, FlowFunctions::Repeat},
    {"IF ", P, After, FlowFunctions::If},
    {"WHILE ", P, After, FlowFunctions::While},
    {"UNTIL ", P, After, FlowFunctions::Until},
    {"DIALOG", P, OneAfter, DialogFunctions::Dialog},
    {"COPY", P, OneAfter, DialogFunctions::Copy},
    {"POS", P, OneAfter, DialogFunctions::Pos},
    {"LENGTH", P, OneAfter, DialogFunctions::Length},
    {"IEWAIT", P, After, PixelBrowserFunctions::IeWait},
    {"IE", P, After, PixelBrowserFunctions::Ie},
    {"WINPOS ", P, After, WindowFunctions::WinPos},
    {"WINSIZE ", P, After, WindowFunctions::WinSize},
    {"WINMAX ", P, After, WindowFunctions::WinMax},
    {"WINMIN ", P, After, WindowFunctions::WinMin},
    {"PIXEL ", P, After, PixelBrowserFunctions::Pixel},
    {"DIAL ", P, After, ProgramFunctions::Dial},
    {"SPLIT ", P, After, DialogFunctions::Split},
    {"SPLITCSV ", P, After, DialogFunctions::SplitCsv},
    {"MSG", W, None, ButtonFunctions::Msg},  // without text: the program's name again
    {"MSG ", P, After, ButtonFunctions::Msg},
    {"CLIPBUTTON ", P, After, PasteFunctions::ClipButton},
    {"LABEL ", P, None, FlowFunctions::Label},
    {"CODE", P, After, InlineFunctions::Code},
    {"TYPE ", P, After, InlineFunctions::Type},
    {"GOTO ", P, After, FlowFunctions::Goto},
    {"EXIT", P, None, InlineFunctions::Exit},
    {"***", P, None, InlineFunctions::Comment},
}};

namespace {

// The first characters of all rows' words: an item that begins with any other character matches
// no row, and long runs of unrecognised braces are common in pasted text.
std::array<bool, 256> BuildRowStarts() {
  std::array<bool, 256> starts{};
  for (const DispatchRow& row : DispatchTable) {
    // The KeyName row has an empty word, and reading its first character would be out of range.
    if (!row.word.empty()) starts[static_cast<unsigned char>(row.word[0])] = true;
  }
  // The key names stand in for that empty word. Without them a key name whose first character
  // begins no row word would be turned away before the table is searched.
  for (const KeyName& key : KeyNameTable) starts[static_cast<unsigned char>(key.name[0])] = true;
  return starts;
}

}  // namespace

// Expects the head in upper case, since the comparisons are exact. Every row word must fit into
// MatchedWordHead characters, because a longer one could not be found in the shortened head of a
// long item; the longest now, "MOUSEMIDDLEDBLCLICK ", has 20.
const DispatchRow* FindDispatchRow(std::string_view wordHead, std::size_t wordLength) {
  // Built once, at the first call, so the tables need not be ready while this file's globals are
  // initialised.
  static const std::array<bool, 256> rowStarts = BuildRowStarts();
  if (wordHead.empty() || !rowStarts[static_cast<unsigned char>(wordHead[0])]) return nullptr;
  for (const DispatchRow& row : DispatchTable) {
    switch (row.match) {
      case MatchKind::KeyName:
        // Equal lengths mean that the head is the whole word. A long item whose shortened head
        // happened to read like a key name must not match.
        if (wordLength == wordHead.size() && FindKeyName(wordHead)) return &row;
        break;
      case MatchKind::Whole:
        if (wordLength == row.word.size() && wordHead == row.word) return &row;
        break;
      case MatchKind::Prefix:
        // "EXITNOW" has 7 characters and begins with the 4 of EXIT, so it matches; "PAUSE" is too
        // short for the row "PAUSE ".
        if (wordLength >= row.word.size() && wordHead.substr(0, row.word.size()) == row.word) return &row;
        break;
    }
  }
  return nullptr;
}

// The offset counts from the item's first character and is not limited by the item's length: "RUN
// x" gives 4, "BEEP 3" gives 5, and a bare "BEEP" also gives 5, one beyond its length of 4.
// Callers must compare it with the length before cutting the argument out.
std::size_t ArgumentOffset(const DispatchRow& row) {
  switch (row.argument) {
    case ArgumentStart::None:
      return 0;
    case ArgumentStart::AfterWord:
      return row.word.size();
    case ArgumentStart::OneAfterWord:
      return row.word.size() + 1;
  }
  return 0;
}

}  // namespace qlr
