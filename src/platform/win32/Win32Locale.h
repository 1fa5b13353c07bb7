/*
 * Declares the locale port that reads the user's and the system's format settings.
 */
#pragma once
#include "platform/Locale.h"

namespace qlr {

class Win32Locale : public Locale {
public:
  FormatSettings GetUserFormatSettings() override;
  FormatSettings GetSystemFormatSettings() override;
};

}  // namespace qlr
