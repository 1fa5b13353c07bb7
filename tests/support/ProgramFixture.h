#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/buttonwindow/MainForm.h"
#include "app/lifecycle/Program.h"
#include "platform/fake/FakeHookLibrary.h"
#include "platform/fake/FakeInstance.h"
#include "platform/VirtualKeys.h"
#include "platform/fake/SimulatedDesktop.h"
#include "ui/Label.h"
#include "ui/MessageDialog.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::testsupport {

// The item of a menu by its name, whatever its caption says now; nullptr when none has it.
inline ui::MenuItem* ItemNamed(const ui::MenuItem& menu, std::string_view name) {
  for (const auto& item : menu.Items()) {
    if (item->Name == name) return item.get();
  }
  return nullptr;
}

// What the button window asked of features not built yet.
class RecordingFeatures : public NotYetBuilt {};

// The whole program on the simulated desktop with headless windows, its data folder in the user's
// local application data.
struct ProgramOnDesktop {
  static constexpr const char* kLocalAppData = "C:\\Users\\ann\\AppData\\Local";
  static constexpr const char* kDataDir = "C:\\Users\\ann\\AppData\\Local\\Quillora\\";

  ProgramOnDesktop() {
    sim.systemInfo.specialFolders[0x001C] = kLocalAppData;
    // The hook library posts every key of the desktop to the program's edit window.
    sim.keyboard.AddSink(hooks);
    hooks.receiver = [this](std::uint32_t message, std::uint32_t key, std::uint32_t data) {
      ui::WindowMessage posted{message, key, static_cast<std::intptr_t>(static_cast<std::int32_t>(data)), 0};
      program.QlrForm().Perform(posted);
    };
    // The clipboard tells the button window of its changes once the window listens.
    sim.clipboard.deliver = [this](WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                   std::intptr_t lParam) {
      if (window != program.MainForm().Handle()) return;
      ui::WindowMessage sent{message, wParam, lParam, 0};
      program.MainForm().Perform(sent);
    };
  }
  ~ProgramOnDesktop() { sim.keyboard.RemoveSink(hooks); }

  // Starts the program as the first instance; false when its start-up ended it.
  bool Start() {
    instance.CreateInstanceMarker();
    const bool started = program.Create();
    instance.deliver = [this](WindowHandle window, std::uint32_t code, std::uint32_t lParam) {
      if (window != program.MainForm().Handle()) {
        sentElsewhere.push_back(window);
        return;
      }
      ui::WindowMessage message{0x0112, code, static_cast<std::intptr_t>(lParam), 0};
      program.MainForm().Perform(message);
    };
    return started;
  }
  // The texts of the balloons the notification area showed, oldest first.
  std::vector<std::string> Balloons() {
    std::vector<std::string> texts;
    for (const auto& balloon : backend.Tray().Balloons()) texts.push_back(balloon.text);
    return texts;
  }
  // Lets virtual time pass while the program waits for messages, handling them as they come.
  void Wait(std::uint32_t milliseconds) {
    constexpr std::uint32_t kStep = 10;
    for (std::uint32_t waited = 0; waited < milliseconds; waited += kStep) {
      sim.clock.Advance(std::min(kStep, milliseconds - waited));
      program.App().ProcessMessages();
    }
  }
  // Starts the program (its window comes to the front), then the user goes back to the window and
  // the poll takes it as the target. False when either did not happen.
  bool StartAndTrack(WindowHandle window) {
    if (!Start()) return false;
    sim.desktop.SetForegroundWindow(window);
    Wait(60);
    return program.MainForm().Tracker().TargetWindow() == window;
  }
  // The user shows the group of that name through the group selector.
  void ShowGroup(const std::string& name) {
    TMainForm& form = program.MainForm();
    form.SelectGroupListEntry(form.Selector().IndexOf(name));
    ASSERT_EQ(form.Selector().CatName().Text(), name);
  }
  // Answers the next message box with its default button and keeps its text in `told`.
  void AnswerMessage(std::vector<std::string>& told) {
    backend.AnswerNextModal([&told](ui::Form& form) {
      told.push_back(static_cast<ui::MessageDialogForm&>(form).Message.Caption());
      ui::headless::PressKey(form, vk::Return);
    });
  }
  // The next modal window is closed at once; opened counts it when it is the search window.
  void CloseSearchWindowWhenItOpens(int& opened) { CloseWindowWhenItOpens("TSearchForm", opened); }
  void CloseSettingsWindowWhenItOpens(int& opened) { CloseWindowWhenItOpens("TSetupForm", opened); }
  // The next modal window is closed at once; opened counts it when it is of that class.
  void CloseWindowWhenItOpens(std::string className, int& opened) {
    backend.AnswerNextModal([&opened, className = std::move(className)](ui::Form& form) {
      if (form.ClassName() == className) ++opened;
      form.Close();
    });
  }
  // A second start of the program with these parameters; answers its exit code.
  int SecondStart(std::string_view first, std::string_view second) {
    return ProgramMain(ports, backend, first, second);
  }

  SimulatedDesktop sim;
  FakeInstance instance;
  // Windows other than the button window that a second start sent its command to.
  std::vector<WindowHandle> sentElsewhere;
  FakeHookLibrary hooks{sim.pump};
  FakeForegroundEvents foreground;
  ui::HeadlessBackend backend{sim.clock, sim.pump, sim.desktop, &sim.clipboard};
  ProgramPorts ports{sim.platform(), instance, hooks, foreground};
  RecordingFeatures features;
  Program program{ports, backend, &features};
};

}  // namespace qlr::testsupport
