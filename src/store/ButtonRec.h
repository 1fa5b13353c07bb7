#pragma once
#include <cstdint>
#include <string>

#include "store/Colours.h"

namespace qlr {

// One button of a group.
struct ButtonRec {
  std::string Hint;  // description, shown as the button's hint
  std::string Name;  // caption
  std::string Text;  // command-language text (single-line form, plain for the clipboard group)
  std::int32_t TextColor = 0;
  std::int32_t ButtonColor = clBtnFace;
  std::int32_t ShortcutKey = 0;  // modifier bits * 256 + virtual key; 0 none
  std::int32_t HotKeyAtom = 0;   // registration id of that hot key; run time only
  std::string ShortcutPhrase;
  std::string WindowWatch;  // title text, optional match marker, optional auto-press code
  // Usage statistics.
  std::uint16_t TimesUsed = 0;
  double LastUsed = 0;    // days since 30 December 1899; 0 never
  double LastEdited = 0;  // creation or last save in the edit window
  std::int32_t NumberOfKeys = 0;
  std::int32_t KeysToday = 0;
  std::int32_t TimesToday = 0;
};

// A new button: black caption on the button face, created now.
ButtonRec MakeNewButton(std::string caption, std::string hint, std::string text, double now);

}  // namespace qlr
