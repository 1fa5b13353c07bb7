#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qlr {

// A shortcut key as one integer: modifier bits * 256 + virtual-key code; 0 is no key. The bits
// are the ones the system's hot-key registration takes.
inline constexpr std::int32_t kModAlt = 1;
inline constexpr std::int32_t kModControl = 2;
inline constexpr std::int32_t kModShift = 4;
inline constexpr std::int32_t kModWin = 8;

inline constexpr std::int32_t KeyModifiers(std::int32_t value) { return value / 256; }
inline constexpr std::int32_t KeyCode(std::int32_t value) { return value % 256; }
inline constexpr std::int32_t MakeKeyValue(std::int32_t modifiers, std::int32_t code) { return modifiers * 256 + code; }

// The key part of the text form: "F1".."F12" for the function keys, else the code's character.
std::string VKToKeyName(std::int32_t code);
// The reverse: one character gives its code, "F" and a number gives that function key; 0 else.
std::int32_t KeyNameToVK(std::string_view name);
// "None", or the set modifiers as <ALT><CTRL><SHIFT><WIN> in that order followed by the key name.
std::string PrintKeyCombo(std::int32_t value);

// A value the shortcut-key window can give a function: none; A..Z, 0..9 or F1..F12 with Alt,
// Control or Windows (and Shift beside them); or F1..F12 alone. A plain letter would take the
// user's ordinary typing.
bool IsSettableKey(std::int32_t value);

// What a key belongs to: group 0 holds the seven system functions; in a real group, index 0 is
// the key that shows the group and index i the key of button i.
struct FunctionId {
  std::int32_t group = 0;
  std::int32_t index = 0;
  bool operator==(const FunctionId&) const = default;
};

inline constexpr int kSystemFunctionCount = 7;

// "g,i".
std::string FunctionIdText(FunctionId id);
// Reads "g,i" whole; nothing when either part is not an integer or the comma is missing.
std::optional<FunctionId> ParseFunctionId(std::string_view text);

}  // namespace qlr
