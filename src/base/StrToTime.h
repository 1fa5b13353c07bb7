#pragma once
#include <optional>
#include <string_view>

#include "base/FormatSettings.h"

namespace qlr {

// A time of day typed as hours, minutes and optional seconds, separated by the locale's time
// separator or ":", with an optional am/pm marker before or after it (the locale's or "AM"/"PM", any
// case).
// Answers the fraction of a day.
std::optional<double> TryStrToTime(std::string_view text, const FormatSettings& settings);

}  // namespace qlr
