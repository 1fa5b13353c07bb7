/*
 * Wires the fakes into one Platform and puts the scripted user's keys on the virtual clock, which
 * later hands them to the keyboard.
 */
#include "platform/fake/SimulatedDesktop.h"

namespace qlr {

SimulatedDesktop::SimulatedDesktop()
    : platform_{keyboard, clock, pump, desktop, files, environment, programModule, registry, shell, systemInfo,
                clipboard, locale, mouse, processes, sound, telephone, browser, hotKeys, random} {
  keyboard.AddSink(desktop);
  keyboard.AddSink(hotKeys);
  desktop.clipboard = &clipboard;
  desktop.clock = &clock;
}

SimulatedDesktop::~SimulatedDesktop() {
  // Both sinks are declared after the keyboard and so destroyed before it; it must not keep
  // references to them.
  keyboard.RemoveSink(hotKeys);
  keyboard.RemoveSink(desktop);
}

void SimulatedDesktop::UserKeyDownAt(std::uint64_t at, std::uint8_t vk) {
  clock.At(at, [this, vk] { keyboard.UserKeyDown(vk); });
}

void SimulatedDesktop::UserKeyUpAt(std::uint64_t at, std::uint8_t vk) {
  clock.At(at, [this, vk] { keyboard.UserKeyUp(vk); });
}

void SimulatedDesktop::UserTapAt(std::uint64_t at, std::uint8_t vk) {
  clock.At(at, [this, vk] { keyboard.UserTap(vk); });
}

void SimulatedDesktop::UserPressAt(std::uint64_t at, std::uint8_t vk, std::uint64_t holdMs) {
  // With at 500 and holdMs 100 the key goes down at 500 and up at 600.
  UserKeyDownAt(at, vk);
  UserKeyUpAt(at + holdMs, vk);
}

}  // namespace qlr
