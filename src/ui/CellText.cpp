/*
 * Replaces byte for byte, so the length stays: CR LF becomes two spaces.
 */
#include "ui/CellText.h"

namespace qlr::ui {

std::string ShownOnOneLine(std::string_view text) {
  std::string shown(text);
  for (char& ch : shown) {
    if (ch == '\t' || ch == '\r' || ch == '\n') ch = ' ';
  }
  return shown;
}

}  // namespace qlr::ui
