/*
 * Fills a line's rectangle, then draws its text in a narrowed copy of that rectangle, so that the
 * focus frame can still follow the full line.
 */
#include "ui/win32/Win32ItemDrawing.h"

#include "ui/CellText.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32Peer.h"

namespace qlr::ui {

void DrawItemLine(Win32Backend& backend, const DRAWITEMSTRUCT& item, const std::string& text, ItemColours colours,
                  const Font& font, int indent, bool centred) {
  RECT rect = item.rcItem;
  FillRect(item.hDC, &rect, backend.SolidBrush(ColourOf(colours.face)));
  const std::string shown = ShownOnOneLine(text);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, ColourOf(colours.text));
  HGDIOBJ oldFont = SelectObject(item.hDC, backend.FontHandle(font));
  // With an indent of 10, a line from 0 to 100 gives its text the span 13 to 97; longer text ends
  // in an ellipsis.
  rect.left += indent + 3;
  rect.right -= 3;
  DrawTextA(item.hDC, shown.c_str(), static_cast<int>(shown.size()), &rect,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | (centred ? DT_CENTER : 0u));
  SelectObject(item.hDC, oldFont);
  if ((item.itemState & ODS_SELECTED) != 0) DrawFocusRect(item.hDC, &item.rcItem);
}

}  // namespace qlr::ui
