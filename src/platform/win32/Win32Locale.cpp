#include "platform/win32/Win32Locale.h"

#include <windows.h>

namespace qlr {
namespace {

std::string LocaleText(LCTYPE type, const std::string& fallback) {
  char buffer[256];
  const int length = ::GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, type, buffer, sizeof buffer);
  if (length <= 1) return fallback;
  return std::string(buffer, static_cast<std::size_t>(length - 1));
}

char LocaleChar(LCTYPE type, char fallback) {
  const std::string text = LocaleText(type, std::string(1, fallback));
  return text.empty() ? fallback : text[0];
}

bool LocaleFlag(LCTYPE type) { return LocaleText(type, "0") != "0"; }

}  // namespace

FormatSettings Win32Locale::GetSystemFormatSettings() {
  ::SetThreadLocale(LOCALE_SYSTEM_DEFAULT);
  FormatSettings s;
  s.DecimalSeparator = LocaleChar(LOCALE_SDECIMAL, s.DecimalSeparator);
  s.DateSeparator = LocaleChar(LOCALE_SDATE, s.DateSeparator);
  s.TimeSeparator = LocaleChar(LOCALE_STIME, s.TimeSeparator);
  s.ShortDateFormat = LocaleText(LOCALE_SSHORTDATE, s.ShortDateFormat);
  s.LongDateFormat = LocaleText(LOCALE_SLONGDATE, s.LongDateFormat);
  s.TimeAMString = LocaleText(LOCALE_S1159, "am");
  s.TimePMString = LocaleText(LOCALE_S2359, "pm");
  TimeFormats times =
      BuildTimeFormats(LocaleFlag(LOCALE_ITLZERO), !LocaleFlag(LOCALE_ITIME), LocaleFlag(LOCALE_ITIMEMARKPOSN));
  s.ShortTimeFormat = times.ShortTimeFormat;
  s.LongTimeFormat = times.LongTimeFormat;
  for (int month = 0; month < 12; ++month) {
    s.ShortMonthNames[month] = LocaleText(LOCALE_SABBREVMONTHNAME1 + month, s.ShortMonthNames[month]);
    s.LongMonthNames[month] = LocaleText(LOCALE_SMONTHNAME1 + month, s.LongMonthNames[month]);
  }
  // The system counts days from Monday; the names here begin with Sunday.
  for (int day = 0; day < 7; ++day) {
    const int fromMonday = (day + 6) % 7;
    s.ShortDayNames[day] = LocaleText(LOCALE_SABBREVDAYNAME1 + fromMonday, s.ShortDayNames[day]);
    s.LongDayNames[day] = LocaleText(LOCALE_SDAYNAME1 + fromMonday, s.LongDayNames[day]);
  }
  return s;
}

}  // namespace qlr
