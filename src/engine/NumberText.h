#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qlr {

class Engine;

// Numbers in the language are texts, read and written with the program's decimal separator.
std::optional<double> ReadNumber(const Engine& engine, std::string_view text);
// The number, or 0 for a text that is not one.
double ValidateFloat(const Engine& engine, std::string_view text);
std::string NumberText(const Engine& engine, double value);

}  // namespace qlr
