/*
 * Reads a typed date by scanning two or three numbers and assigning them to day, month and year in
 * the order the short date pattern gives. TryStrToDate drives a DateScanner from left to right,
 * completes a missing or short year from currentYear, and requires the whole text to be used up.
 */
#include "base/StrToDate.h"

#include "base/ConvertError.h"

#include <string>

namespace qlr {
namespace {

enum class DateOrder { MDY, DMY, YMD };

// The first of d, m or y in the pattern decides the order.
DateOrder GetDateOrder(std::string_view format) {
  for (char c : format) {
    // Clearing this bit folds lower case to upper: 'd' (0x64) becomes 'D' (0x44). An 'E' counts as
    // a year.
    switch (c & 0xDF) {
      case 'E':
      case 'Y': return DateOrder::YMD;
      case 'M': return DateOrder::MDY;
      case 'D': return DateOrder::DMY;
      default: break;
    }
  }
  return DateOrder::MDY;
}

// Each reading step skips blanks first, so a failed Char, which may already have moved past
// blanks, does not disturb the next step.
class DateScanner {
public:
  explicit DateScanner(std::string_view text) : text_(text) {}

  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  bool Char(char c) {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  // Up to the value 1000 the digits are read; the count of digits tells a short year.
  bool Number(int& number, int& digits) {
    SkipBlanks();
    std::size_t start = pos_;
    int n = 0;
    // The loop stops once n reaches 1000, so "20245" reads as 2024 and leaves the "5" for the
    // caller to trip over.
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9' && n < 1000) {
      n = n * 10 + (text_[pos_] - '0');
      ++pos_;
    }
    if (pos_ == start) return false;
    number = n;
    digits = static_cast<int>(pos_ - start);
    return true;
  }
  bool AtEnd() const { return pos_ >= text_.size(); }

private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<TDateTime> TryStrToDate(std::string_view text, const FormatSettings& settings, int currentYear) {
  DateScanner scan(text);
  const DateOrder order = GetDateOrder(settings.ShortDateFormat);
  int n1 = 0, n2 = 0, n3 = 0, l1 = 0, l2 = 0, l3 = 0;
  if (!scan.Number(n1, l1) || !scan.Char(settings.DateSeparator) || !scan.Number(n2, l2)) return std::nullopt;
  int year = 0, month = 0, day = 0;
  if (scan.Char(settings.DateSeparator)) {
    if (!scan.Number(n3, l3)) return std::nullopt;
    int yearDigits = 0;
    switch (order) {
      case DateOrder::MDY: year = n3, yearDigits = l3, month = n1, day = n2; break;
      case DateOrder::DMY: year = n3, yearDigits = l3, month = n2, day = n1; break;
      case DateOrder::YMD: year = n1, yearDigits = l1, month = n2, day = n3; break;
    }
    // The digits typed decide, not the value: "0024" stays the year 24. With currentYear 2024 and
    // a window of 50, centuryBase is 1974 and the century 1900, so "74" becomes 1974, while "73"
    // gives 1973, lies before the base and moves to 2073.
    if (yearDigits <= 2) {
      int centuryBase = currentYear - settings.TwoDigitYearCenturyWindow;
      year += centuryBase / 100 * 100;
      if (settings.TwoDigitYearCenturyWindow > 0 && year < centuryBase) year += 100;
    }
  } else {
    year = currentYear;
    // Without a year, the year-first order reads month and then day, like month-first.
    if (order == DateOrder::DMY) day = n1, month = n2;
    else month = n1, day = n2;
  }
  scan.Char(settings.DateSeparator);  // a separator after the last number is allowed
  scan.SkipBlanks();
  if (!scan.AtEnd()) return std::nullopt;
  // Month and day have not been checked for range up to here; they are passed on as typed.
  return TryEncodeDate(year, month, day);
}

TDateTime StrToDate(std::string_view text, const FormatSettings& settings, int currentYear) {
  if (auto value = TryStrToDate(text, settings, currentYear)) return *value;
  throw ConvertError("'" + std::string(text) + "' is not a valid date");
}

}  // namespace qlr
