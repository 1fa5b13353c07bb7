/*
 * Turns a button's text and its record into the edit window's caption and status line. The counts
 * leave out closed brace items, so they measure plain text only.
 */
#include "editor/EditorCaption.h"

#include "base/FormatDateTime.h"
#include "base/FormatSettings.h"
#include "store/ButtonRec.h"

namespace qlr {

TextCounts CountString(std::string_view text) {
  TextCounts counts;
  // One pass: the first "}" at or after each position is found by walking forward once.
  std::size_t nextClose = text.find('}');
  bool inWord = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The search runs again only once i has passed the last match, and not at all after npos, so
    // the work stays linear in the text's length.
    if (nextClose != std::string_view::npos && nextClose < i) nextClose = text.find('}', i);
    const char c = text[i];
    // With no "}" ahead, a "{" counts as an ordinary character. "ab {Tab}cd" gives 5 characters
    // and 2 words: a, b and the space, then c and d after the skipped item.
    if (c == '{' && nextClose != std::string_view::npos) {
      // Braces do not nest here: the item ends at the first "}".
      i = nextClose;
      inWord = false;
      continue;
    }
    if (c == ' ') {
      ++counts.characters;
      inWord = false;
      continue;
    }
    ++counts.characters;
    if (!inWord) ++counts.words;
    inWord = true;
  }
  return counts;
}

std::string CaptionFor(bool variableTab, std::string_view text) {
  const TextCounts counts = CountString(text);
  std::string caption = variableTab ? "Edit Variable [" : "Edit Button [";
  caption += std::to_string(counts.characters);
  caption += counts.characters == 1 ? " character, " : " characters, ";
  caption += std::to_string(counts.words);
  caption += counts.words == 1 ? " word]" : " words]";
  return caption;
}

std::string UsageHint(const ButtonRec& button) {
  static const FormatSettings english;
  std::string hint;
  if (button.LastEdited > 0) {
    hint = "Last edited on " + FormatDateTime("mmm d, yyyy \"at\" hh:nn", button.LastEdited, english) + ". ";
  }
  if (button.LastUsed > 0) {
    hint += "Used " + std::to_string(button.TimesUsed) + " times, last on " +
            FormatDateTime("mmm d, yyyy \"at\" hh:nn\".\"", button.LastUsed, english);
  }
  return hint;
}

}  // namespace qlr
