// The pickers that wait for a click on another window or a place of the screen: what each answers,
// each way to cancel, and the one wait they share.
#include <gtest/gtest.h>

#include "editor/ScreenPickers.h"
#include "platform/VirtualKeys.h"
#include "platform/fake/SimulatedDesktop.h"
#include "support/ScriptedDialogs.h"

namespace qlr {
namespace {

// A picker blocks until its wait ends, so a test first queues the dialog answers and schedules the
// user's actions, then calls the picker; virtual time passes during the wait and sets the actions
// off. The members refer to one another, so wait must stay declared below sim, and pickers below
// dialogs, sim and wait.
class ScreenPickersTest : public ::testing::Test {
public:
  ScreenPickersTest() {
    FakeWindow& own = sim.desktop.AddWindow("Edit Button", "TQlrForm", "quillora.exe");
    // The thread id marks the window as one of this program's own, which the wait does not accept
    // as a pick.
    own.threadId = FakeDesktop::OwnThreadId;
    editor = own.handle;
    sim.desktop.OpenEditorWindow("Letter - Editor", "notepad.exe");
    target = sim.desktop.AddWindow("Report - Viewer", "Viewer", "viewer.exe").handle;
    sim.desktop.Find(target)->rect = Rect{30, 40, 530, 440};
  }
  // After ms of virtual time the user clicks the window, which comes to the front, at a point.
  void ClickAfter(std::uint64_t ms, WindowHandle window, Point at) {
    sim.clock.After(ms, [this, window, at] {
      // The cursor moves first, so that a picker reacting to the new front window already finds
      // the clicked point.
      sim.desktop.cursor = at;
      sim.desktop.SetForegroundWindow(window);
    });
  }
  void EscapeAfter(std::uint64_t ms) {
    // The key stays down until it is released, so a test that waits again has to let it go.
    sim.clock.After(ms, [this] { sim.keyboard.UserKeyDown(vk::Escape); });
  }

  SimulatedDesktop sim;
  testsupport::ScriptedDialogs dialogs;
  WindowHandle editor = 0, target = 0;
  std::vector<bool> enabledStates;
  int pumps = 0;
  bool ending = false;
  // The ports read the fixture's fields when called, so a test can set ending in the middle of a
  // wait.
  PickWait wait{PickWait::Ports{.desktop = sim.desktop,
                                .keyboard = sim.keyboard,
                                .clock = sim.clock,
                                .processMessages = [this] { ++pumps; },
                                .ending = [this] { return ending; },
                                .enableEditor = [this](bool enabled) { enabledStates.push_back(enabled); },
                                .editor = [this] { return editor; }}};
  ScreenPickers pickers{dialogs, sim.desktop, wait};
};

TEST_F(ScreenPickersTest, AClickedWindowGivesItsTitleAndPlaceWhileTheEditorIsDisabledAndMessagesFlow) {
  dialogs.PushResult(mrOk);
  ClickAfter(500, target, {100, 50});
  const auto picked = pickers.AskWindowTitleFor("This function allows Quillora to maximize a specific window.");
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->title, "Report - Viewer");
  EXPECT_EQ(picked->rect, (Rect{30, 40, 530, 440}));
  EXPECT_EQ(enabledStates, (std::vector<bool>{false, true})) << "disabled while waiting, enabled after";
  // The click comes after 500 ms, so 40 pumps mean at least one every 12.5 ms on average.
  EXPECT_GE(pumps, 40) << "messages are handled every few milliseconds of the wait";
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text,
            "This function allows Quillora to maximize a specific window.\n\nTo manually enter the title of the window, "
            "press Cancel now.\n\n To start, click OK and DIRECTLY after that on the title bar of the window you want "
            "to be active.");
  EXPECT_EQ(dialogs.shown()[0].buttons, mbOK | mbCancel);
}

// A click on the window that was in front before the question counts: the wait puts the edit
// window in front first.
TEST_F(ScreenPickersTest, TheWindowThatWasInFrontBeforeCanBePicked) {
  sim.desktop.SetForegroundWindow(target);
  dialogs.PushResult(mrOk);
  ClickAfter(200, target, {1, 1});
  EXPECT_EQ(pickers.AskActivateTitle(), "Report - Viewer");
}

