#pragma once

namespace qlr::textcode {

// The single-line form of button and variable texts: line breaks and tabs as bytes that are never
// typed.
inline constexpr char StoredCarriageReturn = '\xFD';
inline constexpr char StoredLineFeed = '\xFE';
inline constexpr char StoredTab = '\xFF';
// Before a byte that would otherwise be read as one of those codes (or before itself), this byte
// keeps it as the character it is: "\xFD" stays the letter of a dropped file's name. No text of
// the system (an edit box, the clipboard, a file name) holds it, so no older stored text has it.
inline constexpr char LiteralMark = '\0';

// The clipboard group's texts in the data file: CR with the character after it, and tab.
inline constexpr char ClipboardLineBreak = '\xFF';
inline constexpr char ClipboardTab = '\xFE';

// Window-watch text: an optional match marker after the title text, then an optional auto-press code.
inline constexpr char WatchTitleBegins = '\xFA';
inline constexpr char WatchTitleEnds = '\xFB';
inline constexpr char WatchTitleEquals = '\xFC';
inline constexpr char WatchPressAutomatically = '\xFD';

// Share file records.
inline constexpr char ShareFieldEnd = '\xF9';
inline constexpr char ShareLineBreak = '\xF0';

}  // namespace qlr::textcode
