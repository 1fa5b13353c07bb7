#pragma once
#include "platform/Sound.h"

namespace qlr {

// System sounds through user32 and sound files through winmm.
class Win32Sound final : public Sound {
public:
  bool MessageBeep(std::uint32_t type) override;
  bool sndPlaySoundA(const char* file, std::uint32_t flags) override;
};

}  // namespace qlr
