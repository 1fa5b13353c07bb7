#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <span>
#include <string_view>

namespace qlr {

// Colour texts as the settings files keep them: a colour's name ("clBlack", "clBtnFace") when it
// has one, else "$" and eight hexadecimal digits. Colours are 0x00BBGGRR values or 0x80000000
// plus a system colour index.
std::string ColorToString(std::int32_t color);
// A name (any case) or a number; nothing for a text that is not a colour.
std::optional<std::int32_t> StringToColor(std::string_view text);

struct NamedColor {
  const char* name;
  std::uint32_t value;
};
// Every colour that has a name, in order: the sixteen standard colours, four extended ones,
// clNone and clDefault, then the system colours.
std::span<const NamedColor> NamedColors();

}  // namespace qlr
