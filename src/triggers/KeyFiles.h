#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "triggers/KeyCombo.h"
#include "triggers/ShortcutKeyTable.h"

namespace qlr {

inline constexpr char kKeyFileName[] = "KeyFile.dat";
inline constexpr char kExcludeFileName[] = "ExKeyFile.dat";
inline constexpr char kDefaultExcludeFileName[] = "DefaultExKeyFile.dat";

// One line of the key file: "g,i:value".
struct KeyFileLine {
  FunctionId function;
  std::int32_t value = 0;
  bool operator==(const KeyFileLine&) const = default;
};

// The lines that parse; the others are skipped. Every field is read whole, so button numbers of
// four digits and more keep their keys.
std::vector<KeyFileLine> ParseKeyFile(std::string_view text);
std::optional<KeyFileLine> ParseKeyFileLine(std::string_view line);
std::string WriteKeyFile(const std::vector<KeyFileLine>& lines);

// The exclude-list files: "text=value,flag" lines. A line without a comma is the user's (flag "1"),
// a value already listed is skipped, and "None" with a value other than 0 takes the value's text form.
std::vector<ExcludedKey> ParseExcludeFile(std::string_view text);
// Every row with a key text.
std::string WriteExcludeFile(const std::vector<ExcludedKey>& rows);

}  // namespace qlr
