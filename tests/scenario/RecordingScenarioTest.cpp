// Recording in the edit window of the whole program: the user works on the simulated desktop, whose
// hook library posts every key and mouse event to the edit window, and the memo fills with items.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/QlrForm.h"
#include "editor/RecordingController.h"
#include "platform/WindowMessages.h"
#include "platform/VirtualKeys.h"
#include "support/ProgramFixture.h"
#include "ui/MessageDialog.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

using ui::headless::Click;
namespace mm = wm;

// One thing the user does while recording; each takes 10 ms of virtual time, a pause its own.
struct Step {
  enum Kind { KeyDown, KeyUp, Mouse, RawMouse, Pause } kind;
  std::uint32_t code = 0;  // the key, or the mouse message
  std::int32_t x = 0, y = 0;
  std::uint32_t data = 0;  // RawMouse: the hook's data as it comes; Pause: milliseconds
};
Step Down(std::uint8_t key) { return {Step::KeyDown, key}; }
Step Up(std::uint8_t key) { return {Step::KeyUp, key}; }
Step At(std::uint32_t message, std::int32_t x, std::int32_t y) { return {Step::Mouse, message, x, y}; }
Step Wheel(std::int32_t delta) {
  return {Step::RawMouse, mm::MouseWheel, 0, 0, static_cast<std::uint32_t>(delta)};
}
Step Pause(std::uint32_t ms) { return {Step::Pause, 0, 0, 0, ms}; }
std::vector<Step> Tap(std::uint8_t key) { return {Down(key), Up(key)}; }
std::vector<Step> Chord(std::uint8_t modifier, std::uint8_t key) {
  return {Down(modifier), Down(key), Up(key), Up(modifier)};
}
// A press and release of the button whose press is that message.
std::vector<Step> ClickAt(std::uint32_t down, std::int32_t x, std::int32_t y) { return {At(down, x, y), At(down + 1, x, y)}; }
std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts) {
  std::vector<Step> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The edit window stands here during every case, so a point inside it is known.
constexpr Rect kEditWindow{1000, 600, 1600, 1000};

class RecordingScenario : public ::testing::Test {
protected:
  RecordingScenario() { target = p.sim.desktop.OpenEditorWindow("Notes - Editor").handle; }
  // The options a case sets come after the start, which reads them from the settings file.
  void SetUp() override { ASSERT_TRUE(p.StartAndTrack(target)); }
  void TearDown() override { EXPECT_TRUE(p.backend.AllAnswered()) << "a window the test answered never opened"; }

  TQlrForm& Window() { return p.program.QlrForm(); }
  // Opens the edit window on the first button of the shown group and acts in it; the window then
  // closes without saving.
  void InEditWindow(std::function<void(TQlrForm&)> act) {
    p.backend.AnswerNextModal([this, act = std::move(act)](ui::Form& form) {
      auto& window = static_cast<TQlrForm&>(form);
      window.SetBounds(kEditWindow.left, kEditWindow.top, kEditWindow.Width(), kEditWindow.Height());
      const std::string before = window.QlrText.Text();
      act(window);
      // What was recorded is not kept: the button stays as it was.
      window.QlrText.SetText(before);
      ui::headless::CloseWindow(window);
    });
    p.program.Table().CurButton = 1;
    p.program.MainForm().EditMenuClick();
  }
  void Perform(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      switch (step.kind) {
        case Step::KeyDown:
          p.sim.keyboard.UserKeyDown(static_cast<std::uint8_t>(step.code));
          break;
        case Step::KeyUp:
          p.sim.keyboard.UserKeyUp(static_cast<std::uint8_t>(step.code));
          break;
        case Step::Mouse:
          p.hooks.UserMouseAt(step.code, step.x, step.y);
          break;
        case Step::RawMouse:
          p.hooks.UserMouse(step.code, step.data);
          break;
        case Step::Pause:
          p.Wait(step.data);
          continue;
      }
      p.Wait(10);
    }
  }
  // Records the steps into an empty memo with the options given and answers what the memo holds
  // once the held-back items have had their time.
  std::string Record(const std::vector<Step>& steps, bool keys, bool mouse, bool delays) {
    Options& options = p.program.Opts();
    options.RecKey = keys;
    options.RecMouse = mouse;
    options.RecDelay = delays;
    std::string text;
    InEditWindow([&](TQlrForm& window) {
      window.QlrText.SetText("");
      ui::headless::Click(window.RecordButton);
      // The user goes back to the program they work in.
      p.sim.desktop.SetForegroundWindow(target);
      Perform(steps);
      ui::headless::Click(window.RecordButton);
      p.Wait(1000);
      text = window.QlrText.Text();
    });
    return text;
  }

  testsupport::ProgramOnDesktop p;
  WindowHandle target = 0;
};

