/*
 * Turns a typed time into a fraction of a day. The text is trimmed, one am or pm marker is cut off
 * its end or front, and what remains must be two or three numbers with separators between them.
 * Range checks come last, after a 12-hour value has been moved to the 24-hour clock.
 */
#include "base/StrToTime.h"

#include "base/AsciiCase.h"

namespace qlr {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A morning or afternoon marker after the time or, as some locales write it, before it.
bool TakeMarker(std::string_view& text, std::string_view marker) {
  // A locale without markers has empty strings here; an empty one would otherwise match any text.
  if (marker.empty() || text.size() < marker.size()) return false;
  if (SameTextAscii(text.substr(text.size() - marker.size()), marker)) {
    text.remove_suffix(marker.size());
  } else if (SameTextAscii(text.substr(0, marker.size()), marker)) {
    text.remove_prefix(marker.size());
  } else {
    return false;
  }
  // Removes the blank between time and marker, so "3:15 pm" leaves "3:15"; the digit loop accepts
  // no blanks.
  text = TrimBlanks(text);
  return true;
}

}  // namespace

std::optional<double> TryStrToTime(std::string_view text, const FormatSettings& settings) {
  text = TrimBlanks(text);
  int half = -1;  // -1 no marker, 0 am, 1 pm
  if (TakeMarker(text, settings.TimeAMString) || TakeMarker(text, "AM")) {
    half = 0;
  } else if (TakeMarker(text, settings.TimePMString) || TakeMarker(text, "PM")) {
    half = 1;
  }
  int parts[3] = {0, 0, 0};
  int count = 0;
  std::size_t i = 0;
  while (i < text.size() && count < 3) {
    int value = 0, digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 4) value = value * 10 + (text[i++] - '0'), ++digits;
    if (digits == 0) return std::nullopt;
    parts[count++] = value;
    if (i < text.size()) {
      if (text[i] != ':' && text[i] != settings.TimeSeparator) return std::nullopt;
      ++i;
      // A separator must be followed by another number, so "12:" fails.
      if (i == text.size()) return std::nullopt;
    }
  }
  if (i != text.size() || count < 2) return std::nullopt;
  int hour = parts[0];
  if (half >= 0) {
    if (hour < 1 || hour > 12) return std::nullopt;
    // The remainder turns 12 into 0 first: 12 am gives 0, 12 pm gives 12 and 3 pm gives 15.
    hour = hour % 12 + 12 * half;
  }
  if (hour > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  return (hour * 3600 + parts[1] * 60 + parts[2]) / 86400.0;
}

}  // namespace qlr
