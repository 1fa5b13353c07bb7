#include "platform/fake/SimulatedDesktop.h"

namespace qlr {

SimulatedDesktop::SimulatedDesktop()
    : platform_{keyboard, clock, pump, desktop, files, environment, programModule, registry, shell, systemInfo,
                clipboard, locale} {
  keyboard.AddSink(desktop);
}

SimulatedDesktop::~SimulatedDesktop() { keyboard.RemoveSink(desktop); }

void SimulatedDesktop::UserKeyDownAt(std::uint64_t at, std::uint8_t vk) {
  clock.At(at, [this, vk] { keyboard.UserKeyDown(vk); });
}

void SimulatedDesktop::UserKeyUpAt(std::uint64_t at, std::uint8_t vk) {
  clock.At(at, [this, vk] { keyboard.UserKeyUp(vk); });
}

void SimulatedDesktop::UserTapAt(std::uint64_t at, std::uint8_t vk) {
  clock.At(at, [this, vk] { keyboard.UserTap(vk); });
}

}  // namespace qlr
