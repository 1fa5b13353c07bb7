/*
 * Turns controls, or parts of them, into the screen points that tests click, and text into values
 * of one line. ControlCentre and LinePoint fetch a rectangle in client coordinates and leave the
 * mapping to ScreenCentre.
 */
#include "GalleryWindow.h"

#include <cstdint>

#include "ui/Control.h"

HWND WindowOf(const qlr::ui::Control& control) {
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(control.Handle()));
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char ch : text) {
    if (ch == '\\') out += "\\\\";
    else if (ch == '\r') out += "\\r";
    else if (ch == '\n') out += "\\n";
    else out += ch;
  }
  return out;
}

std::string ScreenCentre(HWND window, RECT rect) {
  // A RECT has the layout of two POINTs, so both corners are mapped in one call.
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return std::to_string((rect.left + rect.right) / 2) + "," + std::to_string((rect.top + rect.bottom) / 2);
}

std::string ControlCentre(const qlr::ui::Control& control) {
  RECT client{};
  GetClientRect(WindowOf(control), &client);
  return ScreenCentre(WindowOf(control), client);
}

std::string LinePoint(const qlr::ui::Control& list, int index, bool boxOnly) {
  RECT rect{};
  SendMessageA(WindowOf(list), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
  // The box is taken as a square as high as the line: 18 high puts the point 9 from the left.
  if (boxOnly) rect.right = rect.left + (rect.bottom - rect.top);
  return ScreenCentre(WindowOf(list), rect);
}
