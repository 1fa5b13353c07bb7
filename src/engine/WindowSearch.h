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

// Whether a title holds part (byte-wise, case kept). An empty part is in no title: a reference of
// a bare "*", or of an empty variable before it, must not pick whatever window comes first.
bool TitleContains(std::string_view title, std::string_view part);

// The first top-level window, in the system's order, whose title contains part; 0 when none does
// (always for an empty part). Windows without a title never match.
WindowHandle FindWindowByTitlePart(Desktop& desktop, std::string_view part);

// A window reference, already expanded: ending in "*" it is a partial title, otherwise a whole
// title found by the system's own comparison (which ignores case).
bool IsPartialTitle(std::string_view reference);
WindowHandle FindReferencedWindow(Desktop& desktop, std::string_view reference);

}  // namespace qlr
