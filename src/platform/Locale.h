#pragma once
#include "base/FormatSettings.h"

namespace qlr {

// The system's regional conventions for dates, times and numbers.
class Locale {
public:
  virtual ~Locale() = default;

  // Makes the system default locale the thread's locale and reads its formats, separators and
  // month and day names.
  virtual FormatSettings GetSystemFormatSettings() = 0;
};

}  // namespace qlr
