#include "engine/functions/TimingFunctions.h"

#include "engine/Engine.h"
#include "engine/TypingHost.h"
#include "platform/VirtualKeys.h"

namespace qlr::TimingFunctions {
namespace {

constexpr std::uint32_t CtrlPollMs = 10;

bool CtrlDown(Keyboard& keyboard) { return keyboard.GetKeyState(vk::Control) < 0; }
bool EscDown(Keyboard& keyboard) { return (keyboard.GetKeyState(vk::Escape) & 0x80) != 0; }

}  // namespace

// Not built yet: recognised, and nothing happens.
void Day(Engine&, ItemContext&) {}
void Month(Engine&, ItemContext&) {}
void TimeNow(Engine&, ItemContext&) {}
void DateToday(Engine&, ItemContext&) {}
void WeekNum(Engine&, ItemContext&) {}
void DayNum(Engine&, ItemContext&) {}
void Pause(Engine&, ItemContext&) {}
void Delay(Engine&, ItemContext&) {}
void Speed(Engine&, ItemContext&) {}
void Date(Engine&, ItemContext&) {}
void Time(Engine&, ItemContext&) {}
void DateTime(Engine&, ItemContext&) {}

void WaitForCtrl(Engine& engine, ItemContext&) { WaitForCtrlKey(engine); }

void WaitForCtrlKey(Engine& engine) {
  Platform& platform = engine.platform();
  Keyboard& keyboard = platform.keyboard;
  engine.host().SetWindowCaption("[Press Ctrl]");
  while (!CtrlDown(keyboard) && !EscDown(keyboard)) {
    platform.clock.Sleep(CtrlPollMs);
    platform.pump.ProcessMessages();
  }
  while (CtrlDown(keyboard) && !EscDown(keyboard)) {
    platform.clock.Sleep(CtrlPollMs);
    platform.pump.ProcessMessages();
  }
  engine.host().RestoreWindowCaption();
}

}  // namespace qlr::TimingFunctions
