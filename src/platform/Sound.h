#pragma once
#include <cstdint>

namespace qlr {

// Sound flags and system sounds, with the Win32 numbers.
namespace sound {
inline constexpr std::uint32_t Async = 0x0001;  // SND_ASYNC
inline constexpr std::uint32_t Default = 0x00;  // MB_OK
inline constexpr std::uint32_t Hand = 0x10;     // MB_ICONHAND
inline constexpr std::uint32_t Question = 0x20;
inline constexpr std::uint32_t Exclamation = 0x30;
inline constexpr std::uint32_t Asterisk = 0x40;
}  // namespace sound

// System sounds and sound files.
class Sound {
public:
  virtual ~Sound() = default;

  // Plays a system sound; false when it could not be played.
  virtual bool MessageBeep(std::uint32_t type) = 0;
  // Plays a sound file; a null file stops any sound that is playing.
  virtual bool sndPlaySoundA(const char* file, std::uint32_t flags) = 0;
};

}  // namespace qlr
