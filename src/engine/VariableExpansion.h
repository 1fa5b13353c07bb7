#pragma once
#include <string>
#include <string_view>

namespace qlr {

class Engine;

// Expands variable and date-time items in a function's argument.
std::string ReplaceVars(Engine& engine, std::string_view text);

}  // namespace qlr
