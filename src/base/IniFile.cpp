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
  std::replace(line.begin(), line.end(), '\r', ' ');
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}


std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

IniFile IniFile::Parse(std::string_view text) {
  IniFile ini;
  ini.sections_.push_back(Section{});
  std::size_t current = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      const std::string_view name = Trim(line.substr(1, line.size() - 2));
      // A repeated header continues the section it repeats.
      auto it = std::find_if(ini.sections_.begin() + 1, ini.sections_.end(),
                             [&](const Section& s) { return SameTextAscii(s.name, name); });
      if (it == ini.sections_.end()) it = ini.sections_.insert(ini.sections_.end(), Section{std::string(name), {}});
      current = static_cast<std::size_t>(it - ini.sections_.begin());
      continue;
    }
    const std::size_t equals = line.find('=');
    auto& lines = ini.sections_[current].lines;
    if (!line.empty() && line.front() != ';' && equals != std::string_view::npos && equals > 0) {
      lines.push_back({std::string(Trim(line.substr(0, equals))), std::string(Trim(line.substr(equals + 1)))});
    } else if (!line.empty()) {
      lines.push_back({std::string(), std::string(line)});
    }
  }
  return ini;
}

std::string IniFile::Text() const {
  std::string text;
  bool first = true;
  for (const Section& section : sections_) {
    if (section.name.empty() && section.lines.empty()) continue;
    if (!section.name.empty()) {
      if (!first) text += "\r\n";
      text += "[" + section.name + "]\r\n";
    }
    first = false;
    for (const Line& line : section.lines) {
      text += line.key.empty() ? line.value : line.key + "=" + line.value;
      text += "\r\n";
    }
  }
  return text;
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  for (const Section& section : sections_) {
    if (!section.name.empty() && SameTextAscii(section.name, name)) return &section;
  }
  return nullptr;
}

IniFile::Section& IniFile::SectionFor(std::string_view name) {
  for (Section& section : sections_) {
    if (!section.name.empty() && SameTextAscii(section.name, name)) return section;
  }
  sections_.push_back(Section{std::string(name), {}});
  return sections_.back();
}

bool IniFile::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
  return ReadValue(section, key).has_value();
}

std::optional<std::string> IniFile::ReadValue(std::string_view section, std::string_view keyText) const {
  const Section* found = FindSection(section);
  if (!found) return std::nullopt;
  const std::string key = OneLine(keyText);
  for (const Line& line : found->lines) {
    if (!line.key.empty() && SameTextAscii(line.key, key)) return line.value;
  }
  return std::nullopt;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
  auto value = ReadValue(section, key);
  return value ? *value : std::string(fallback);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const {
  const auto value = ReadValue(section, key);
  if (!value) return fallback;
  return StrToIntDef(*value, fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

double IniFile::ReadFloat(std::string_view section, std::string_view key, double fallback, char decimalSeparator) const {
  const auto value = ReadValue(section, key);
  if (!value || value->empty()) return fallback;
  if (auto number = TryStrToFloat(*value, decimalSeparator)) return *number;
  const char other = decimalSeparator == '.' ? ',' : '.';
  if (auto number = TryStrToFloat(*value, other)) return *number;
  return fallback;
}

std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
  std::vector<std::string> keys;
  if (const Section* found = FindSection(section)) {
    for (const Line& line : found->lines) {
      if (!line.key.empty()) keys.push_back(line.key);
    }
  }
  return keys;
}

std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> names;
  for (const Section& section : sections_) {
    if (!section.name.empty()) names.push_back(section.name);
  }
  return names;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  Section& target = SectionFor(section);
  const std::string oneLineKey = OneLine(key);
  std::string clean = OneLine(value);
  for (Line& line : target.lines) {
    if (!line.key.empty() && SameTextAscii(line.key, oneLineKey)) {
      line.value = std::move(clean);
      return;
    }
  }
  target.lines.push_back({oneLineKey, std::move(clean)});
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
  sections_.erase(std::remove_if(sections_.begin(), sections_.end(),
                                 [&](const Section& s) { return !s.name.empty() && SameTextAscii(s.name, section); }),
                  sections_.end());
}

void IniFile::DeleteKey(std::string_view section, std::string_view keyText) {
  const std::string key = OneLine(keyText);
  for (Section& s : sections_) {
    if (s.name.empty() || !SameTextAscii(s.name, section)) continue;
    s.lines.erase(std::remove_if(s.lines.begin(), s.lines.end(),
                                 [&](const Line& line) { return !line.key.empty() && SameTextAscii(line.key, key); }),
                  s.lines.end());
  }
}

}  // namespace qlr
