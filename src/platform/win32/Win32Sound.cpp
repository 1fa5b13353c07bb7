/*
 * Plays system beeps through user32 and sound files through winmm, which is bound at the first
 * file sound.
 */
#include "platform/win32/Win32Sound.h"

#include <windows.h>
#include <mmsystem.h>

#include "platform/win32/Win32LateBound.h"

namespace qlr {

bool Win32Sound::MessageBeep(std::uint32_t type) { return ::MessageBeep(type) != FALSE; }

bool Win32Sound::sndPlaySoundA(const char* file, std::uint32_t flags) {
  // The static keeps the first lookup's result, null included, so a failed one is not repeated.
  static const auto play = LateBound<decltype(::sndPlaySoundA)>("winmm.dll", "sndPlaySoundA");
  return play != nullptr && play(file, flags) != FALSE;
}

}  // namespace qlr
