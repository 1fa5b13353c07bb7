/*
 * Finds windows by title and splits an argument from its alternative; a reference ending in "*"
 * goes through the window enumeration, any other to the system's lookup.
 */
#include "engine/WindowSearch.h"

#include "platform/Desktop.h"

namespace qlr {

namespace {
constexpr std::size_t kTitleLimit = 254;
}

WithAlternative SplitAlternative(std::string_view argument) {
  // Searching from the right keeps earlier bars in the rest: "a|b|c" gives "a|b" and "c".
  const std::size_t bar = argument.rfind('|');
  if (bar == std::string_view::npos) return {argument, std::nullopt};
  return {argument.substr(0, bar), argument.substr(bar + 1)};
}

std::string ReadWindowTitle(Desktop& desktop, WindowHandle window) {
  std::string title = desktop.GetWindowTextA(window);
  if (title.size() > kTitleLimit) title.resize(kTitleLimit);
  return title;
}

bool TitleContains(std::string_view title, std::string_view part) {
  return !part.empty() && title.find(part) != std::string_view::npos;
}

WindowHandle FindWindowByTitlePart(Desktop& desktop, std::string_view part) {
  if (part.empty()) return 0;
  for (const WindowHandle window : desktop.EnumWindows()) {
    // The title is already cut here, so a part reaching past character 254 does not match.
    if (TitleContains(ReadWindowTitle(desktop, window), part)) return window;
  }
  return 0;
}

bool IsPartialTitle(std::string_view reference) { return !reference.empty() && reference.back() == '*'; }

WindowHandle FindReferencedWindow(Desktop& desktop, std::string_view reference) {
  if (IsPartialTitle(reference)) return FindWindowByTitlePart(desktop, reference.substr(0, reference.size() - 1));
  // The lookup takes a C string, and a view need not end in a null character.
  const std::string title(reference);
  return desktop.FindWindowA(nullptr, title.c_str());
}

}  // namespace qlr
