// The window functions on the simulated desktop: which window they find, what they do to it, and
// what a missing window does to the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "platform/VirtualKeys.h"

namespace qlr {
namespace {

// Runs window items such as {WINDOW}, {ACTIVATE}, {WINPOS} and {WINWAIT} against a simulated
// desktop and checks which window they find, what happens to it and whether the run goes on. The
// constructor adds two windows and then brings the target back to the front, because a new window
// goes on top. A function that finds no window types the text after the last bar, if there is one,
// or else stops with a message, for which a test must queue mrOk before calling Type. Clock,
// desktop and variables keep their state between Type calls of one test.
class WindowFunctions : public LanguageFixture {
protected:
  WindowFunctions() {
    sim.pump.SetCallLimit(100000);
    calc = sim.desktop.AddWindow("Calculator", "CalcFrame", "calc.exe").handle;
    report = sim.desktop.AddWindow("Quarterly Report, 2024 - Viewer", "", "viewer.exe").handle;
    sim.desktop.SetForegroundWindow(target.handle);
    host.runningButtonCaption = "Sign";
    host.runningGroupName = "Letters";
    host.currentButtonCaption = "Shown button";  // another button than the running one
  }
  // The handle must belong to a window that is still open, since the result of Find is
  // dereferenced unchecked.
  FakeWindow& Window(WindowHandle handle) { return *sim.desktop.Find(handle); }
  std::string LastMessage() const { return dialogs.shown().empty() ? "" : dialogs.shown().back().text; }
  // The blink timer is still on after a run that reached its end and off after one that was
  // stopped, so this tells the two apart once Type has returned.
  bool Stopped() const { return !host.IsBlinkTimerEnabled(); }

