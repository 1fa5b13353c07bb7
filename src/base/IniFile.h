#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/AsciiFoldedKey.h"

namespace qlr {

// INI text held whole in memory: sections in square brackets, then "key=value" lines. Section
// and key names compare without regard to ASCII case; names and values are trimmed of blanks.
// Every line the program does not understand (comments, unknown sections and keys) is kept in
// place, so rewriting a file changes only the keys that were set. Sections and keys are found
// through hash indices, so reading or writing a file of n lines costs time in proportion to n.
class IniFile {
public:
  IniFile() = default;
  static IniFile Parse(std::string_view text);
  // The whole file, lines ending in CR LF.
  std::string Text() const;

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
  // Decimal, or hexadecimal with "$" or "0x"; anything else reads as the fallback.
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;
  // An integer: 0 is false, any other number true; anything else reads as the fallback.
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
  // Either decimal separator is accepted, so a change of regional settings loses nothing.
  double ReadFloat(std::string_view section, std::string_view key, double fallback, char decimalSeparator = '.') const;
  // The key names of a section, in file order.
  std::vector<std::string> ReadSection(std::string_view section) const;
  std::vector<std::string> SectionNames() const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  // Written "1" or "0".
  void WriteBool(std::string_view section, std::string_view key, bool value);
  void WriteFloat(std::string_view section, std::string_view key, double value, char decimalSeparator = '.');
  void EraseSection(std::string_view section);
  // Whether a key written here reads back as the same key: not empty after its blanks are dropped,
  // not a comment (";" first) and without an equals sign, which would end it early. Blanks at its
  // ends and line breaks are dropped alike when it is written and when it is looked up.
  static bool CanHoldKey(std::string_view key);
  void DeleteKey(std::string_view section, std::string_view key);

private:
  template <typename T>
  using FoldedMap = std::unordered_map<std::string, T, AsciiFoldedHash, AsciiFoldedEqual>;

  struct Line {
    std::string key;    // empty for a line that is not "key=value"
    std::string value;  // the value, or the whole line when key is empty
  };
  struct Section {
    std::string name;  // empty for lines before the first section
    std::vector<Line> lines;
    FoldedMap<std::size_t> keys;  // each key's first line
    bool erased = false;          // kept in place so the indices of later sections stay valid

    void AddLine(Line line);
    void ReindexKeys();
  };

  const Section* FindSection(std::string_view name) const;
  Section& SectionFor(std::string_view name);
  Section& AppendSection(std::string_view name);

  std::vector<Section> sections_;
  FoldedMap<std::size_t> sectionIndex_;  // named sections that are not erased
};

}  // namespace qlr
