#pragma once
#include "platform/Locale.h"

namespace qlr {

// The simulated system's regional settings: US English unless a test changes them.
class FakeLocale : public Locale {
public:
  FormatSettings GetUserFormatSettings() override {
    ++userReads;
    return user;
  }
  FormatSettings GetSystemFormatSettings() override {
    ++systemReads;
    return system;
  }

  FormatSettings user;
  FormatSettings system;
  int userReads = 0;
  int systemReads = 0;
};

}  // namespace qlr
