/*
 * Decides whether pasted text needs its line breaks and tabs turned into items, and does that
 * conversion in one pass.
 */
#include "editor/MemoPasteConversion.h"

namespace qlr {

PasteConversion ChoosePasteConversion(std::string_view text, bool multiLine, PasteMode mode) {
  if (text.find_first_of("\r\t") == std::string_view::npos) return PasteConversion::Keep;
  if (!multiLine) return PasteConversion::Convert;
  switch (mode) {
    case PasteMode::KeepLineBreaks: return PasteConversion::Keep;
    case PasteMode::Convert: return PasteConversion::Convert;
    case PasteMode::Ask: return PasteConversion::Ask;
  }
  // Reached only by a mode value outside the enumerators.
  return PasteConversion::Ask;
}

std::string ConvertPastedText(std::string_view text) {
  std::string converted;
  converted.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      converted += "{Enter}";
      // Skips the LF of the pair, so that "a\r\nb" gives one "{Enter}" and not two.
      ++i;
    } else if (ch == '\n') {
      converted += "{Enter}";
    } else if (ch == '\t') {
      converted += "{Tab}";
    } else {
      converted += ch;
    }
  }
  return converted;
}

}  // namespace qlr
