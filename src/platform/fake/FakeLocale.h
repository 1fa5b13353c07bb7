#pragma once
#include "platform/Locale.h"

namespace qlr {

// The simulated system's regional settings: US English unless a test changes them.
class FakeLocale : public Locale {
public:
  FormatSettings GetSystemFormatSettings() override {
    ++reads;
    return settings;
  }

  FormatSettings settings;
  int reads = 0;
};

}  // namespace qlr
