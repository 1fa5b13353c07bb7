#include "engine/DateTimeItems.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "base/FloatConversion.h"
#include "base/FormatDateTime.h"
#include "base/IntConversion.h"
#include "base/StrToDate.h"
#include "base/TextFunctions.h"
#include "engine/VarReference.h"

namespace qlr {
namespace {

constexpr std::size_t kDateOffsetLimit = 100;
constexpr std::size_t kTimeOffsetLimit = 10;
constexpr double kMinutesPerDay = 1440;

// A moment outside the calendar (an offset of millions of days) produces nothing.
std::optional<std::string> Formatted(std::string_view format, TDateTime value, const FormatSettings& settings) {
  if (!IsValidDateTime(value)) return std::nullopt;
  return FormatDateTime(format, value, settings);
}

// A time of day moved by an offset wraps at midnight both ways: 00:30 less 90 minutes is 23:00,
// not the 01:00 that a negative time would read as. Counted in whole milliseconds, as the time is
// formatted, so that 00:30 less 30 minutes is exactly midnight.
TDateTime WrappedTimeOfDay(TDateTime value) {
  std::int64_t ms = std::llround(value * static_cast<double>(kMSecsPerDay)) % kMSecsPerDay;
  if (ms < 0) ms += kMSecsPerDay;
  return static_cast<double>(ms) / static_cast<double>(kMSecsPerDay);
}

}  // namespace

std::optional<std::string> FormatDateItem(std::string_view argument, TDateTime now, const FormatSettings& settings,
                                          std::optional<std::string>& badBaseDate) {
  badBaseDate.reset();
  const TDateTime today = DateOf(now);
  const std::size_t firstComma = argument.find(',');
  if (firstComma == std::string_view::npos) return Formatted(argument, today, settings);

  const std::string_view format = argument.substr(0, firstComma);
  const std::string_view rest = argument.substr(firstComma + 1);
  const std::size_t secondComma = rest.find(',');
  auto days = TryStrToInt(Trim(Head(rest.substr(0, secondComma), kDateOffsetLimit)));
  if (!days) return std::nullopt;
  if (secondComma == std::string_view::npos) return Formatted(format, today + *days, settings);

  const std::string_view baseText = Head(rest.substr(secondComma + 1), kDateOffsetLimit);
  const int currentYear = DecodeDate(now).Year;
  auto base = TryStrToDate(baseText, settings, currentYear);
  if (!base) {
    badBaseDate.emplace(baseText);
    return std::nullopt;
  }
  return Formatted(format, *base + *days, settings);
}

std::optional<std::string> FormatTimeItem(std::string_view argument, TDateTime now, const FormatSettings& settings,
                                          bool withDate, const VarTable& vars) {
  TDateTime value = withDate ? now : TimeOf(now);
  const std::size_t comma = argument.find(',');
  std::string_view format = argument.substr(0, comma);
  if (comma != std::string_view::npos) {
    std::string_view offsetText = Trim(Head(argument.substr(comma + 1), kTimeOffsetLimit));
    if (StartsWithIgnoringAsciiCase(offsetText, "{VAR")) offsetText = GetVarValue(vars, offsetText);
    auto offset = TryStrToFloat(offsetText, settings.DecimalSeparator);
    if (!offset) return std::nullopt;
    value += withDate ? *offset : *offset / kMinutesPerDay;
    if (!withDate && IsValidDateTime(value)) value = WrappedTimeOfDay(value);
  }
  // A time alone with an empty pattern is the time in the long format, never a date of 1899.
  if (format.empty() && !withDate) format = "tt";
  return Formatted(format, value, settings);
}

std::string WeekNumText(TDateTime now) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.*d", 2, WeekOfTheYear(now));
  return buffer;
}

std::string DayNumText(TDateTime now) { return std::to_string(DayOfTheWeek(now)); }

}  // namespace qlr
