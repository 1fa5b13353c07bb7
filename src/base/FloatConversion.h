#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qlr {

// Numbers in texts, read and written the way the command language and the stored files have
// always done it.

// Blanks around the number are allowed; then an optional sign, digits with at most one
// decimalSeparator (at least one digit in all) and an optional exponent ("E" or "e", a sign,
// digits). Values too large for a double do not convert.
std::optional<double> TryStrToFloat(std::string_view text, char decimalSeparator = '.');
// As TryStrToFloat; a text that does not convert throws ConvertError.
double StrToFloat(std::string_view text, char decimalSeparator = '.');

// The shortest general form with up to 15 significant digits: fixed notation while the value has
// at most 15 digits before the separator and is at least 0.0001, else "1.5E20" / "1E-5".
// 10/4 gives "2.5", 6/2 gives "3". Not-a-number and infinities give "NAN", "INF", "-INF".
std::string FloatToStr(double value, char decimalSeparator = '.');

}  // namespace qlr
