/*
 * Fills a FormatSettings from the Windows locale data, for the user's or the system's default
 * locale. Both public calls go through ReadFormatSettings, which asks a LocaleReader for each
 * setting and hands it a fallback.
 */
#include "platform/win32/Win32Locale.h"

#include <windows.h>

namespace qlr {
namespace {

// The settings of one locale, each with the fallback used when the system has none.
class LocaleReader {
public:
  explicit LocaleReader(LCID locale) : locale_(locale) {}

  std::string Text(LCTYPE type, const std::string& fallback) const {
    char buffer[256];
    const int length = ::GetLocaleInfoA(locale_, type, buffer, sizeof buffer);
    // The length counts the terminating null: 0 is a failure and 1 an empty setting, and both give
    // the fallback. "dd/MM/yy" reports 9, and 8 characters are kept.
    if (length <= 1) return fallback;
    return std::string(buffer, static_cast<std::size_t>(length - 1));
  }
  // Only the first character counts, so a separator of ". " becomes '.'.
  char Char(LCTYPE type, char fallback) const {
    const std::string text = Text(type, std::string(1, fallback));
    return text.empty() ? fallback : text[0];
  }
  // A setting that cannot be read counts as "0" and so as false.
  bool Flag(LCTYPE type) const { return Text(type, "0") != "0"; }

private:
  LCID locale_;
};

FormatSettings ReadFormatSettings(LCID locale) {
  const LocaleReader read(locale);
  FormatSettings s;
  s.DecimalSeparator = read.Char(LOCALE_SDECIMAL, s.DecimalSeparator);
  s.DateSeparator = read.Char(LOCALE_SDATE, s.DateSeparator);
  s.TimeSeparator = read.Char(LOCALE_STIME, s.TimeSeparator);
  s.ShortDateFormat = read.Text(LOCALE_SSHORTDATE, s.ShortDateFormat);
  s.LongDateFormat = read.Text(LOCALE_SLONGDATE, s.LongDateFormat);
  s.TimeAMString = read.Text(LOCALE_S1159, "am");
  s.TimePMString = read.Text(LOCALE_S2359, "pm");
  // LOCALE_ITIME is "1" for a 24-hour clock, so the negated flag is true for a 12-hour one.
  TimeFormats times =
      BuildTimeFormats(read.Flag(LOCALE_ITLZERO), !read.Flag(LOCALE_ITIME), read.Flag(LOCALE_ITIMEMARKPOSN));
  s.ShortTimeFormat = times.ShortTimeFormat;
  s.LongTimeFormat = times.LongTimeFormat;
  for (int month = 0; month < 12; ++month) {
    // The twelve month constants are consecutive, so month 0 reads January and month 11 December.
    s.ShortMonthNames[month] = read.Text(LOCALE_SABBREVMONTHNAME1 + month, s.ShortMonthNames[month]);
    s.LongMonthNames[month] = read.Text(LOCALE_SMONTHNAME1 + month, s.LongMonthNames[month]);
  }
  // The system counts days from Monday; the names here begin with Sunday.
  for (int day = 0; day < 7; ++day) {
    // Sunday, day 0, gives 6, the seventh system name; Monday, day 1, gives 0.
    const int fromMonday = (day + 6) % 7;
    s.ShortDayNames[day] = read.Text(LOCALE_SABBREVDAYNAME1 + fromMonday, s.ShortDayNames[day]);
    s.LongDayNames[day] = read.Text(LOCALE_SDAYNAME1 + fromMonday, s.LongDayNames[day]);
  }
  return s;
}

}  // namespace

FormatSettings Win32Locale::GetUserFormatSettings() { return ReadFormatSettings(LOCALE_USER_DEFAULT); }

// The calling thread's locale is also switched to the system default and stays so after the call.
FormatSettings Win32Locale::GetSystemFormatSettings() {
  ::SetThreadLocale(LOCALE_SYSTEM_DEFAULT);
  return ReadFormatSettings(LOCALE_SYSTEM_DEFAULT);
}

}  // namespace qlr
