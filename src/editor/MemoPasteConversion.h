#pragma once
#include <string>
#include <string_view>

namespace qlr {

// How the next paste into the full editor treats line breaks and tabs; the edit menu's paste items
// choose it for one paste.
enum class PasteMode { Ask = 0, KeepLineBreaks = 1, Convert = 2 };

enum class PasteConversion { Keep, Convert, Ask };

// Whether a pasted text is converted: a text without carriage return or tab as it is; the
// single-line editor always converts; the multi-line editor as the paste mode says.
PasteConversion ChoosePasteConversion(std::string_view text, bool multiLine, PasteMode mode);
// Every CR LF, then every remaining LF, becomes "{Enter}", every tab "{Tab}"; a lone CR stays.
std::string ConvertPastedText(std::string_view text);

}  // namespace qlr
