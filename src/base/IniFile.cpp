/*
 * Turns INI text into an ordered list of sections, each an ordered list of lines, and writes that
 * list out again. Parse fills the list; reads find a section through sectionIndex_ and then a key
 * through the section's own map, and writes change the line found or append one. Both maps hold
 * positions, so an erased section stays in sections_ as an empty, marked entry, and a section's
 * map is rebuilt after lines are removed from it. Keys go through StoredKey on writing and on
 * lookup, so both sides compare the same form.
 */
#include "base/IniFile.h"

#include <algorithm>

#include "base/AsciiCase.h"
#include "base/FloatConversion.h"
#include "base/IntConversion.h"

namespace qlr {
namespace {

// An entry is one line: a line break inside a key or a value would split it and could write a line
// of its own into the file.
std::string OneLine(std::string_view text) {
  std::string line(text);
  // Each break character becomes one space, so the length stays the same and a CR LF leaves two
  // spaces.
  std::replace(line.begin(), line.end(), '\r', ' ');
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

// The result is a view into text, with nothing copied. A zero byte counts as a blank too, and a
// text of blanks alone gives an empty view.
std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// A key as it is stored and looked up: on one line, without the blanks at its ends (the reader
// drops them too).
std::string_view StoredKey(std::string_view key, std::string& buffer) {
  // A key without line breaks needs no copy. The result may view either the caller's key or
  // buffer, so both must live as long as it is used.
  if (key.find_first_of("\r\n") == std::string_view::npos) return Trim(key);
  buffer = OneLine(key);
  return Trim(buffer);
}

}  // namespace

bool IniFile::CanHoldKey(std::string_view key) {
  std::string buffer;
  const std::string_view stored = StoredKey(key, buffer);
  return !stored.empty() && stored.front() != ';' && stored.find('=') == std::string_view::npos;
}
void IniFile::Section::AddLine(Line line) {
  // try_emplace leaves an existing entry alone: with "a=1" and then "a=2" in a section, the map
  // keeps the first position and reads give "1". The size before push_back is the position the new
  // line will get.
  if (!line.key.empty()) keys.try_emplace(line.key, lines.size());
  lines.push_back(std::move(line));
}

// Removing a line shifts the positions after it, so the map is built anew. Going from the front
// keeps the first of repeated keys, as AddLine does.
void IniFile::Section::ReindexKeys() {
  keys.clear();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].key.empty()) keys.try_emplace(lines[i].key, i);
  }
}

// Does not look for an existing section of that name; callers do so first. The reference points
// into sections_ and is good only until another section is appended.
IniFile::Section& IniFile::AppendSection(std::string_view name) {
  sections_.push_back(Section{std::string(name), {}, {}, false});
  if (!name.empty()) sectionIndex_.try_emplace(std::string(name), sections_.size() - 1);
  return sections_.back();
}

IniFile IniFile::Parse(std::string_view text) {
  IniFile ini;
  // Position 0 takes the lines that stand before the first header.
  ini.sections_.push_back(Section{});
  // Headers without a name never match a lookup, but a repeated one still continues its section.
  std::optional<std::size_t> unnamed;
  std::size_t current = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(start, end - start));
    // After a last line without a line feed, end is text.size(), so start moves past it and the
    // loop stops.
    start = end + 1;
    // An entry whose key begins with "[" and whose value ends with "]" still holds its equals sign:
    // it stays an entry, so nothing written as a key or a value can open a section.
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']' && line.find('=') == std::string_view::npos) {
      // Blanks inside the brackets are dropped, so "[ Main ]" and "[Main]" are one section.
      const std::string_view name = Trim(line.substr(1, line.size() - 2));
      // A repeated header continues the section it repeats.
      if (name.empty()) {
        if (!unnamed) {
          ini.AppendSection(name);
          unnamed = ini.sections_.size() - 1;
        }
        current = *unnamed;
      } else if (const auto found = ini.sectionIndex_.find(name); found != ini.sectionIndex_.end()) {
        current = found->second;
      } else {
        ini.AppendSection(name);
        current = ini.sections_.size() - 1;
      }
      continue;
    }
    // The first equals sign splits the line: "a=b=c" gives the key "a" and the value "b=c".
    const std::size_t equals = line.find('=');
    Section& section = ini.sections_[current];
    // A line that starts with ";" or "=", or has no equals sign, is kept whole under an empty key,
    // which stays out of the map. Blank lines are not stored.
    if (!line.empty() && line.front() != ';' && equals != std::string_view::npos && equals > 0) {
      section.AddLine({std::string(Trim(line.substr(0, equals))), std::string(Trim(line.substr(equals + 1)))});
    } else if (!line.empty()) {
      section.AddLine({std::string(), std::string(line)});
    }
  }
  return ini;
}

