#pragma once
#include <string>
#include <string_view>

#include "base/StoredTextCodes.h"

namespace qlr {

// Stored button texts are single lines: carriage return, line feed and tab are kept as the bytes
// 0xFD, 0xFE and 0xFF. With the multi-line editor option off the codes are dropped instead of
// converted, both ways. Those bytes as characters of the text (a file name with "\xFD") are
// stored after a LiteralMark and come back as themselves.
std::string MakeMultiLine(std::string_view stored, bool useMultiLineEditor);
std::string MakeSingleLine(std::string_view text, bool useMultiLineEditor);

// MakeMultiLine that leaves the marked characters marked, for a stored text that is converted more
// than once on its way (variables expanded in rounds).
std::string ConvertLineCodes(std::string_view stored, bool useMultiLineEditor);
// Every marked character of a stored text as itself, its codes left as they are.
std::string WithoutLiteralMarks(std::string_view stored);

// Whether a stored text holds a line code (a marked character is none).
bool HasLineCodes(std::string_view stored);

// The text after the blanks, line breaks and tabs at its start, real ones and their stored codes
// alike, so that a text reads the same in its stored form and as the editor shows it.
std::string_view SkipBlanksAndLineBreaks(std::string_view text);

}  // namespace qlr
