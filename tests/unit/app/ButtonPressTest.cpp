#include "app/buttonwindow/ButtonPress.h"

#include "support/FakePressPorts.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qlr {
namespace {

using testsupport::FakePressPorts;

// Records what was typed; a test may act in the middle of a text, as a click does while the
// interpreter waits and processes messages.
class ScriptedTyper : public RunTyper {
public:
  std::string typed, pasted;
  std::int32_t keys = 0, lastKeys = 0, chars = 0;
  std::string pendingLabel;
  bool stopRequested = false;
  int backspaces = 0;
  std::function<void(std::string_view)> duringSend;

  void BeginRun() override {
    lastKeys = keys;
    keys = chars = 0;
    pendingLabel.clear();
    stopRequested = false;
  }
  void SendString(std::string_view text, bool) override {
    typed += text;
    keys += static_cast<std::int32_t>(text.size());
    if (duringSend) {
      auto action = std::move(duringSend);
      duringSend = nullptr;
      action(text);
    }
  }
  void PasteString(std::string_view text) override {
    pasted += text;
    if (duringSend) std::exchange(duringSend, nullptr)(text);
  }
  void SendBackspace() override { ++backspaces; }
  std::int32_t TypedKeyCount() const override { return keys; }
  void SetTypedKeyCount(std::int32_t c) override { keys = c; }
  std::int32_t TypedCharCount() const override { return chars; }
  std::string PendingLabel() const override { return pendingLabel; }
  void RequestStop() override { stopRequested = true; }
};

class ButtonPressTest : public ::testing::Test {
protected:
  ButtonPressTest() {
    host.SetButton(1, 1, "abc", 0x0000FF);
    host.SetButton(1, 2, "second", 0);
    host.SetButton(2, 1, "other", 0x00FF00);
    host.SetButton(9, 1, "clip text", 0);
    host.SetButton(9, 2, "", 0);
    host.fontColours[1] = 0x0000FF;
  }
  FakePressPorts host;
  ScriptedTyper typer;
  ButtonPress press{host.Ports(), typer};
};

TEST_F(ButtonPressTest, ClickTypesIntoTheTargetAndCountsTheUse) {
  press.ButtonMouseDown(1, MouseButton::Left, 5, 5);
  EXPECT_EQ(typer.typed, "abc");
  EXPECT_EQ(host.uses, (std::vector<std::string>{"1,1:3"}));
  EXPECT_FALSE(press.IsRunning());
  EXPECT_FALSE(host.blink);
  EXPECT_EQ(host.fontColours[1], 0x0000FF);
  EXPECT_EQ(host.caption, "Quillora");
  ASSERT_FALSE(host.foregroundCalls.empty());
  EXPECT_EQ(host.foregroundCalls.front(), 100u);
}

TEST_F(ButtonPressTest, ClickWithoutTheWindowInFrontStillBringsTheTargetForward) {
  host.foreground = false;
  press.ButtonMouseDown(1, MouseButton::Left, 5, 5);
  EXPECT_EQ(host.foregroundCalls, (std::vector<WindowHandle>{100}));
}

// Which windows a left click brings forward before it types, by tracking mode and by the window
// the platform left in front after the click.
TEST_F(ButtonPressTest, ClickBringsTheTrackedTargetForwardUnlessItIsInFront) {
  constexpr WindowHandle kDesktopWindow = 0x10;
  struct Case {
    const char* name;
    bool advanced;
    bool ownInFront;
    WindowHandle inFront;
    std::vector<WindowHandle> calls;  // before typing
    WindowHandle inFrontAfterTheWait = 0;  // the platform moves the foreground late
  };
  const Case cases[] = {
      {"basic, button window in front", false, true, 0, {100, 100}},
      {"basic, desktop window in front", false, false, kDesktopWindow, {100}},
      {"basic, target in front", false, false, 100, {100}},
      {"advanced, button window in front", true, true, 0, {200}},
      {"advanced, desktop window in front", true, false, kDesktopWindow, {200}},
      {"advanced, another program in front", true, false, 300, {200}},
      {"advanced, target kept in front", true, false, 200, {}},
      {"advanced, desktop window in front after the wait", true, false, 200, {200}, kDesktopWindow},
  };
  for (const Case& c : cases) {
    FakePressPorts h;
    ScriptedTyper t;
    ButtonPress p{h.Ports(), t};
    h.SetButton(1, 1, "x");
    h.advanced = c.advanced;
    h.foreground = c.ownInFront;
    h.inFront = c.inFront;
    std::vector<WindowHandle> beforeTyping;
    t.duringSend = [&](std::string_view) { beforeTyping = h.foregroundCalls; };
    if (c.inFrontAfterTheWait != 0) {
      h.onSleep = [&] { h.inFront = c.inFrontAfterTheWait; };
    }
    p.ButtonMouseDown(1, MouseButton::Left, 5, 5);
    EXPECT_EQ(t.typed, "x") << c.name;
    EXPECT_EQ(beforeTyping, c.calls) << c.name;
  }
}

TEST_F(ButtonPressTest, SecondPressDuringARunStopsItAndCountsNothing) {
  typer.duringSend = [&](std::string_view) {
    host.fontColours[1] = kWhite;  // mid-blink
    press.ButtonMouseDown(2, MouseButton::Left, 1, 1);
  };
  press.ButtonMouseDown(1, MouseButton::Left, 5, 5);
  EXPECT_TRUE(typer.stopRequested);
  EXPECT_EQ(typer.typed, "abc");  // the second button typed nothing
  EXPECT_TRUE(host.uses.empty());
  EXPECT_EQ(host.fontColours[1], 0x0000FF);
  EXPECT_FALSE(press.IsRunning());
}

// A hot key, phrase, watch or command line that presses a button while a run is going runs inside
// that run, whether a click or a press started it; the run that was going ends after it and does
// not count. A button already typing in the chain is not pressed again (a button whose text types
// its own hot key would otherwise press itself until the stack runs out).
TEST_F(ButtonPressTest, APressDuringARunRunsInsideItUnlessItsButtonIsTypingAlready) {
  for (const bool startedByClick : {true, false}) {
    FakePressPorts h;
    ScriptedTyper t;
    ButtonPress p{h.Ports(), t};
    h.SetButton(1, 1, "abc", 0);
    h.SetButton(2, 1, "other", 0);
    int presses = 0;
    std::function<void(std::string_view)> pressAgain = [&](std::string_view) {
      if (++presses < 5) t.duringSend = pressAgain;
      p.PressButton(1, 1, "");
      p.PressButton(2, 1, "");
    };
    t.duringSend = pressAgain;
    if (startedByClick) {
      p.ButtonMouseDown(1, MouseButton::Left, 5, 5);
    } else {
      p.PressButton(1, 1, "");
    }
    EXPECT_EQ(t.typed, "abcother") << startedByClick;
    EXPECT_EQ(h.uses, (std::vector<std::string>{"2,1:5"})) << startedByClick;
    EXPECT_FALSE(p.IsRunning()) << startedByClick;
    EXPECT_EQ(p.RunningGroup(), 0);
    t.duringSend = nullptr;
    p.PressButton(1, 1, "");
    EXPECT_EQ(t.typed, "abcotherabc") << "after the runs a press types again";
  }
}

// A stop that must leave the focus where it is ({CLIPBUTTON} without a clipboard group) ends the
// run as every stop does, without moving the focus to the focus sink.
TEST_F(ButtonPressTest, AStopCanLeaveTheFocusWhereItIs) {
  for (const auto focus : {ButtonPress::Focus::ToSink, ButtonPress::Focus::Stays}) {
    FakePressPorts h;
    ScriptedTyper t;
    ButtonPress p{h.Ports(), t};
    h.SetButton(1, 1, "abc", 0);
    int focusesBefore = 0;
    t.duringSend = [&](std::string_view) {
      focusesBefore = h.dummyFocuses;
      p.HaltTyping(focus);
    };
    p.PressButton(1, 1, "");
    EXPECT_FALSE(p.IsRunning());
    EXPECT_TRUE(h.uses.empty());
    EXPECT_EQ(h.dummyFocuses - focusesBefore, focus == ButtonPress::Focus::ToSink ? 1 : 0);
  }
}

TEST_F(ButtonPressTest, PressGate) {
  struct Case {
    bool hasPassword;
    int curGroup;
    bool unlocked;
    bool types;
  };
  const Case cases[] = {
      {false, 1, false, true}, {true, 1, true, false}, {true, 2, false, false}, {true, 2, true, true},
  };
  for (const auto& c : cases) {
    FakePressPorts h;
    ScriptedTyper t;
    ButtonPress p{h.Ports(), t};
    h.SetButton(2, 1, "x");
    if (c.hasPassword) h.SetPassword(2, "pw");
    h.table.CurGroup = c.curGroup;
    h.unlocked = c.unlocked;
    p.PressButton(2, 1, "\b\b");
    EXPECT_EQ(t.typed, c.types ? "\b\bx" : "");
    if (!c.types) {
      ASSERT_EQ(h.messages.size(), 1u);
      EXPECT_EQ(h.messages[0],
                "The activated button is in a password protected group.\n\nPlease switch to the group and unlock it first.");
      EXPECT_TRUE(h.uses.empty());
    }
  }
}

TEST_F(ButtonPressTest, LockedGroupAsksForThePasswordAtTheClick) {
  host.SetPassword(1, "Secret");
  host.unlocked = false;
  host.dialogs.PushText("secret");  // wrong case
  host.dialogs.PushResult(mrOk);
  press.ButtonMouseDown(1, MouseButton::Left, 5, 5);
  EXPECT_EQ(typer.typed, "");
  EXPECT_EQ(host.messages,
            (std::vector<std::string>{"Group Password|Please type the password for this group:", "Invalid Password."}));
  EXPECT_TRUE(host.mainTimer);

  host.dialogs.PushText("Secret");
  press.ButtonMouseDown(1, MouseButton::Left, 5, 5);
  EXPECT_EQ(typer.typed, "abc");
  EXPECT_TRUE(host.unlocked);
  EXPECT_TRUE(host.mainTimer);

  host.unlocked = false;
  host.dialogs.PushCancel();
  press.ButtonMouseDown(1, MouseButton::Left, 5, 5);
  EXPECT_EQ(typer.typed, "abc");
  EXPECT_TRUE(host.mainTimer);
}

TEST_F(ButtonPressTest, RightPressDragsOrOpensTheMenuAfterAPassword) {
  press.ButtonMouseDown(1, MouseButton::Right, 5, 5);
  EXPECT_EQ(host.messages.back(), "drag 1");
  host.SetPassword(1, "pw");
  host.unlocked = false;
  host.dialogs.PushText("pw");
  press.ButtonMouseDown(1, MouseButton::Right, 5, 5);
  EXPECT_EQ(host.messages.back(), "menu 1");
  EXPECT_EQ(typer.typed, "");
}

TEST_F(ButtonPressTest, ClipboardEntriesArePastedAndGreyed) {
  host.table.CurGroup = 9;
  typer.chars = 0;
  press.ButtonMouseDown(1, MouseButton::Left, 5, 5);
  EXPECT_EQ(typer.pasted, "clip text");
  EXPECT_EQ(host.TextColour(9, 1), kUsedClipboardEntryColour);
  EXPECT_EQ(host.fontColours[1], kUsedClipboardEntryColour);
  press.ButtonMouseDown(2, MouseButton::Left, 5, 5);  // empty entry: nothing, but still counted
  EXPECT_EQ(typer.pasted, "clip text");
  EXPECT_EQ(host.uses.size(), 2u);
}

TEST_F(ButtonPressTest, GroupSwitchDuringARunGivesTheControlItsNewButtonsColour) {
  typer.duringSend = [&](std::string_view) { host.table.CurGroup = 2; };
  press.ButtonMouseDown(1, MouseButton::Left, 5, 5);
  EXPECT_EQ(host.fontColours[1], 0x00FF00);  // button 1 of group 2, now shown by control 1
}

// The groups may shrink while a run waits (a group deleted or emptied by a function or a timer): the
// press neither reads nor colours a button that is gone, and the control falls back to black.
TEST_F(ButtonPressTest, AButtonThatVanishesDuringItsRunIsNeitherReadNorColoured) {
  struct Case {
    const char* name;
    int shownGroup;
    std::function<void(ButtonPress&)> press;
    std::function<void(GroupTable&)> shrink;
    std::int32_t controlColour;  // of control 1 afterwards
  };
  const Case cases[] = {
      {"a clicked clipboard entry emptied", 9, [](ButtonPress& p) { p.ButtonMouseDown(1, MouseButton::Left, 5, 5); },
       [](GroupTable& t) { t.Groups[9].Buttons.resize(1); }, kUsedClipboardEntryColour},
      {"a found clipboard entry's group deleted", 1, [](ButtonPress& p) { p.PressFoundButton(9, 1); },
       [](GroupTable& t) { t.SetGroupCount(2); }, 0x0000FF},
      {"the newly shown group emptied", 1, [](ButtonPress& p) { p.ButtonMouseDown(1, MouseButton::Left, 5, 5); },
       [](GroupTable& t) {
         t.CurGroup = 2;
         t.Groups[2].Buttons.resize(1);
       },
       kBlack},
      {"the stepped button's group emptied", 1,
       [](ButtonPress& p) {
         p.StepMode = true;
         p.PressButton(1, 1, "");
       },
       [](GroupTable& t) { t.Groups[1].Buttons.resize(1); }, kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePressPorts h;
    ScriptedTyper t;
    ButtonPress p{h.Ports(), t};
    h.table = host.table;
    h.table.CurGroup = c.shownGroup;
    h.fontColours[1] = 0x0000FF;
    t.duringSend = [&](std::string_view) { c.shrink(h.table); };
    EXPECT_NO_THROW(c.press(p));
    EXPECT_FALSE(p.IsRunning());
    EXPECT_EQ(h.fontColours[1], c.controlColour);
  }
}

TEST_F(ButtonPressTest, PendingLabelIsReportedAfterAClick) {
  typer.duringSend = [&](std::string_view) { typer.pendingLabel = "end"; };
  press.ButtonMouseDown(1, MouseButton::Left, 5, 5);
  EXPECT_EQ(host.messages, (std::vector<std::string>{"Typing has been stopped because the Label \"end\" was not found."}));
}

// An error anywhere in a run ends it as a stop does: the flag and the blink go off, nothing is
// counted, colours, caption and the target come back; the error then goes on to the caller (the
// program's error handler), and the next press types.
TEST_F(ButtonPressTest, ARunThatFailsEndsAsAnyRunEndsAndTheNextPressTypes) {
  struct Case {
    const char* name;
    int group;
    bool click;
    std::function<void()> fail;
  };
  const Case cases[] = {
      {"a click's text", 1, true, [] { throw std::runtime_error("bad number"); }},
      {"a click's text, out of memory", 1, true, [] { throw std::bad_alloc(); }},
      {"a clipboard entry's paste", 9, true, [] { throw std::runtime_error("Cannot open clipboard"); }},
      {"a pressed button's text", 1, false, [] { throw std::runtime_error("bad number"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePressPorts h;
    ScriptedTyper t;
    ButtonPress p{h.Ports(), t};
    h.table = host.table;
    h.fontColours[1] = 0x0000FF;
    h.table.CurGroup = c.group;
    t.duringSend = [&](std::string_view) {
      h.fontColours[1] = kWhite;  // mid-blink
      h.fontColours[kDummyControl] = kWhite;
      h.foreground = true;        // a box of the function came up
      h.foregroundCalls.clear();
      c.fail();
    };
    if (c.click) {
      EXPECT_ANY_THROW(p.ButtonMouseDown(1, MouseButton::Left, 5, 5));
      EXPECT_EQ(h.fontColours[1], 0x0000FF) << "the blinking caption gets its colour back";
      EXPECT_EQ(h.caption, "Quillora");
      EXPECT_EQ(h.foregroundCalls, (std::vector<WindowHandle>{100})) << "the target comes back";
    } else {
      EXPECT_ANY_THROW(p.PressButton(1, 1, ""));
    }
    EXPECT_TRUE(t.stopRequested);
    EXPECT_FALSE(p.IsRunning());
    EXPECT_FALSE(h.blink);
    EXPECT_EQ(h.fontColours[kDummyControl], kBlack);
    EXPECT_TRUE(h.uses.empty()) << "a failed run does not count";
    EXPECT_TRUE(h.messages.empty());

    t.typed.clear();
    t.pasted.clear();
    h.table.CurGroup = 1;
    p.ButtonMouseDown(2, MouseButton::Left, 5, 5);
    EXPECT_EQ(t.typed, "second");
    EXPECT_EQ(h.uses.size(), 1u);
  }
}

TEST_F(ButtonPressTest, UndoTypingErasesTheLastRunOnce) {
  press.ButtonMouseDown(1, MouseButton::Left, 5, 5);
  typer.keys = 4;  // "abc" and one Enter
  press.UndoTyping();
  EXPECT_EQ(typer.backspaces, 4);
  press.UndoTyping();
  EXPECT_EQ(typer.backspaces, 4);
  host.target = 0;
  typer.keys = 2;
  press.UndoTyping();
  EXPECT_EQ(typer.backspaces, 4);
}

TEST_F(ButtonPressTest, BlinkTogglesTheTypingCaption) {
  typer.duringSend = [&](std::string_view) {
    host.fontColours[1] = kBlack;
    press.BlinkTimerTimer();
    EXPECT_EQ(host.fontColours[1], kWhite);
    press.BlinkTimerTimer();
    EXPECT_EQ(host.fontColours[1], kBlack);
    host.fontColours[kDummyControl] = 0x123456;
    host.table.CurGroup = 2;  // the clicked group is no longer shown: the group name blinks
    press.BlinkTimerTimer();
    EXPECT_EQ(host.fontColours[kDummyControl], kBlack);
  };
  press.ButtonMouseDown(1, MouseButton::Left, 5, 5);
}

// A press from a key the user still holds waits until the user's modifiers are up, so that its
// letters never arrive as Ctrl+letters; Esc during the wait stops the run, which then counts nothing.
TEST_F(ButtonPressTest, APressWaitsUntilTheUsersModifiersAreUpAndEscStopsTheWait) {
  struct Case {
    const char* name;
    bool found;  // the search window's press (a clipboard entry pastes) or every other trigger's
    int group;
    int stopAtPoll;
    std::string typed, pasted;
    std::vector<std::string> uses;
  };
  const std::vector<Case> cases = {
      {"a hot key", false, 1, -1, "abc", "", {"1,1:3"}},
      {"the search window", true, 1, -1, "abc", "", {"1,1:3"}},
      {"a clipboard entry from the search window", true, 9, -1, "", "clip text", {"9,1:0"}},
      {"Esc while waiting", false, 1, 2, "", "", {}},
  };
  for (const Case& c : cases) {
    FakePressPorts ports;
    ports.SetButton(1, 1, "abc");
    ports.SetButton(9, 1, "clip text");
    ScriptedTyper scripted;
    ButtonPress pressed{ports.Ports(), scripted};
    ports.modifierPolls = 5;
    ports.stopAtPoll = c.stopAtPoll;
    if (c.found) {
      pressed.PressFoundButton(c.group, 1);
    } else {
      pressed.PressButton(c.group, 1, "");
    }
    EXPECT_EQ(scripted.typed, c.typed) << c.name;
    EXPECT_EQ(scripted.pasted, c.pasted) << c.name;
    EXPECT_EQ(ports.uses, c.uses) << c.name;
    EXPECT_LE(ports.modifierPolls, c.stopAtPoll < 0 ? -1 : 5) << c.name << ": typed before the modifiers were up";
    EXPECT_FALSE(pressed.IsRunning()) << c.name;
  }
}

}  // namespace
}  // namespace qlr