  WindowHandle calc = 0, report = 0;
};

// {WINDOW} compares the target's own title: exactly, or as a part with "*".
struct WindowCase {
  std::string title;
  std::string item;
  // False means that a message appears and the "x" after the item is not typed.
  bool goesOn;
};

class WindowGuard : public WindowFunctions, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowGuard, GoesOnOnlyWhenTheTargetsTitleMatches) {
  target.title = GetParam().title;
  // An answer is queued just for the cases that should stop, so an unexpected message in another
  // case finds none waiting.
  if (!GetParam().goesOn) dialogs.PushResult(mrOk);
  Type(GetParam().item + "x");
  EXPECT_EQ(Typed(), GetParam().goesOn ? "x" : "") << GetParam().item;
  EXPECT_EQ(Stopped(), !GetParam().goesOn);
  EXPECT_TRUE(dialogs.AllAnswered());
}

// Without "*" the whole title must match, case included; with it, the text before the star must
// occur in the title in the same case. An empty part matches nothing, and {WINDOW } passes for a
// target without a title. In "a|b|" the last bar starts an empty alternative, so the title
// compared is "a|b".
INSTANTIATE_TEST_SUITE_P(
    Titles, WindowGuard,
    ::testing::Values(WindowCase{"Untitled - Notepad", "{WINDOW Untitled - Notepad}", true},
                      WindowCase{"untitled - notepad", "{WINDOW Untitled - Notepad}", false},
                      WindowCase{"Untitled - Notepad", "{WINDOW Notepad*}", true},
                      WindowCase{"Untitled - Notepad", "{WINDOW notepad*}", false},
                      WindowCase{"Untitled - Notepad", "{WINDOW *}", false},
                      WindowCase{"Untitled - Notepad", "{VAR1=}{WINDOW {VAR1}*}", false},
                      WindowCase{"", "{WINDOW }", true},
                      WindowCase{"Untitled - Notepad", "{WINDOW }", false},
                      WindowCase{"a|b", "{WINDOW a|b|}", true},  // the alternative follows the last bar
                      WindowCase{"Untitled - Notepad", "{VAR1=Notepad}{WINDOW Untitled - {VAR1}}", true}));

TEST_F(WindowFunctions, MissingWindowStopsWithAMessageNamingTheRunningButton) {
  dialogs.PushResult(mrOk);
  Type("{WINDOW Calc}x");
  EXPECT_TRUE(Stopped());
  // Button and group are those of the running button; the caption "Shown button" must not appear
  // here.
  EXPECT_EQ(LastMessage(),
            "Typing has been stopped because the requested window is not active.\n\n"
            "Button: Sign\nGroup:  Letters\nWindow: Calc\nActive: Untitled - Notepad");
  EXPECT_EQ(dialogs.shown().back().type, MsgDlgType::mtInformation);
  EXPECT_GE(host.focusSinkFocused, 1);
}

TEST_F(WindowFunctions, AlternativeIsTypedInsteadOfStopping) {
  // The alternative is itself command text: {Esc} is pressed as a key, "no calc" is typed, and the
  // run then goes on with "x".
  Type("{WINDOW Calc|{Esc}no calc}x");
  EXPECT_EQ(Typed(), "no calcx");
  EXPECT_FALSE(Stopped());
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(host.focusSinkFocused, 1);
  EXPECT_NE(Events().find("+Esc -Esc"), std::string::npos);
}

TEST_F(WindowFunctions, ActivateRestoresAndBringsForward) {
  host.startDelay = 300;
  Window(calc).iconic = true;
  Type("{ACTIVATE Calculator}");
  EXPECT_EQ(sim.desktop.GetForegroundWindow(), calc);
  EXPECT_FALSE(Window(calc).iconic);
  // The run takes exactly the start delay of 300 ms; restoring the window and bringing it forward
  // add no time.
  EXPECT_EQ(sim.clock.Elapsed(), 300u);
}

TEST_F(WindowFunctions, WholeTitlesIgnoreCasePartsKeepIt) {
  // A whole title is found whatever its case, unlike in {WINDOW}. A part with "*" keeps case, so
  // "calcul*" below finds nothing.
  Type("{ACTIVATE calculator}");
  EXPECT_EQ(sim.desktop.GetForegroundWindow(), calc);
  sim.desktop.SetForegroundWindow(target.handle);
  dialogs.PushResult(mrOk);
  Type("{ACTIVATE calcul*}");
  EXPECT_EQ(LastMessage(),
            "Typing has been stopped because the requested window can not be activated.\n\n"
            "Button: Sign\nGroup:  Letters\nWindow: calcul*");
  EXPECT_EQ(sim.desktop.GetForegroundWindow(), target.handle);
}

TEST_F(WindowFunctions, PartialTitleTakesTheTopmostMatch) {
  const WindowHandle second = sim.desktop.AddWindow("Calculator (2)").handle;  // now above the first
  Type("{ACTIVATE Calc*}");
  EXPECT_EQ(sim.desktop.GetForegroundWindow(), second);
  // Raising the calculator and then the target puts the calculator above the second window, so the
  // same item now finds the other one.
  sim.desktop.SetForegroundWindow(calc);
  sim.desktop.SetForegroundWindow(target.handle);
  Type("{ACTIVATE Calc*}");
  EXPECT_EQ(sim.desktop.GetForegroundWindow(), calc);
}

TEST_F(WindowFunctions, TitlesAreReadUpTo254Characters) {
  const std::string longTitle(254, 'a');
  const WindowHandle window = sim.desktop.AddWindow(longTitle + "TAIL").handle;
  dialogs.PushResult(mrOk);
  // "TAIL" starts at character 255, just past what is read, so a search for it fails while one for
  // the beginning succeeds.
  Type("{ACTIVATE TAIL*}");
  EXPECT_TRUE(Stopped());
  EXPECT_EQ(sim.desktop.GetForegroundWindow(), target.handle);
  Type("{ACTIVATE aaaa*}");
  EXPECT_EQ(sim.desktop.GetForegroundWindow(), window);
}

struct PlaceCase {
  std::string item;
  Rect rect;
};

class Placing : public WindowFunctions, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(Placing, MovesOrSizesTheWindowAndRaisesIt) {
  Window(calc).rect = Rect{100, 100, 500, 400};
  Window(report).rect = Rect{100, 100, 500, 400};
  // The calculator starts minimised so that the test also shows that placing restores it.
  Window(calc).iconic = true;
  Type(GetParam().item + "x");
  const WindowHandle moved = GetParam().item.find("Report") != std::string::npos ? report : calc;
  EXPECT_EQ(Window(moved).rect, GetParam().rect) << GetParam().item;
  EXPECT_EQ(sim.desktop.EnumWindows().front(), moved);
  EXPECT_EQ(sim.desktop.GetForegroundWindow(), moved);
  EXPECT_FALSE(Window(moved).iconic);
  EXPECT_EQ(Typed(), "");  // the keys went to the moved window, which has no edit control
}

// {WINPOS} keeps the size: 400 by 300 moved to 10,20 ends at 410,320. {WINSIZE} keeps the top left
// corner: 640 by 480 from 100,100 ends at 740,580. The title is whatever follows the second comma,
// so it may hold commas itself.
INSTANTIATE_TEST_SUITE_P(Items, Placing,
                         ::testing::Values(PlaceCase{"{WINPOS 10,20,Calculator}", Rect{10, 20, 410, 320}},
                                           PlaceCase{"{WINSIZE 400,300,Calculator}", Rect{100, 100, 500, 400}},
                                           PlaceCase{"{WINSIZE 640,480,Calc*}", Rect{100, 100, 740, 580}},
                                           PlaceCase{"{WINPOS -5,7,Quarterly Report, 2024 - Viewer}",
                                                     Rect{-5, 7, 395, 307}},
                                           PlaceCase{"{VAR1=Calc}{WINPOS 0,0,{VAR1}*}", Rect{0, 0, 400, 300}}));

TEST_F(WindowFunctions, BadNumbersEndPlacingSilently) {
  // In turn: a position that is no number, a missing height, spaces instead of commas, and a
  // variable in place of a number. The last fails although the variable holds 5; in the title part
  // a variable is expanded.
  for (const char* item : {"{WINPOS x,20,Calculator}", "{WINSIZE 10,Calculator}", "{WINPOS 10 20 Calculator}",
                           "{VAR1=5}{WINPOS {VAR1},20,Calculator}"}) {
    Type(std::string(item) + "x");
    // This test does not set the rectangle, so this is the one AddWindow gives a new window: it
    // has not been touched.
    EXPECT_EQ(Window(calc).rect, (Rect{100, 100, 740, 580})) << item;
    EXPECT_EQ(sim.desktop.GetForegroundWindow(), target.handle) << item;
  }
  EXPECT_EQ(Typed(), "xxxx");
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(WindowFunctions, PlacingAMissingWindowStopsOrTypesTheAlternative) {
  dialogs.PushResult(mrOk);
  Type("{WINPOS 1,2,Nothing}x");
  EXPECT_EQ(LastMessage(),
            "Typing has been stopped because the requested window can not be found.\n\n"
            "Button: Sign\nGroup:  Letters\nWindow: Nothing");
  // Each missing window has its own alternative, and the run continues after both: "alt", "ern",
  // "x".
  Type("{WINMAX Nothing|alt}{WINMIN Nothing|ern}x");
  EXPECT_EQ(Typed(), "alternx");
}

TEST_F(WindowFunctions, MaximiseRestoresFirstMinimiseDoesNotBringForward) {
  Window(calc).iconic = true;
  Type("{WINMAX Calculator}");
  EXPECT_TRUE(Window(calc).maximized);
  EXPECT_FALSE(Window(calc).iconic);
  EXPECT_EQ(sim.desktop.GetForegroundWindow(), calc);

  sim.desktop.SetForegroundWindow(target.handle);
  // The report is minimised while the target is in front, and "x" still reaches the target because
  // {WINMIN} leaves the foreground window alone.
  Type("{WINMIN Quarterly*}x");
  EXPECT_TRUE(Window(report).iconic);
  EXPECT_EQ(sim.desktop.GetForegroundWindow(), target.handle);
  EXPECT_EQ(Typed(), "x");
}

TEST_F(WindowFunctions, WinWaitSearchesEvery100MillisecondsUpToItsTimeOut) {
  // Five seconds give 50 searches, at 0, 100 and so on up to 4900 ms. The window appears just in
  // time for the last one.
  sim.clock.At(4900, [this] { sim.desktop.AddWindow("Setup"); });  // the 50th search
  Type("{WINWAIT Setup,5}");
  EXPECT_FALSE(Stopped());
  EXPECT_EQ(sim.desktop.GetWindowTextA(sim.desktop.GetForegroundWindow()), "Setup");
  EXPECT_EQ(sim.clock.Elapsed(), 4900u);
}

TEST_F(WindowFunctions, WinWaitTimesOutAfterItsLastSearch) {
  sim.clock.At(5000, [this] { sim.desktop.AddWindow("Setup"); });  // too late for the 50th search
  dialogs.PushResult(mrOk);
  Type("{WINWAIT Setup,5}x");
  EXPECT_TRUE(Stopped());
  // There is no further wait after the last search, so the run ends at 4900 ms and not at 5000.
  EXPECT_EQ(sim.clock.Elapsed(), 4900u);
  // In this message the group comes before the button, and the time is shown in seconds as written
  // in the item.
  EXPECT_EQ(LastMessage(),
            "Typing has been stopped because the requested window did not become active.\n\n"
            "Group:  Letters\nButton: Sign\nWindow: Setup\nTimeout: 5");
}

TEST_F(WindowFunctions, WinWaitWithNoTimeSearchesOnce) {
  // Zero or a negative time still allows one search, without any waiting, before the alternative
  // is typed.
  for (const char* item : {"{WINWAIT Setup,0|a}", "{WINWAIT Setup,-3|b}"}) Type(item);
  EXPECT_EQ(sim.clock.Elapsed(), 0u);
  EXPECT_EQ(Typed(), "ab");
}

TEST_F(WindowFunctions, WinWaitReadsTheTimeAfterTheLastComma) {
  sim.clock.At(300, [this] { sim.desktop.AddWindow("Save as, please"); });
  // Splitting at the last comma gives the title "Save as, please" and the time 2.
  Type("{WINWAIT Save as, please,2}x");
  EXPECT_FALSE(Stopped());
  EXPECT_EQ(sim.desktop.GetWindowTextA(sim.desktop.GetForegroundWindow()), "Save as, please");
  Type("{WINWAIT Setup}{WINWAIT Setup,x}y");  // no time: nothing happens
  EXPECT_EQ(sim.clock.Elapsed(), 300u);
}

TEST_F(WindowFunctions, WinWaitEndsWhenTheRunIsStopped) {
  // The halt arrives as a message, so it can take effect just because the wait handles messages
  // between its searches. It ends the wait within one interval of 100 ms and without the time-out
  // message.
  sim.pump.PostMessageAt(1000, [this] { host.HaltTyping(); });
  Type("{WINWAIT Setup,60}x");
  EXPECT_LE(sim.clock.Elapsed(), 1100u);
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(Typed(), "");
}

TEST_F(WindowFunctions, WinWaitEndsOnAHeldStopKeyButNotOnAnEarlierOne) {
  sim.keyboard.UserTap(vk::Escape);  // pressed and let go before the run: no stop request
  // The key is held for 100 ms, as long as the gap between two searches, so a check falls within
  // that time. The lower bound of 2000 ms below shows that the earlier tap did not end the wait.
  sim.UserKeyDownAt(2000, vk::Escape);
  sim.UserKeyUpAt(2100, vk::Escape);
  Type("{WINWAIT Setup,60}x");
  EXPECT_LE(sim.clock.Elapsed(), 2100u);
  EXPECT_GE(sim.clock.Elapsed(), 2000u);
  EXPECT_TRUE(engine.StopTyping);
  EXPECT_EQ(Typed(), "");
}

TEST_F(WindowFunctions, AppComparesTheProgramByteForByte) {
  Type("{APP notepad.exe}x");
  EXPECT_EQ(Typed(), "x");
  target.program = "NOTEPAD.EXE";
  dialogs.PushResult(mrOk);
  Type("{APP notepad.exe}y");
  // This is still the "x" of the first run; the "y" was not typed.
  EXPECT_EQ(Typed(), "x");
  EXPECT_TRUE(Stopped());
  EXPECT_EQ(LastMessage(),
            "Typing has been stopped because the requested application is not active.\n\n"
            "Button: Sign\nGroup:  Letters\nApplication: notepad.exe\nActive: NOTEPAD.EXE");
}

TEST_F(WindowFunctions, AWindowThatClosesMeanwhileIsNoLongerFound) {
  // The window closes halfway through the delay, so {WINMAX} looks for it at 100 ms and finds
  // nothing. The handle must not be passed to Window() after that.
  sim.clock.At(50, [this] { sim.desktop.CloseWindow(calc); });
  dialogs.PushResult(mrOk);
  Type("{DELAY 100}{WINMAX Calculator}");
  EXPECT_TRUE(Stopped());
  EXPECT_EQ(sim.desktop.GetForegroundWindow(), target.handle);
}

// An empty partial title names no window, not whichever comes first: each function stops with
// its not-found message and no window is touched.
TEST_F(WindowFunctions, AnEmptyPartialTitleFindsNoWindow) {
  struct Case {
    const char* item;
    const char* message;  // its first line
  };
  // The {WINSIZE} case relies on variable 1 still being empty from the second case, as values
  // outlast a run. {WINWAIT} gets time 0 so that it searches once and does not wait.
  const Case cases[] = {
      {"{ACTIVATE *}", "Typing has been stopped because the requested window can not be activated."},
      {"{VAR1=}{ACTIVATE {VAR1}*}", "Typing has been stopped because the requested window can not be activated."},
      {"{WINPOS 0,0,*}", "Typing has been stopped because the requested window can not be found."},
      {"{WINSIZE 10,10,{VAR1}*}", "Typing has been stopped because the requested window can not be found."},
      {"{WINMAX *}", "Typing has been stopped because the requested window can not be found."},
      {"{WINMIN *}", "Typing has been stopped because the requested window can not be found."},
      {"{WINWAIT *,0}", "Typing has been stopped because the requested window did not become active."},
  };
  // A search that took the empty text as part of any title would pick this window first.
  sim.desktop.AddWindow("");  // the topmost window has no title
  for (const Case& c : cases) {
    dialogs.PushResult(mrOk);
    Type(std::string(c.item) + "x");
    EXPECT_TRUE(Stopped()) << c.item;
    EXPECT_EQ(Typed(), "") << c.item;
    // Just the first line is compared, because the lines below it name the window asked for and
    // differ from case to case.
    EXPECT_EQ(LastMessage().substr(0, LastMessage().find('\n')), c.message) << c.item;
    EXPECT_EQ(sim.desktop.GetForegroundWindow(), target.handle) << c.item;
    EXPECT_FALSE(Window(calc).iconic) << c.item;
    EXPECT_TRUE(dialogs.AllAnswered()) << c.item;
  }
}

}  // namespace
}  // namespace qlr
