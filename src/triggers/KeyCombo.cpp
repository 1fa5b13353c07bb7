/*
 * Turns key values and function ids into text and back, and decides which values may be assigned.
 * Values are split with KeyModifiers and KeyCode, so the low byte names the key and the rest holds
 * the modifiers. The functions keep no state and can be called in any order.
 */
#include "triggers/KeyCombo.h"

#include "base/IntConversion.h"

namespace qlr {

namespace {
constexpr std::int32_t kF1 = 112;
constexpr std::int32_t kF12 = 123;
}  // namespace

std::string VKToKeyName(std::int32_t code) {
  // Subtracting 111 numbers the keys from 1: code 116 gives F5.
  if (code >= kF1 && code <= kF12) return "F" + std::to_string(code - (kF1 - 1));
  return std::string(1, static_cast<char>(code));
}

std::int32_t KeyNameToVK(std::string_view name) {
  if (name.size() == 1) return static_cast<unsigned char>(name[0]);
  if (!name.empty() && name[0] == 'F') {
    // A lone F was taken above as the letter; at most two digits are read, so F12 gives 111 + 12 =
    // 123.
    const std::optional<std::int32_t> number = TryStrToInt(name.substr(1, 2));
    return number ? (kF1 - 1) + *number : 0;
  }
  return 0;
}

std::string PrintKeyCombo(std::int32_t value) {
  if (value == 0) return "None";
  // 833 is 3 * 256 + 65, so it prints Alt and Control before the A.
  const std::int32_t modifiers = KeyModifiers(value);
  std::string text;
  if (modifiers & kModAlt) text += "<ALT>";
  if (modifiers & kModControl) text += "<CTRL>";
  if (modifiers & kModShift) text += "<SHIFT>";
  if (modifiers & kModWin) text += "<WIN>";
  return text + VKToKeyName(KeyCode(value));
}

bool IsSettableKey(std::int32_t value) {
  if (value == 0) return true;
  if (value < 0) return false;
  const std::int32_t modifiers = KeyModifiers(value);
  const std::int32_t code = KeyCode(value);
  if (modifiers > (kModAlt | kModControl | kModShift | kModWin)) return false;
  // Shift alone does not count as held, so Shift with F5, 4 * 256 + 116 = 1140, is refused while
  // plain F5 passes.
  const bool held = (modifiers & (kModAlt | kModControl | kModWin)) != 0;
  if (code >= kF1 && code <= kF12) return held || modifiers == 0;
  const bool letterOrDigit = (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
  return letterOrDigit && held;
}

std::string FunctionIdText(FunctionId id) { return std::to_string(id.group) + "," + std::to_string(id.index); }

std::optional<FunctionId> ParseFunctionId(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<std::int32_t> group = TryStrToInt(text.substr(0, comma));
  const std::optional<std::int32_t> index = TryStrToInt(text.substr(comma + 1));
  if (!group || !index) return std::nullopt;
  return FunctionId{*group, *index};
}

}  // namespace qlr
