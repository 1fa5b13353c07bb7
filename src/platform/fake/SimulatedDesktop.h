#pragma once
#include "platform/Platform.h"
#include "platform/fake/FakeBrowser.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeDesktop.h"
#include "platform/fake/FakeEnvironment.h"
#include "platform/fake/FakeFileSystem.h"
#include "platform/fake/FakeHotKeys.h"
#include "platform/fake/FakeKeyboard.h"
#include "platform/fake/FakeLocale.h"
#include "platform/fake/FakeMessagePump.h"
#include "platform/fake/FakeMouse.h"
#include "platform/fake/FakeProcesses.h"
#include "platform/fake/FakeRegistry.h"
#include "platform/fake/FakeShell.h"
#include "platform/fake/FakeProgramModule.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeSound.h"
#include "platform/fake/FakeSystemInfo.h"
#include "platform/fake/FakeTelephone.h"

namespace qlr {

// The whole simulated desktop: one virtual clock with the scripted user, the message queue, the
// US keyboard, the windows, mouse, files, environment, registry, shell, programs, sound, telephone, browsers, hot keys and the random generator, wired together and offered as a Platform.
class SimulatedDesktop {
public:
  SimulatedDesktop();
  ~SimulatedDesktop();
  SimulatedDesktop(const SimulatedDesktop&) = delete;
  SimulatedDesktop& operator=(const SimulatedDesktop&) = delete;

  Platform& platform() { return platform_; }

  // The scripted user: a key pressed, released or tapped at a moment of virtual time.
  void UserKeyDownAt(std::uint64_t at, std::uint8_t vk);
  void UserKeyUpAt(std::uint64_t at, std::uint8_t vk);
  void UserTapAt(std::uint64_t at, std::uint8_t vk);
  // A key held down from at for holdMs, as a person presses it.
  void UserPressAt(std::uint64_t at, std::uint8_t vk, std::uint64_t holdMs = 100);

  FakeClock clock;
  FakeMessagePump pump{clock};
  FakeKeyboard keyboard;
  FakeDesktop desktop;
  FakeFileSystem files;
  FakeEnvironment environment;
  FakeProgramModule programModule;
  FakeRegistry registry;
  FakeShell shell;
  FakeSystemInfo systemInfo;
  FakeClipboard clipboard{&pump};
  FakeLocale locale;
  FakeMouse mouse{desktop};
  FakeProcesses processes{clock};
  FakeSound sound;
  FakeTelephone telephone;
  FakeBrowser browser;
  FakeHotKeys hotKeys{pump};
  FakeRandom random;

private:
  Platform platform_;
};

}  // namespace qlr
