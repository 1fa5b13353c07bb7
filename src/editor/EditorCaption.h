#pragma once
#include <string>
#include <string_view>

namespace qlr {

struct ButtonRec;

// Characters and words of a button text as the edit window's caption counts them: an item in
// braces counts as nothing and separates words; only a space separates words otherwise.
struct TextCounts {
  int characters = 0;
  int words = 0;
  bool operator==(const TextCounts&) const = default;
};
TextCounts CountString(std::string_view text);

// "Edit Button [n characters, w words]", or "Edit Variable [...]" on the variable tab.
std::string CaptionFor(bool variableTab, std::string_view text);

// The status bar's line about a button's use: when it was last edited and how often and when it
// was last used; empty for a button never edited nor used. Month names are the English ones.
std::string UsageHint(const ButtonRec& button);

}  // namespace qlr
