#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qlr {

// One line of the share file before it is enciphered: 13 fields, each ended by the byte 0xF9.
// A clipboard entry's line breaks travel as the byte 0xF0. Both bytes are also ordinary letters
// (ù, ð and their like in other code pages), so a field's own 0xF9, 0xF0 and zero bytes travel
// behind a zero byte; records written before, which have no such marks, read as they always did.
struct ShareRecord {
  double time = 0;  // when the button was saved, days since 30 December 1899
  std::string computer;
  std::string user;
  std::string group;
  std::string oldCaption;  // the caption before the change; empty for a clipboard entry
  std::string caption;
  std::string hint;
  std::string text;  // as the button holds it
  std::int32_t textColor = 0;
  std::int32_t faceColour = 0;
  std::int32_t shortcutKey = 0;
  std::string phrase;
  std::string watch;
};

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

}  // namespace qlr
