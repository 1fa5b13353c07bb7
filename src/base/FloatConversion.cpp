/*
 * Converts between doubles and their texts with a decimal separator chosen by the caller. Reading
 * checks the syntax by hand while it builds a copy with a plain point, then leaves the arithmetic
 * to std::from_chars. Writing lets snprintf round to a fixed number of digits, then lays those
 * digits out in fixed or exponent notation.
 */
#include "base/FloatConversion.h"

#include "base/ConvertError.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qlr {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr int kPrecision = 15;

}  // namespace

std::optional<double> TryStrToFloat(std::string_view text, char decimalSeparator) {
  if (auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;

  // Rebuild the number in the form std::from_chars reads, whatever the separator was.
  std::string plain;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    // A plus sign is dropped because std::from_chars does not accept one in front of the number.
    if (text[i] == '-') plain += '-';
    ++i;
  }
  int digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    plain += text[i++];
    ++digits;
  }
  if (i < text.size() && text[i] == decimalSeparator) {
    ++i;
    plain += '.';
    while (i < text.size() && IsDigit(text[i])) {
      plain += text[i++];
      ++digits;
    }
  }
  // Digits on both sides of the separator count together, so ".5" and "5." pass while "." or a
  // lone sign does not.
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    plain += 'e';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    int exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) {
      plain += text[i++];
      ++exponentDigits;
    }
    if (exponentDigits == 0) return std::nullopt;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  // Anything left over, such as a second separator or a unit, rejects the whole text.
  if (i != text.size()) return std::nullopt;

  double value = 0;
  const char* begin = plain.data();
  auto [end, error] = std::from_chars(begin, begin + plain.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Tiny values underflow to zero; huge ones do not fit.
    if (plain.find("e-") != std::string::npos) return plain[0] == '-' ? -0.0 : 0.0;
    // On a range error std::from_chars leaves value untouched, so the sign of the exponent tells
    // the cases apart: "1e-400" gives zero, "1e400" gives nothing.
    return std::nullopt;
  }
  if (error != std::errc() || end != begin + plain.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

double StrToFloat(std::string_view text, char decimalSeparator) {
  if (auto value = TryStrToFloat(text, decimalSeparator)) return *value;
  throw ConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

std::string FloatToStr(double value, char decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";

  // 15 significant digits, correctly rounded, as d.dddddddddddddde<exp>.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", kPrecision - 1, std::fabs(value));
  std::string mantissa;
  const char* p = buffer;
  for (; *p && *p != 'e'; ++p) {
    if (IsDigit(*p)) mantissa += *p;
  }
  // For 2.5 the buffer holds 2.50000000000000e+00, so the digits trim to "25" and exponent is 1,
  // meaning 0.25 * 10^1.
  int exponent = std::atoi(*p == 'e' ? p + 1 : p) + 1;  // value = 0.mantissa * 10^exponent
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

  std::string result = value < 0 ? "-" : "";
  const int count = static_cast<int>(mantissa.size());
  // The choice is made on the rounded digits: 999999999999999.9 rounds up to exponent 16 and comes
  // out as "1E15". At the lower end 0.0001 has exponent -3 and stays fixed.
  if (exponent > kPrecision || exponent < -3) {
    result += mantissa[0];
    if (count > 1) {
      result += decimalSeparator;
      result.append(mantissa, 1, std::string::npos);
    }
    result += 'E';
    result += std::to_string(exponent - 1);
    return result;
  }
  if (exponent <= 0) {
    result += '0';
    result += decimalSeparator;
    result.append(static_cast<std::size_t>(-exponent), '0');
    result += mantissa;
    return result;
  }
  // A whole number gets back the zeros trimmed from its digits: 1200 has "12" and exponent 4, so
  // two are added.
  if (count <= exponent) {
    result += mantissa;
    result.append(static_cast<std::size_t>(exponent - count), '0');
  } else {
    result.append(mantissa, 0, static_cast<std::size_t>(exponent));
    result += decimalSeparator;
    result.append(mantissa, static_cast<std::size_t>(exponent), std::string::npos);
  }
  return result;
}

}  // namespace qlr