struct Case {
  const char* name;
  std::vector<Step> steps;
  std::string recorded;
};

TEST_F(RecordingScenario, KeysTypedElsewhereBecomeItems) {
  const Case cases[] = {
      {"letters and digits", Join({Tap('H'), Tap('I'), Tap('2')}), "hi2"},
      {"Shift over a letter and a digit", Join({{Down(vk::Shift)}, Tap('H'), Tap('1'), {Up(vk::Shift)}, Tap('I')}),
       "{Shift H!}i"},
      {"Ctrl+C", Chord(vk::Control, 'C'), "{Ctrl c}"},
      {"Enter, Tab and a function key", Join({Tap(vk::Return), Tap(vk::Tab), Tap(vk::F1 + 4)}), "{Enter}{Tab}{F5}"},
      {"the right Shift counts as Shift", Join({{Down(vk::RShift)}, Tap('A'), {Up(vk::RShift)}}), "{Shift A}"},
      {"Page Down and Delete", Join({Tap(vk::Next), Tap(vk::Delete)}), "{Pg Dn}{Del}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Record(c.steps, true, false, false), c.recorded) << c.name;
  }
}

TEST_F(RecordingScenario, MouseActionsBecomeItemsAtTheirScreenPositions) {
  const Case cases[] = {
      {"a single click, written once the double-click time ran out", ClickAt(mm::LButtonDown, 100, 200),
       "{MouseLeftClick 100,200}"},
      {"two quick clicks are one double click", Join({ClickAt(mm::LButtonDown, 100, 200), ClickAt(mm::LButtonDown, 101, 200)}),
       "{MouseLeftDblClick 101,200}"},
      {"a double-click message and its release",
       Join({ClickAt(mm::RButtonDown, 5, 5), {At(mm::RButtonDblClk, 5, 5), At(mm::RButtonUp, 5, 5)}}),
       "{MouseRightDblClick 5,5}"},
      {"clicks of two buttons are two clicks", Join({ClickAt(mm::LButtonDown, 10, 10), ClickAt(mm::RButtonDown, 10, 10)}),
       "{MouseLeftClick 10,10}{MouseRightClick 10,10}"},
      {"a middle click over a window's frame", ClickAt(mm::NcMButtonDown, 300, 40), "{MouseMiddleClick 300,40}"},
      {"a drag: the press when it leaves the drag area, the release where it ends",
       {At(mm::LButtonDown, 100, 200), At(mm::MouseMove, 103, 197), At(mm::MouseMove, 150, 260),
        At(mm::MouseMove, 170, 280), At(mm::LButtonUp, 170, 280)},
       "{MouseLeftDown 100,200}{MouseLeftUp 170,280}"},
      {"a release away from the press that no move reported", {At(mm::LButtonDown, 100, 200), At(mm::LButtonUp, 400, 400)},
       ""},
      {"a click and then a drag keep their order",
       Join({ClickAt(mm::LButtonDown, 50, 50), {At(mm::LButtonDown, 50, 50), At(mm::MouseMove, 90, 90),
                                                At(mm::LButtonUp, 90, 90)}}),
       "{MouseLeftClick 50,50}{MouseLeftDown 50,50}{MouseLeftUp 90,90}"},
      {"left of and above the primary screen", ClickAt(mm::LButtonDown, -1280, -3), "{MouseLeftClick -1280,-3}"},
      {"inside the edit window nothing is recorded", Join({ClickAt(mm::LButtonDown, 1100, 700), ClickAt(mm::LButtonDown, 1599, 999)}),
       ""},
      {"three notches within half a second", {Wheel(120), Wheel(120), Pause(300), Wheel(120)}, "{MouseWheel 3}"},
      {"towards the user", {Wheel(-240)}, "{MouseWheel -2}"},
      {"a delta above 32767 is a turn towards the user", {Wheel(65416)}, "{MouseWheel -1}"},
      {"half notches add up", {Wheel(60), Wheel(60), Wheel(60)}, "{MouseWheel 1}"},
      {"a rest of the wheel ends its item", {Wheel(120), Pause(600), Wheel(-120)}, "{MouseWheel 1}{MouseWheel -1}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Record(c.steps, false, true, false), c.recorded) << c.name;
  }
}

TEST_F(RecordingScenario, PausesBetweenMouseItemsAreWrittenInMilliseconds) {
  const Case cases[] = {
      {"the first item has no pause", ClickAt(mm::LButtonDown, 1, 1), "{MouseLeftClick 1,1}"},
      {"two clicks 2.5 seconds apart", Join({ClickAt(mm::LButtonDown, 1, 1), {Pause(2480)}, ClickAt(mm::LButtonDown, 2, 2)}),
       "{MouseLeftClick 1,1}{Delay 2500}{MouseLeftClick 2,2}"},
      {"a pause of more than a minute", Join({ClickAt(mm::LButtonDown, 1, 1), {Pause(61180)}, ClickAt(mm::LButtonDown, 2, 2)}),
       "{MouseLeftClick 1,1}{Delay 61200}{MouseLeftClick 2,2}"},
      {"a drag's two halves",
       {At(mm::LButtonDown, 0, 0), At(mm::MouseMove, 30, 0), Pause(990), At(mm::LButtonUp, 60, 0)},
       "{MouseLeftDown 0,0}{Delay 1000}{MouseLeftUp 60,0}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Record(c.steps, false, true, true), c.recorded) << c.name;
  }
}

TEST_F(RecordingScenario, KeysAndMouseTogetherAndEachOptionAlone) {
  const std::vector<Step> both = Join({Tap('A'), ClickAt(mm::LButtonDown, 7, 8), {Pause(600)}, Tap('B')});
  EXPECT_EQ(Record(both, true, true, false), "a{MouseLeftClick 7,8}b");
  EXPECT_EQ(Record(both, true, false, false), "ab") << "no mouse hook without Record Mouse";
  EXPECT_EQ(Record(both, false, true, false), "{MouseLeftClick 7,8}");
}

TEST_F(RecordingScenario, WithoutRecordKeyboardTheKeysStillReachTheShortcutPhrases) {
  p.program.Opts().ShortPhrase = true;
  p.program.Opts().RecKey = false;
  // The phrase engine keeps as much of what was typed as its longest phrase.
  p.program.MainForm().ShownGroup().Buttons[2].ShortcutPhrase = "sig";
  p.program.MainForm().SaveSettings();
  InEditWindow([this](TQlrForm& window) {
    window.QlrText.SetText("");
    Click(window.RecordButton);
    p.sim.desktop.SetForegroundWindow(target);
    p.Wait(200);  // the change of window, which empties the phrase, is seen first
    Perform(Join({Tap('S'), Tap('I'), Tap('G')}));
    EXPECT_EQ(p.program.MainForm().Phrases().PhraseBuffer(), "SIG");
    Click(window.RecordButton);
    EXPECT_EQ(window.QlrText.Text(), "");
  });
}

TEST_F(RecordingScenario, TheWindowShowsTheRecordingAndItsOptionsWaitForTheStop) {
  p.program.Opts().RecMouse = false;
  InEditWindow([this](TQlrForm& window) {
    window.SetCaption("Edit Button");
    EXPECT_EQ(window.RecordButton.Caption(), "Record");
    EXPECT_EQ(window.RecordButton.Hint(), "Record typing and/or mouse clicks to create button");

    // The options menu: each option toggles and the menu opens again.
    Click(window.RecOptionsButton);
    ASSERT_EQ(p.backend.PoppedUpMenu(), &window.RecOptionsMenu);
    EXPECT_TRUE(window.RecOptionsMenu[0].Checked);
    EXPECT_FALSE(window.RecOptionsMenu[1].Checked);
    ui::headless::ChooseMenuItem(window.RecOptionsMenu, {"Record Mouse"});
    EXPECT_TRUE(p.program.Opts().RecMouse);
    EXPECT_EQ(p.backend.PoppedUpMenu(), &window.RecOptionsMenu) << "the menu opened again";
    ui::headless::ChooseMenuItem(window.RecOptionsMenu, {"Close Menu"});

    p.hooks.calls.clear();
    Click(window.RecordButton);
    EXPECT_EQ(window.Caption(), "Edit Button [Recording]");
    EXPECT_EQ(window.RecordButton.Caption(), "Stop");
    EXPECT_EQ(window.RecordButton.Hint(), "Stop Recording");
    EXPECT_FALSE(window.RecOptionsButton.Enabled());
    EXPECT_FALSE(window.QlrText.Enabled()) << "the user types elsewhere";
    EXPECT_EQ(p.hooks.calls, std::vector<std::string>{"StartRatHook"});

    Click(window.RecordButton);
    EXPECT_EQ(window.Caption(), "Edit Button");
    EXPECT_EQ(window.RecordButton.Caption(), "Record");
    EXPECT_TRUE(window.RecOptionsButton.Enabled());
    EXPECT_TRUE(window.QlrText.Enabled());
    EXPECT_EQ(p.hooks.calls, (std::vector<std::string>{"StartRatHook", "StopRatHook"}));
  });
  // The option reaches the settings file with the next save.
  EXPECT_TRUE(p.program.Opts().RecMouse);
}

// The mouse hook must not outlive a recording, however it ends.
TEST_F(RecordingScenario, ARecordingEndsWhenAnotherWindowOfTheProgramTakesOverOrTheWindowCloses) {
  p.program.Opts().RecMouse = true;
  InEditWindow([this](TQlrForm& window) {
    Click(window.RecordButton);
    ASSERT_TRUE(window.Recorder().Recording());
    // The colour dialog comes up over the edit window.
    p.backend.AnswerNextModal([](ui::Form& dialog) { ui::headless::CloseWindow(dialog); });
    Click(window.ColorButton);
    EXPECT_FALSE(window.Recorder().Recording());
    EXPECT_FALSE(p.hooks.RatHookRunning());
    EXPECT_EQ(window.RecordButton.Caption(), "Record");

    Click(window.RecordButton);
    ASSERT_TRUE(p.hooks.RatHookRunning());
  });
  EXPECT_FALSE(Window().Recorder().Recording()) << "closing the window ended the recording";
  EXPECT_FALSE(p.hooks.RatHookRunning());
}

TEST_F(RecordingScenario, AClipboardEntryHasNoRecordButton) {
  p.ShowGroup("Clipboard");
  p.backend.AnswerNextModal([](ui::Form& form) {
    auto& window = static_cast<TQlrForm&>(form);
    EXPECT_FALSE(window.RecordButton.Visible());
    EXPECT_FALSE(window.RecOptionsButton.Visible());
    ui::headless::CloseWindow(window);
  });
  p.program.Table().CurButton = 1;
  p.program.MainForm().EditMenuClick();
}

// Ten minutes of recording, or a hook gone wild, must not grow the memo without end: the recording
// stops when the memo is full and says why.
TEST_F(RecordingScenario, AFullMemoStopsTheRecordingUnderAStormOfEvents) {
  p.program.Opts().RecMouse = true;
  p.program.Opts().RecDelay = true;
  InEditWindow([this](TQlrForm& window) {
    window.QlrText.SetText(std::string(RecordingController::kTextLimit - 100, 'x'));
    Click(window.RecordButton);
    // A storm of clicks all over the screen and keys, faster than anyone clicks.
    for (int i = 0; i < 2000; ++i) {
      p.hooks.UserMouseAt(mm::RButtonDown, i, 10);
      p.hooks.UserMouseAt(mm::MouseMove, i + 50, 10);
      p.hooks.UserMouseAt(mm::RButtonUp, i + 50, 10);
      p.sim.keyboard.UserTap('Q');
      // A thousand events a second.
      p.Wait(4);
    }
    p.Wait(1000);
    EXPECT_FALSE(window.Recorder().Recording());
    EXPECT_FALSE(p.hooks.RatHookRunning());
    EXPECT_LE(window.QlrText.Text().size(), RecordingController::kTextLimit + 128);
    EXPECT_GE(window.QlrText.Text().size(), RecordingController::kTextLimit);
    EXPECT_EQ(window.StatusBar.SimpleText(), "Recording stopped: the text to be typed is full");
  });
}

}  // namespace
}  // namespace qlr
