#pragma once
#include "base/FormatSettings.h"

namespace qlr {

// The system's regional conventions for dates, times and numbers: formats, separators and month
// and day names as the system gives them (the program applies its own short date format on top).
class Locale {
public:
  virtual ~Locale() = default;

  // The user's regional settings, read when the program starts.
  virtual FormatSettings GetUserFormatSettings() = 0;
  // Makes the system default locale the thread's locale and reads its settings.
  virtual FormatSettings GetSystemFormatSettings() = 0;
};

}  // namespace qlr
