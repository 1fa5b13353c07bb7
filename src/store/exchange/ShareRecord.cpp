#include "store/exchange/ShareRecord.h"

#include <vector>

#include "base/FloatConversion.h"
#include "base/IntConversion.h"

namespace qlr {

namespace {

std::string LineBreaksToShare(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += kShareLineBreak;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::optional<std::int32_t> ReadNumber(std::string_view text) { return TryStrToInt(text); }

}  // namespace

std::string FormatShareRecord(const ShareRecord& r) {
  std::string out;
  const auto field = [&out](std::string_view text) {
    out += text;
    out += kShareFieldEnd;
  };
  field(FloatToStr(r.time, '.'));
  field(r.computer);
  field(r.user);
  field(r.group);
  field(r.oldCaption);
  field(r.caption);
  field(r.hint);
  field(LineBreaksToShare(r.text));
  field(std::to_string(r.textColor));
  field(std::to_string(r.faceColour));
  field(std::to_string(r.shortcutKey));
  field(r.phrase);
  field(r.watch);
  return out;
}

ParsedShareLine ParseShareRecord(std::string_view plain) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (start < plain.size()) {
    const std::size_t end = plain.find(kShareFieldEnd, start);
    if (end == std::string_view::npos) {
      fields.push_back(plain.substr(start));
      break;
    }
    fields.push_back(plain.substr(start, end - start));
    start = end + 1;
  }
  ParsedShareLine parsed;
  if (fields.size() < static_cast<std::size_t>(kShareFieldCount)) return parsed;
  const auto textColor = ReadNumber(fields[8]);
  const auto faceColour = ReadNumber(fields[9]);
  const auto key = ReadNumber(fields[10]);
  if (!textColor || !faceColour || !key) return parsed;
  ShareRecord& r = parsed.record;
  // Computers with another regional format wrote their times with a comma.
  r.time = TryStrToFloat(fields[0], '.').value_or(TryStrToFloat(fields[0], ',').value_or(0));
  r.computer = fields[1];
  r.user = fields[2];
  r.group = fields[3];
  r.oldCaption = fields[4];
  r.caption = fields[5];
  r.hint = fields[6];
  r.text = fields[7];
  r.textColor = *textColor;
  r.faceColour = *faceColour;
  r.shortcutKey = *key;
  r.phrase = fields[11];
  r.watch = fields[12];
  parsed.kind = ShareLineKind::Record;
  return parsed;
}

std::string ShareTextToLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == kShareLineBreak) {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace qlr
