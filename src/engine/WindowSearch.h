#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/WindowHandle.h"

namespace qlr {

class Desktop;

// A function argument with its alternative: the alternative is everything after the last "|",
// typed instead of stopping when what the function waits for or looks for is missing.
struct WithAlternative {
  std::string_view rest;
  std::optional<std::string_view> alternative;
};
WithAlternative SplitAlternative(std::string_view argument);

// A window's title as the window functions read it: a 255-byte buffer, so at most 254 characters.
std::string ReadWindowTitle(Desktop& desktop, WindowHandle window);

// The first top-level window, in the system's order, whose title contains part (byte-wise, case
// kept); 0 when none does. Windows without a title never match.
WindowHandle FindWindowByTitlePart(Desktop& desktop, std::string_view part);

// A window reference, already expanded: ending in "*" it is a partial title, otherwise a whole
// title found by the system's own comparison (which ignores case).
bool IsPartialTitle(std::string_view reference);
WindowHandle FindReferencedWindow(Desktop& desktop, std::string_view reference);

}  // namespace qlr
