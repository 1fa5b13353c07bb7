#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qlr {

// One line of the share file before it is enciphered: 13 fields, each ended by the byte 0xF9.
struct ShareRecord {
  double time = 0;  // when the button was saved, days since 30 December 1899
  std::string computer;
  std::string user;
  std::string group;
  std::string oldCaption;  // the caption before the change; empty for a clipboard entry
  std::string caption;
  std::string hint;
  std::string text;  // as the button holds it; real line breaks travel as 0xF0
  std::int32_t textColor = 0;
  std::int32_t faceColour = 0;
  std::int32_t shortcutKey = 0;
  std::string phrase;
  std::string watch;
};

inline constexpr char kShareFieldEnd = '\xF9';
inline constexpr char kShareLineBreak = '\xF0';
inline constexpr int kShareFieldCount = 13;

// The record's plain text. The time is always written with "." as the decimal separator.
std::string FormatShareRecord(const ShareRecord& record);

// How a line read back turned out.
enum class ShareLineKind {
  Record,     // all fields read
  Malformed,  // fewer than 13 fields, or a number field that is no number
};
struct ParsedShareLine {
  ShareLineKind kind = ShareLineKind::Malformed;
  ShareRecord record;  // the time is 0 when the time field is no number (such a record never applies)
};
// Reads a deciphered line; the time is read with either "." or "," as its separator.
ParsedShareLine ParseShareRecord(std::string_view plain);

// The text of a clipboard entry with its 0xF0 bytes turned back into CR LF.
std::string ShareTextToLineBreaks(std::string_view text);

}  // namespace qlr
