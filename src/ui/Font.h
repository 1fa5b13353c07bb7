#pragma once
#include <cstdint>
#include <string>

namespace qlr::ui {

// Colours are platform colour values: 0x00BBGGRR, or 0x80000000 + a system colour index.
using Color = std::int32_t;
inline constexpr Color clWindowText = static_cast<Color>(0x80000008u);
inline constexpr Color clBtnFace = static_cast<Color>(0x8000000Fu);
inline constexpr Color clWindow = static_cast<Color>(0x80000005u);
inline constexpr Color clBlack = 0x000000;

struct Font {
  std::string name = "Segoe UI";
  int size = 9;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  Color color = clWindowText;
  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace qlr::ui