std::string IniFile::Text() const {
  std::size_t size = 0;
  for (const Section& section : sections_) {
    // Six covers the two brackets, the CR LF after them and the CR LF of the blank line before the
    // header; the three below covers the equals sign and a CR LF. The sum only reserves memory, so
    // counting too much does no harm.
    size += section.name.size() + 6;
    for (const Line& line : section.lines) size += line.key.size() + line.value.size() + 3;
  }
  std::string text;
  text.reserve(size);
  bool first = true;
  for (const Section& section : sections_) {
    // A named section without lines still gets its header written.
    if (section.erased || (section.name.empty() && section.lines.empty())) continue;
    if (!section.name.empty()) {
      // This separating blank line is dropped again by Parse, so repeated reading and writing does
      // not pile up blank lines.
      if (!first) text += "\r\n";
      text += '[';
      text += section.name;
      text += "]\r\n";
    }
    first = false;
    for (const Line& line : section.lines) {
      if (!line.key.empty()) {
        text += line.key;
        text += '=';
      }
      text += line.value;
      text += "\r\n";
    }
  }
  return text;
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  if (name.empty()) return nullptr;
  const auto found = sectionIndex_.find(name);
  return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

IniFile::Section& IniFile::SectionFor(std::string_view name) {
  if (!name.empty()) {
    if (const auto found = sectionIndex_.find(name); found != sectionIndex_.end()) return sections_[found->second];
  }
  // A name that EraseSection took out of the index is not found above, so writing to it again
  // starts a new section at the end.
  return AppendSection(name);
}

bool IniFile::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
  return ReadValue(section, key).has_value();
}

std::optional<std::string> IniFile::ReadValue(std::string_view section, std::string_view keyText) const {
  const Section* found = FindSection(section);
  if (!found) return std::nullopt;
  std::string buffer;
  const auto line = found->keys.find(StoredKey(keyText, buffer));
  if (line == found->keys.end()) return std::nullopt;
  return found->lines[line->second].value;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
  auto value = ReadValue(section, key);
  return value ? *value : std::string(fallback);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const {
  const auto value = ReadValue(section, key);
  if (!value) return fallback;
  // A missing key and a value that does not convert, such as "12x", both end in the fallback.
  return StrToIntDef(*value, fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  // The fallback travels as 1 or 0, so the comparison with 0 gives it back unchanged.
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

double IniFile::ReadFloat(std::string_view section, std::string_view key, double fallback, char decimalSeparator) const {
  const auto value = ReadValue(section, key);
  if (!value || value->empty()) return fallback;
  // The caller's separator has the first say; the other one is tried only when that reading fails,
  // as for "1,5" read with '.'.
  if (auto number = TryStrToFloat(*value, decimalSeparator)) return *number;
  const char other = decimalSeparator == '.' ? ',' : '.';
  if (auto number = TryStrToFloat(*value, other)) return *number;
  return fallback;
}

std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
  std::vector<std::string> keys;
  if (const Section* found = FindSection(section)) {
    for (const Line& line : found->lines) {
      // A key that stands on two lines is listed twice.
      if (!line.key.empty()) keys.push_back(line.key);
    }
  }
  return keys;
}

std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> names;
  for (const Section& section : sections_) {
    if (!section.name.empty() && !section.erased) names.push_back(section.name);
  }
  return names;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::string buffer;
  const std::string oneLineKey(StoredKey(key, buffer));
  // An entry without a key would be written as its bare value, which could read back as anything.
  if (oneLineKey.empty()) return;
  // This comes after the check for an empty key because SectionFor creates a missing section, and
  // a refused write should leave none behind.
  Section& target = SectionFor(section);
  std::string clean = OneLine(value);
  // An existing key keeps its place and its spelling. Of repeated lines only the first changes,
  // which is the one ReadValue returns.
  if (const auto line = target.keys.find(oneLineKey); line != target.keys.end()) {
    target.lines[line->second].value = std::move(clean);
    return;
  }
  target.AddLine({oneLineKey, std::move(clean)});
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void IniFile::WriteFloat(std::string_view section, std::string_view key, double value, char decimalSeparator) {
  WriteString(section, key, FloatToStr(value, decimalSeparator));
}

void IniFile::EraseSection(std::string_view section) {
  if (section.empty()) return;
  const auto found = sectionIndex_.find(section);
  if (found == sectionIndex_.end()) return;
  Section& erased = sections_[found->second];
  // Taking the element out of sections_ would shift later sections away from the positions held in
  // sectionIndex_, so it is emptied and marked instead.
  erased.erased = true;
  erased.lines.clear();
  erased.keys.clear();
  // Erasing the entry ends the life of found, so it comes after the last use of found->second.
  sectionIndex_.erase(found);
}

void IniFile::DeleteKey(std::string_view section, std::string_view keyText) {
  std::string buffer;
  const std::string key(StoredKey(keyText, buffer));
  const auto found = sectionIndex_.find(section);
  if (section.empty() || found == sectionIndex_.end()) return;
  Section& s = sections_[found->second];
  if (!s.keys.contains(key)) return;
  // Every line with this key goes, not just the indexed one; otherwise a second "a=2" would come
  // to light once "a=1" was deleted.
  s.lines.erase(std::remove_if(s.lines.begin(), s.lines.end(),
                               [&](const Line& line) { return !line.key.empty() && SameTextAscii(line.key, key); }),
                s.lines.end());
  s.ReindexKeys();
}

}  // namespace qlr
