#pragma once
#include <string>
#include <string_view>

namespace qlr {

class Engine;

// Expands variable and date-time items in a function's argument. A value from outside the user's
// control goes in as it stands, after every other item was expanded, so items it seems to hold
// never run; outsideTextIn, when given, tells whether one went in.
std::string ReplaceVars(Engine& engine, std::string_view text, bool* outsideTextIn = nullptr);

}  // namespace qlr
