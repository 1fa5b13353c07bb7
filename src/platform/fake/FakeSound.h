/*
 * Plays nothing: beeps and sound requests go into separate lists in call order, and beepWorks
 * decides what MessageBeep answers.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Sound.h"

namespace qlr {

// Records the sounds the program plays.
class FakeSound : public Sound {
public:
  struct Played {
    std::optional<std::string> file;  // none: the stop request
    std::uint32_t flags = 0;
  };

  bool MessageBeep(std::uint32_t type) override {
    beeps.push_back(type);
    return beepWorks;
  }
  bool sndPlaySoundA(const char* file, std::uint32_t flags) override {
    // A null file is stored as nullopt, which keeps it distinct from an empty name.
    played.push_back({file ? std::optional<std::string>(file) : std::nullopt, flags});
    return true;
  }

  std::vector<std::uint32_t> beeps;
  std::vector<Played> played;
  bool beepWorks = true;
};

}  // namespace qlr
