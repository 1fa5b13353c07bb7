/*
 * Checks the application object, timers, modal forms, key handling and window messages on a
 * simulated desktop with a virtual clock. The tests act as the user through the headless helpers,
 * and time moves only when a test waits, advances the clock or runs the application loop. Errors
 * thrown in handlers go to the application's OnException if one is set, otherwise to whoever
 * triggered the handler. A modal form takes its user actions from answers queued before ShowModal
 * is called.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "support/HeadlessUi.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Timer.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

using headless::Click;
using headless::CloseWindow;
using headless::PressKey;
using headless::TypeText;

// The member order matters: the form is built on ui.app and so has to come after ui and be
// destroyed before it. The button is added before the edit, which also makes it first in the Tab
// order.
class ApplicationTest : public ::testing::Test {
protected:
  testsupport::HeadlessUi ui;
  Form form{ui.app, "TTestForm"};
  Button& button = form.Add<Button>("Button1");
  Edit& edit = form.Add<Edit>("Edit1");
};

TEST_F(ApplicationTest, AnErrorEscapingAHandlerGoesToTheApplicationsHandler) {
  std::vector<std::string> logged;
  // The sender is the class name of the form for a control's handler and TTimer for a timer. The
  // thrown 42 is no std::exception, so the handler gets one that says "unknown error" in its
  // place.
  ui.app.OnException = [&](const std::exception& error, std::string_view sender) {
    logged.push_back(std::string(error.what()) + " in " + std::string(sender));
  };
  button.OnClick = [](Control&) { throw std::runtime_error("disk full"); };
  Timer timer(ui.app, 100, true);
  timer.OnTimer = [](Timer&) { throw 42; };
  form.Show();
  Click(button);
  ui.Wait(100);
  EXPECT_EQ(logged, (std::vector<std::string>{"disk full in TTestForm", "unknown error in TTimer"}));
}

TEST_F(ApplicationTest, WithoutAHandlerTheErrorReachesTheCaller) {
  button.OnClick = [](Control&) { throw std::runtime_error("disk full"); };
  form.Show();
  // With no OnException set, the error comes out of the call that caused the click.
  EXPECT_THROW(Click(button), std::runtime_error);
  // Kept errors do not linger: the next action is clean.
  button.OnClick = nullptr;
  EXPECT_NO_THROW(Click(button));
}

TEST_F(ApplicationTest, TimersRunOnTheVirtualClockWhileEnabled) {
  int ticks = 0;
  Timer timer(ui.app, 250, false);
  timer.OnTimer = [&](Timer&) { ++ticks; };
  ui.Wait(1000);
  EXPECT_EQ(ticks, 0);
  // The interval starts when the timer is enabled: the 1000 ms spent disabled do not count, so the
  // first tick comes after 249 + 1 ms and not at once.
  timer.SetEnabled(true);
  ui.Wait(249);
  EXPECT_EQ(ticks, 0);
  ui.Wait(1);
  EXPECT_EQ(ticks, 1);
  ui.Wait(250);
  EXPECT_EQ(ticks, 2);
  timer.SetEnabled(false);
  ui.Wait(1000);
  EXPECT_EQ(ticks, 2);
  // The engine's own message processing runs them too.
  timer.SetEnabled(true);
  // Advancing the clock only makes the tick due; processing the messages runs it.
  ui.desktop.clock.Advance(250);
  ui.desktop.platform().pump.ProcessMessages();
  EXPECT_EQ(ticks, 3);
}

// The first answer's click sets the result, but OnClose refuses, so the form stays modal and asks
// for the next answer. Two answers must be queued for this, and OnClose runs twice.
TEST_F(ApplicationTest, ModalFormEndsOnAButtonsResultAndOnCloseMayRefuse) {
  button.modalResult = mrYes;
  int closeCalls = 0;
  form.OnClose = [&](Form&, CloseAction& action) {
    if (++closeCalls == 1) action = CloseAction::None;
  };
  ui.backend.AnswerNextModal([&](Form&) { Click(button); });  // refused by OnClose
  ui.backend.AnswerNextModal([&](Form&) { Click(button); });
  EXPECT_EQ(form.ShowModal(), mrYes);
  EXPECT_EQ(closeCalls, 2);
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(form.IsModal());
}

TEST_F(ApplicationTest, AModalFormWithoutAnAnswerFailsTheTest) {
  // With nothing queued nobody could ever close the form, so ShowModal throws instead of waiting
  // forever. The modal state must be undone on that way out too.
  EXPECT_THROW(form.ShowModal(), std::logic_error);
  EXPECT_FALSE(form.IsModal());
  // This answer is used up without closing the form, so the loop finds no further one and throws
  // as well.
  ui.backend.AnswerNextModal([](Form&) {});
  EXPECT_THROW(form.ShowModal(), std::logic_error);
}

TEST_F(ApplicationTest, KeysGoToTheFocusedControlAndHandlersMaySwallowThem) {
  std::string seen;
  // The handler runs before the edit takes the character: "axb" is seen in full, but the accepted
  // x never reaches the text.
  edit.OnKeyPress = [&](Control&, CharEvent& event) {
    seen += event.ch;
    if (event.ch == 'x') event.Accept();
  };
  form.Show();
  headless::Focus(edit);
  TypeText(form, "axb");
  EXPECT_EQ(edit.Text(), "ab");
  EXPECT_EQ(seen, "axb");
  PressKey(form, vk::Back);
  EXPECT_EQ(edit.Text(), "a");
  // Tab moves on to the button; Space clicks it.
  int clicks = 0;
  button.OnClick = [&](Control&) { ++clicks; };
  // The button was added before the edit, so going back with Shift+Tab is what leads to it.
  PressKey(form, vk::Tab, ssShift);
  EXPECT_TRUE(button.Focused());
  PressKey(form, vk::Space);
  EXPECT_EQ(clicks, 1);
}

// A handler may hand the control another key than the one pressed: the control reacts to the
// new one, and a taken key-down keeps the form's own keys (Tab, Enter) from acting too.
TEST_F(ApplicationTest, KeyHandlersMayRewriteWhatTheControlSees) {
  // The event is passed by reference, and the edit inserts what the handler leaves in it: typing
  // "xa" gives "xb".
  edit.OnKeyPress = [](Control&, CharEvent& event) {
    if (event.ch == 'a') event.ch = 'b';
  };
  edit.OnKeyDown = [](Control&, KeyEvent& event) {
    if (event.key == vk::Tab) event.Accept();
  };
  form.Show();
  headless::Focus(edit);
  TypeText(form, "xa");
  EXPECT_EQ(edit.Text(), "xb");
  PressKey(form, vk::Tab);
  EXPECT_TRUE(edit.Focused());
}

// DropFocus parks the focus on a control left of the visible area. Tab leads from there to the
// first real control, and going round the form never comes back to the sink.
TEST_F(ApplicationTest, FocusSinkSitsOutsideTheWindowAndTakesNoTab) {
  form.Show();
  form.DropFocus();
  EXPECT_TRUE(form.FocusSink().Focused());
  EXPECT_LT(form.FocusSink().BoundsRect().right, 0);
  PressKey(form, vk::Tab);
  EXPECT_TRUE(button.Focused());
  PressKey(form, vk::Tab);
  EXPECT_TRUE(edit.Focused());
  PressKey(form, vk::Tab);
  EXPECT_TRUE(button.Focused());
}

TEST_F(ApplicationTest, ClosingTheMainFormEndsTheProgram) {
  ui.app.SetMainForm(&form);
  Timer timer(ui.app, 1000, true);
  timer.OnTimer = [&](Timer&) { form.Close(); };
  form.Show();
  // Nothing here waits, so Run has to move the virtual clock itself until the timer is due. It
  // returns once the main form has closed, at 1000 ms exactly.
  ui.app.Run();
  EXPECT_TRUE(ui.app.Terminated());
  EXPECT_EQ(ui.desktop.clock.Elapsed(), 1000u);
}

TEST_F(ApplicationTest, OwnMessageHandlersAnswerTheirMessages) {
  // Returning false passes the message on as unhandled, so one handler can claim a single wParam
  // of a message number. Perform also reports false for a number that has no handler.
  form.SetMessageHandler(0x0112, [](WindowMessage& message) {
    if (message.wParam != 1001) return false;
    message.result = 7;
    return true;
  });
  WindowMessage ours{0x0112, 1001, 0};
  WindowMessage other{0x0112, 0xF060, 0};
  WindowMessage unknown{0x0400, 0, 0};
  EXPECT_TRUE(form.Perform(ours));
  EXPECT_EQ(ours.result, 7);
  EXPECT_FALSE(form.Perform(other));
  EXPECT_FALSE(form.Perform(unknown));
}

}  // namespace
}  // namespace qlr::ui

namespace qlr::ui {
namespace {

TEST(HeadlessForms, AreWindowsOfTheSimulatedDesktop) {
  testsupport::HeadlessUi ui;
  // Held by pointer so that the form can be destroyed in mid-test; its window must then disappear
  // from the desktop.
  auto form = std::make_unique<Form>(ui.app, "TMainForm");
  form->SetCaption("Quillora");
  form->SetBounds(10, 20, 300, 200);
  Desktop& desktop = ui.desktop.desktop;
  const WindowHandle handle = desktop.FindWindowA("TMainForm", "Quillora");
  ASSERT_NE(handle, 0u);
  EXPECT_EQ(handle, form->Handle());
  EXPECT_EQ(desktop.GetWindowThreadProcessId(handle, nullptr), desktop.GetCurrentThreadId());
  // SetBounds takes a width and a height while the window rectangle holds right and bottom edges:
  // 10 + 300 = 310 and 20 + 200 = 220.
  EXPECT_EQ(desktop.GetWindowRect(handle), (Rect{10, 20, 310, 220}));

  ui.desktop.desktop.OpenEditorWindow("Notepad");
  form->Show();
  EXPECT_EQ(desktop.GetForegroundWindow(), handle);
  desktop.SetForegroundWindow(desktop.FindWindowA(nullptr, "Notepad"));
  // A window that belongs to no form is in front now, so there is no foreground form to report.
  EXPECT_EQ(ui.backend.ForegroundForm(), nullptr);
  form->BringToForeground();
  EXPECT_EQ(ui.backend.ForegroundForm(), form.get());

  form.reset();
  EXPECT_EQ(desktop.FindWindowA("TMainForm", nullptr), 0u);
}

}  // namespace
}  // namespace qlr::ui
