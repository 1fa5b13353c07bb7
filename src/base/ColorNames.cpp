/*
 * Converts between colour values and the texts that stand for them. Both directions search the one
 * table of names from its start: a value is looked up to find its name, a text to find its value.
 * What the table lacks travels as a number instead, written as hexadecimal digits and read through
 * TryStrToInt.
 */
#include "base/ColorNames.h"

#include <cstdio>

#include "base/AsciiCase.h"
#include "base/IntConversion.h"

namespace qlr {
namespace {

// The lowest byte is red, so clRed is 0x0000FF and clBlue 0xFF0000. The system colours skip
// 0x80000019, which is therefore written as "$80000019".
constexpr NamedColor kNamedColors[] = {
    {"clBlack", 0x000000},      {"clMaroon", 0x000080},     {"clGreen", 0x008000},
    {"clOlive", 0x008080},      {"clNavy", 0x800000},       {"clPurple", 0x800080},
    {"clTeal", 0x808000},       {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},        {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},      {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},      {"clMedGray", 0xA4A0A0},    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},  {"clScrollBar", 0x80000000}, {"clBackground", 0x80000001},
    {"clActiveCaption", 0x80000002}, {"clInactiveCaption", 0x80000003}, {"clMenu", 0x80000004},
    {"clWindow", 0x80000005},   {"clWindowFrame", 0x80000006}, {"clMenuText", 0x80000007},
    {"clWindowText", 0x80000008}, {"clCaptionText", 0x80000009}, {"clActiveBorder", 0x8000000A},
    {"clInactiveBorder", 0x8000000B}, {"clAppWorkSpace", 0x8000000C}, {"clHighlight", 0x8000000D},
    {"clHighlightText", 0x8000000E}, {"clBtnFace", 0x8000000F}, {"clBtnShadow", 0x80000010},
    {"clGrayText", 0x80000011}, {"clBtnText", 0x80000012},  {"clInactiveCaptionText", 0x80000013},
    {"clBtnHighlight", 0x80000014}, {"cl3DDkShadow", 0x80000015}, {"cl3DLight", 0x80000016},
    {"clInfoText", 0x80000017}, {"clInfoBk", 0x80000018},   {"clHotLight", 0x8000001A},
    {"clGradientActiveCaption", 0x8000001B}, {"clGradientInactiveCaption", 0x8000001C},
    {"clMenuHighlight", 0x8000001D}, {"clMenuBar", 0x8000001E},
};

}  // namespace

std::span<const NamedColor> NamedColors() { return kNamedColors; }

std::string ColorToString(std::int32_t color) {
  for (const NamedColor& named : kNamedColors) {
    // System colours have the top bit set and are negative as std::int32_t, so the table's
    // unsigned value is converted before the comparison.
    if (static_cast<std::int32_t>(named.value) == color) return named.name;
  }
  char text[16];
  std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(color));
  return text;
}

std::optional<std::int32_t> StringToColor(std::string_view text) {
  for (const NamedColor& named : kNamedColors) {
    // Names are tried before numbers, and case does not matter: "CLRED" gives 0x0000FF.
    if (SameTextAscii(named.name, text)) return static_cast<std::int32_t>(named.value);
  }
  return TryStrToInt(text);
}

}  // namespace qlr
