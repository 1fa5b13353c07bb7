/*
 * Measures text by having DrawText work out its rectangle without drawing, on a device context
 * made at first use and reused until Release.
 */
#include "ui/win32/Win32TextMeasure.h"

#include <string>

namespace qlr::ui {

Size Win32TextMeasure::Measure(HFONT font, std::string_view text, int maxWidth) {
  if (dc_ == nullptr) {
    dc_ = CreateCompatibleDC(nullptr);
    if (dc_ == nullptr) return {};
    originalFont_ = GetCurrentObject(dc_, OBJ_FONT);
    selected_ = nullptr;
  }
  if (font != selected_) {
    SelectObject(dc_, font);
    selected_ = font;
  }
  RECT rect{0, 0, maxWidth > 0 ? maxWidth : 32767, 0};
  UINT flags = DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS;
  if (maxWidth > 0) flags |= DT_WORDBREAK;
  // Empty text is measured as one space, so it still has the height of a line.
  const std::string copy(text.empty() ? std::string_view(" ") : text);
  DrawTextA(dc_, copy.c_str(), static_cast<int>(copy.size()), &rect, flags);
  return Size{rect.right - rect.left, rect.bottom - rect.top};
}

void Win32TextMeasure::Release() {
  if (dc_ == nullptr) return;
  SelectObject(dc_, originalFont_);
  DeleteDC(dc_);
  dc_ = nullptr;
  selected_ = nullptr;
}

}  // namespace qlr::ui
