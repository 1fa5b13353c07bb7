#pragma once
#include <windows.h>

#include <string>

#include "ui/Font.h"
#include "ui/ItemColours.h"

namespace qlr::ui {

class Win32Backend;

// Paints one line of an owner-drawn list or combo: its face, then its text in its colour, on one
// line, `indent` pixels in (or centred); a selected line gets a focus frame so that its own colours
// stay seen.
void DrawItemLine(Win32Backend& backend, const DRAWITEMSTRUCT& item, const std::string& text, ItemColours colours,
                  const Font& font, int indent, bool centred = false);

}  // namespace qlr::ui