TEST_F(ScreenPickersTest, EveryWayToEndAWaitWithoutAPickGivesNothing) {
  // Each row only prepares its way out; the loop below calls the picker afterwards.
  const struct {
    const char* why;
    std::function<void(ScreenPickersTest&)> act;
  } rows[] = {
      {"Cancel in the question", [](ScreenPickersTest& t) { t.dialogs.PushCancel(); }},
      {"Escape while waiting",
       [](ScreenPickersTest& t) {
         t.dialogs.PushResult(mrOk);
         t.EscapeAfter(300);
       }},
      {"a window of this program",
       [](ScreenPickersTest& t) {
         t.dialogs.PushResult(mrOk);
         FakeWindow& own = t.sim.desktop.AddWindow("Quillora", "TMainForm", "quillora.exe");
         own.threadId = FakeDesktop::OwnThreadId;
         t.ClickAfter(300, own.handle, {5, 5});
       }},
      {"no click within the time limit", [](ScreenPickersTest& t) { t.dialogs.PushResult(mrOk); }},
      {"the program ends",
       [](ScreenPickersTest& t) {
         t.dialogs.PushResult(mrOk);
         t.sim.clock.After(300, [&t] { t.ending = true; });
       }},
  };
  for (const auto& row : rows) {
    ScreenPickersTest& t = *this;
    row.act(t);
    const std::uint64_t started = sim.clock.Elapsed();
    EXPECT_EQ(pickers.AskWindowTitle("Window"), std::nullopt) << row.why;
    // Measured on the virtual clock. The row without a click runs into the limit, and 100 ms are
    // allowed for overshoot.
    EXPECT_LE(sim.clock.Elapsed() - started, PickWait::kTimeLimitMs + 100) << row.why;
    EXPECT_FALSE(wait.Waiting()) << row.why;
    // The rows share one fixture: a key still down or ending still set would end the next row's
    // wait too.
    sim.keyboard.UserKeyUp(vk::Escape);
    ending = false;
    // An answer left over would be taken by the next row's question.
    EXPECT_TRUE(dialogs.AllAnswered()) << row.why;
  }
}

// The desktop window in front for a moment is no pick, nor the edit window coming back to the front;
// the window clicked after them is.
TEST_F(ScreenPickersTest, TheDesktopWindowOrTheEditWindowInFrontIsNoPick) {
  dialogs.PushResult(mrOk);
  sim.clock.After(100, [this] { sim.desktop.MoveForegroundToDesktopWindow(); });
  sim.clock.After(200, [this] { sim.desktop.SetForegroundWindow(editor); });
  ClickAfter(400, target, {3, 3});
  EXPECT_EQ(pickers.AskWindowTitle("WinWait"), "Report - Viewer");
}

TEST_F(ScreenPickersTest, AWindowThatClosesWhileBeingPickedGivesAnEmptyTitle) {
  dialogs.PushResult(mrOk);
  // Both steps run in one callback, so the wait gets no turn between them and finds the window
  // already gone.
  sim.clock.After(300, [this] {
    sim.desktop.SetForegroundWindow(target);
    sim.desktop.CloseWindow(target);
  });
  const auto picked = pickers.AskWindowTitle("Window");
  EXPECT_TRUE(!picked || picked->empty()) << "nothing that could be inserted as a title";
}

TEST_F(ScreenPickersTest, ASecondPickerCannotStartInsideTheFirst) {
  dialogs.PushResult(mrOk);
  // Starts with a text, so the empty result checked below also proves that the inner call was
  // made.
  std::optional<std::string> inner = "not asked";
  // Runs inside the outer wait, which must go on after the refusal and still take the click at 300
  // ms.
  sim.clock.After(100, [this, &inner] { inner = pickers.GetMousePos(); });
  ClickAfter(300, target, {7, 8});
  EXPECT_EQ(pickers.AskWindowTitle("Window"), "Report - Viewer");
  EXPECT_EQ(inner, std::nullopt) << "refused without a question";
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(ScreenPickersTest, TheApplicationPickerNamesTheProgramAsTheAppItemComparesIt) {
  dialogs.PushResult(mrOk);
  ClickAfter(200, target, {1, 1});
  // The answer is the program's file name, not the window title.
  EXPECT_EQ(pickers.AskApplicationName(), "viewer.exe");
}

TEST_F(ScreenPickersTest, MousePickersGiveTheCursorWhereTheUserClicked) {
  dialogs.PushResult(mrOk);
  ClickAfter(200, target, {120, 340});
  EXPECT_EQ(pickers.GetMousePos(), "120,340");

  // The area takes two questions and two clicks. Both clicks are scheduled before the picker
  // starts, at 200 and 600 ms, so the second falls into the second wait; the result joins the
  // points in that order.
  dialogs.PushResult(mrOk);
  dialogs.PushResult(mrOk);
  ClickAfter(200, target, {-20, 15});  // a monitor left of the primary one
  sim.clock.After(600, [this] {
    sim.desktop.cursor = {300, 400};
    sim.desktop.SetForegroundWindow(sim.desktop.FindWindowA(nullptr, "Letter - Editor"));
  });
  EXPECT_EQ(pickers.GetMouseSelect(), "-20,15,300,400");
  EXPECT_EQ(dialogs.shown().back().text,
            "Click OK and DIRECTLY after that at the bottom right of the area you want to select.");
}

TEST_F(ScreenPickersTest, TheAreaPickerCancelledAtEitherQuestionGivesNothing) {
  dialogs.PushCancel();
  EXPECT_EQ(pickers.GetMouseSelect(), std::nullopt);
  // The first corner is picked here, but cancelling the second question drops it, so no half area
  // comes back.
  dialogs.PushResult(mrOk);
  dialogs.PushCancel();
  ClickAfter(200, target, {1, 1});
  EXPECT_EQ(pickers.GetMouseSelect(), std::nullopt);
}

}  // namespace
}  // namespace qlr
