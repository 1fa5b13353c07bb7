/*
 * Composes time patterns such as "h:mm AMPM" or "AMPM hh:mm:ss" from three options; on a 24-hour
 * clock markerBeforeTime has no effect.
 */
#include "base/FormatSettings.h"

namespace qlr {

TimeFormats BuildTimeFormats(bool hourLeadingZero, bool twelveHourClock, bool markerBeforeTime) {
  std::string prefix, postfix;
  if (twelveHourClock) (markerBeforeTime ? prefix : postfix) = markerBeforeTime ? "AMPM " : " AMPM";
  std::string hour = hourLeadingZero ? "hh" : "h";
  return {prefix + hour + ":mm" + postfix, prefix + hour + ":mm:ss" + postfix};
}

}  // namespace qlr
