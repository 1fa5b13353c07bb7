#pragma once
#include <windows.h>

#include <string_view>

#include "platform/Geometry.h"

namespace qlr::ui {

// Measures text on one memory device context kept for the life of the backend. The font last used
// stays selected, so measuring many texts in one font does not select it again each time: some
// systems look up their font settings on every selection.
class Win32TextMeasure {
public:
  Win32TextMeasure() = default;
  ~Win32TextMeasure() { Release(); }
  Win32TextMeasure(const Win32TextMeasure&) = delete;
  Win32TextMeasure& operator=(const Win32TextMeasure&) = delete;

  // The size DrawText gives the text in that font; maxWidth > 0 breaks it into lines that wide.
  Size Measure(HFONT font, std::string_view text, int maxWidth);
  // Lets go of the device context, putting its own font back: a font selected into it cannot be
  // deleted. The next Measure makes a new one.
  void Release();

private:
  HDC dc_ = nullptr;
  HGDIOBJ originalFont_ = nullptr;
  HFONT selected_ = nullptr;
};

}  // namespace qlr::ui
