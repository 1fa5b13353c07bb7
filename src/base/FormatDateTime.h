#pragma once
#include "base/DateTime.h"
#include "base/FormatSettings.h"

#include <string>
#include <string_view>

namespace qlr {

// Formats a date-time with a pattern of specifier letters (either case, a run of one letter being
// one specifier): d dd ddd dddd ddddd dddddd, aaa aaaa, m mm mmm mmmm (minutes right after an
// hour), y yy yyyy, h hh (12-hour clock when am/pm follows), n nn, s ss, z zzz, t tt, c, am/pm,
// a/p, ampm, e g (eras, empty here), "/" and ":" as the locale's separators, quoted text as is,
// anything else as itself. An empty pattern means "c".
std::string FormatDateTime(std::string_view format, TDateTime value, const FormatSettings& settings);

}  // namespace qlr
