/*
 * Formats a date-time by walking a pattern of letters, where the length of a run of one letter
 * selects the form of the field. A formatter object lives for one call and collects the output;
 * patterns named by the settings are expanded by calling Append again on the same object. The date
 * and time fields are decoded on first use and then shared by all levels. What is remembered about
 * the hour, for telling minutes from months and for the 12-hour clock, belongs to one level of
 * Append only.
 */
#include "base/FormatDateTime.h"

#include <cstdio>

namespace qlr {
namespace {

// Only the text is folded, so prefix must be given in upper case. The position must not lie beyond
// the end of the text, or the unsigned subtraction wraps around.
bool StartsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view prefix) {
  if (text.size() - at < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char a = text[at + i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
    if (a != prefix[i]) return false;
  }
  return true;
}

class DateTimeFormatter {
public:
  DateTimeFormatter(TDateTime value, const FormatSettings& settings) : value_(value), settings_(settings) {}

  void Append(std::string_view format) {
    // Locale formats may refer to each other ("c" holds the short date); one level of nesting only.
    if (depth_ >= 2) return;
    // The caller's pattern runs at depth 1 and a settings pattern at depth 2. Without the limit, a
    // short date format that itself contained "ddddd" would call itself without end.
    ++depth_;
    char lastToken = ' ';
    bool use12HourClock = false;
    std::size_t i = 0;
    while (i < format.size()) {
      const char starter = format[i++];
      char token = starter;
      if (token >= 'a' && token <= 'z') token = static_cast<char>(token - 32);
      if (token >= 'A' && token <= 'Z') {
        // An M whose preceding letter token was an hour means minutes. In "hh:mm" the colon leaves
        // lastToken alone, so mm gives minutes; lastToken then becomes N, and a further mm would
        // be the month.
        if (token == 'M' && lastToken == 'H') token = 'N';
        lastToken = token;
      }
      // Moves i behind the run and returns its length. It compares with the letter as written, so
      // "Mm" is two runs of one.
      auto count = [&] {
        std::size_t begin = i - 1;
        while (i < format.size() && format[i] == starter) ++i;
        return static_cast<int>(i - begin);
      };
      switch (token) {
        case 'Y': {
          int n = count();
          // For 2024, "y" and "yy" give "24", and longer runs give "2024".
          AppendNumber(n <= 2 ? Date().Year % 100 : Date().Year, n <= 2 ? 2 : 4);
          break;
        }
        case 'G':
        case 'E':
          count();  // eras exist only in calendars we never use
          break;
        case 'M': {
          int n = count();
          if (n <= 2) AppendNumber(Date().Month, n);
          else if (Date().Month == 0) break;  // before the first year: no month to name
          else if (n == 3) out_ += settings_.ShortMonthNames[Date().Month - 1];
          else out_ += settings_.LongMonthNames[Date().Month - 1];
          break;
        }
        case 'D': {
          int n = count();
          if (n <= 2) AppendNumber(Date().Day, n);
          else if (n == 3) out_ += settings_.ShortDayNames[DayOfWeek(value_) - 1];
          else if (n == 4) out_ += settings_.LongDayNames[DayOfWeek(value_) - 1];
          else if (n == 5) Append(settings_.ShortDateFormat);
          else Append(settings_.LongDateFormat);
          break;
        }
        case 'H': {
          int n = count();
          // The marker usually stands after the hour, so the pattern is searched ahead before the
          // hour is written. Once set, the 12-hour clock holds for later hours at this level: 0
          // becomes 12 and 13 becomes 1.
          if (AmPmFollows(format, i)) use12HourClock = true;
          int hour = Time().Hour;
          if (use12HourClock) {
            if (hour == 0) hour = 12;
            else if (hour > 12) hour -= 12;
          }
          AppendNumber(hour, n > 2 ? 2 : n);
          break;
        }
        case 'N': {
          int n = count();
          AppendNumber(Time().Min, n > 2 ? 2 : n);
          break;
        }
        case 'S': {
          int n = count();
          AppendNumber(Time().Sec, n > 2 ? 2 : n);
          break;
        }
        case 'T': {
          int n = count();
          Append(n == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat);
          break;
        }
        case 'Z': {
          int n = count();
          AppendNumber(Time().MSec, n > 3 ? 3 : n);
          break;
        }
        case 'A': {
          const std::size_t at = i - 1;
          const bool afternoon = Time().Hour >= 12;
          if (StartsWithIgnoringCase(format, at, "AM/PM")) {
            // Offset 3 of "am/pm" is where "pm" begins, so the marker's own letters are copied.
            out_ += format.substr(afternoon ? at + 3 : at, 2);  // in the letter case written
            i = at + 5;
            use12HourClock = true;
          } else if (StartsWithIgnoringCase(format, at, "A/P")) {
            out_ += format.substr(afternoon ? at + 2 : at, 1);
            i = at + 3;
            use12HourClock = true;
          } else if (StartsWithIgnoringCase(format, at, "AMPM")) {
            out_ += afternoon ? settings_.TimePMString : settings_.TimeAMString;
            i = at + 4;
            use12HourClock = true;
          } else if (StartsWithIgnoringCase(format, at, "AAAA")) {
            out_ += settings_.LongDayNames[DayOfWeek(value_) - 1];
            i = at + 4;
          } else if (StartsWithIgnoringCase(format, at, "AAA")) {
            out_ += settings_.ShortDayNames[DayOfWeek(value_) - 1];
            i = at + 3;
          } else {
            out_ += starter;
          }
          break;
        }
        case 'C': {
          count();
          Append(settings_.ShortDateFormat);
          TimeParts time = Time();
          // Midnight prints the date alone, and milliseconds by themselves do not bring the time
          // in.
          if (time.Hour != 0 || time.Min != 0 || time.Sec != 0) {
            out_ += ' ';
            Append(settings_.LongTimeFormat);
          }
          break;
        }
        case '/':
          if (settings_.DateSeparator != '\0') out_ += settings_.DateSeparator;
          break;
        case ':':
          if (settings_.TimeSeparator != '\0') out_ += settings_.TimeSeparator;
          break;
        case '\'':
        case '"': {
          std::size_t close = format.find(starter, i);
          // A quote without a partner takes the rest of the pattern literally.
          if (close == std::string_view::npos) close = format.size();
          out_ += format.substr(i, close - i);
          i = close < format.size() ? close + 1 : close;
          break;
        }
        default:
          out_ += starter;
      }
    }
    --depth_;
  }

  std::string Result() && { return std::move(out_); }

private:
  // An am/pm marker later in the pattern, outside quotes and before the next hour, makes the hour
  // count on the 12-hour clock.
  static bool AmPmFollows(std::string_view format, std::size_t from) {
    bool betweenQuotes = false;
    for (std::size_t p = from; p < format.size(); ++p) {
      char c = format[p];
      if ((c == 'A' || c == 'a') && !betweenQuotes) {
        // The first A outside quotes settles the answer, even when it turns out to be no marker.
        return StartsWithIgnoringCase(format, p, "AM/PM") || StartsWithIgnoringCase(format, p, "A/P") ||
               StartsWithIgnoringCase(format, p, "AMPM");
      }
      if (c == 'H' || c == 'h') return false;
      if (c == '\'' || c == '"') betweenQuotes = !betweenQuotes;
    }
    return false;
  }

  void AppendNumber(int number, int digits) {
    char buffer[16];
    // The precision is a minimum: 5 with two digits gives "05", while 12 with one digit is still
    // "12".
    std::snprintf(buffer, sizeof buffer, "%.*d", digits, number);
    out_ += buffer;
  }

  const DateParts& Date() {
    if (!date_) date_ = DecodeDate(value_);
    return *date_;
  }
  const TimeParts& Time() {
    if (!time_) time_ = DecodeTime(value_);
    return *time_;
  }

  TDateTime value_;
  // Held by reference, so the settings must outlive the formatter.
  const FormatSettings& settings_;
  std::optional<DateParts> date_;
  std::optional<TimeParts> time_;
  std::string out_;
  int depth_ = 0;
};

}  // namespace

std::string FormatDateTime(std::string_view format, TDateTime value, const FormatSettings& settings) {
  DateTimeFormatter formatter(value, settings);
  // An empty pattern means "C": the short date, with the time unless it is midnight.
  formatter.Append(format.empty() ? std::string_view("C") : format);
  return std::move(formatter).Result();
}

}  // namespace qlr
