#include "store/exchange/ShareRecord.h"

#include <vector>

#include "base/FloatConversion.h"
#include "base/IntConversion.h"
#include "base/StoredTextCodes.h"

namespace qlr {

namespace {

using textcode::LiteralMark;
using textcode::ShareFieldEnd;
using textcode::ShareLineBreak;

bool TravelsMarked(char c) { return c == ShareFieldEnd || c == ShareLineBreak || c == LiteralMark; }

void AddMarked(std::string& out, char c) {
  if (TravelsMarked(c)) out += LiteralMark;
  out += c;
}

void AddField(std::string& out, std::string_view text) {
  for (const char c : text) AddMarked(out, c);
  out += ShareFieldEnd;
}

// The text field: real line breaks (CR LF) as the unmarked line code.
void AddTextField(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += ShareLineBreak;
      ++i;
    } else {
      AddMarked(out, text[i]);
    }
  }
  out += ShareFieldEnd;
}

// One field of a record as read: its marked bytes as themselves; in the text field, its unmarked
// line codes as CR LF (elsewhere an older record's letter 0xF0 stays one). A zero byte before any other byte is no mark of ours: a stored
// text keeps its own marks that way, and an older record holds them unmarked.
class FieldReader {
public:
  explicit FieldReader(std::string_view plain) : plain_(plain) {}
  bool AtEnd() const { return at_ >= plain_.size(); }
  std::string Next(bool textField) {
    std::string field;
    while (at_ < plain_.size()) {
      const char c = plain_[at_++];
      if (c == LiteralMark && at_ < plain_.size() && TravelsMarked(plain_[at_])) {
        field += plain_[at_++];
      } else if (c == ShareFieldEnd) {
        break;
      } else if (c == ShareLineBreak && textField) {
        field += "\r\n";
      } else {
        field += c;
      }
    }
    return field;
  }

private:
  std::string_view plain_;
  std::size_t at_ = 0;
};

constexpr std::size_t kTextField = 7;

std::optional<std::int32_t> ReadNumber(std::string_view text) { return TryStrToInt(text); }

}  // namespace

std::string FormatShareRecord(const ShareRecord& r) {
  std::string out;
  AddField(out, FloatToStr(r.time, '.'));
  AddField(out, r.computer);
  AddField(out, r.user);
  AddField(out, r.group);
  AddField(out, r.oldCaption);
  AddField(out, r.caption);
  AddField(out, r.hint);
  AddTextField(out, r.text);
  AddField(out, std::to_string(r.textColor));
  AddField(out, std::to_string(r.faceColour));
  AddField(out, std::to_string(r.shortcutKey));
  AddField(out, r.phrase);
  AddField(out, r.watch);
  return out;
}

ParsedShareLine ParseShareRecord(std::string_view plain) {
  std::vector<std::string> fields;
  FieldReader reader(plain);
  while (!reader.AtEnd()) fields.push_back(reader.Next(fields.size() == kTextField));
  ParsedShareLine parsed;
  if (fields.size() < static_cast<std::size_t>(kShareFieldCount)) return parsed;
  const auto textColor = ReadNumber(fields[8]);
  const auto faceColour = ReadNumber(fields[9]);
  const auto key = ReadNumber(fields[10]);
  if (!textColor || !faceColour || !key) return parsed;
  ShareRecord& r = parsed.record;
  // Computers with another regional format wrote their times with a comma.
  r.time = TryStrToFloat(fields[0], '.').value_or(TryStrToFloat(fields[0], ',').value_or(0));
  r.computer = std::move(fields[1]);
  r.user = std::move(fields[2]);
  r.group = std::move(fields[3]);
  r.oldCaption = std::move(fields[4]);
  r.caption = std::move(fields[5]);
  r.hint = std::move(fields[6]);
  r.text = std::move(fields[kTextField]);
  r.textColor = *textColor;
  r.faceColour = *faceColour;
  r.shortcutKey = *key;
  r.phrase = std::move(fields[11]);
  r.watch = std::move(fields[12]);
  parsed.kind = ShareLineKind::Record;
  return parsed;
}

}  // namespace qlr
