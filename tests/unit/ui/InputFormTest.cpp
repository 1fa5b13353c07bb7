/*
 * Runs the modal text queries of FormDialogs on a headless backend. A query call returns only when
 * its window closes, so each test first queues a callback with AnswerNextModal; that callback
 * plays the user while the window is up, and the checks after the call look at the return value,
 * the caller's text and the recorded modal show. One InputForm serves the plain, masked and
 * check-box queries, so some tests open it twice to see that nothing carries over from the first
 * use. The scaling test builds its own objects because it must set the pixel density before the
 * form exists.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/VirtualKeys.h"
#include "support/HeadlessUi.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/FormDialogs.h"
#include "ui/Label.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

using headless::Click;
using headless::ClickButton;
using headless::CloseWindow;
using headless::PressKey;
using headless::TypeText;

class InputFormTest : public ::testing::Test {
protected:
  testsupport::HeadlessUi ui;
  FormDialogs dialogs{ui.app};
  // Members are built in declaration order: dialogs needs ui.app, and this reference needs
  // dialogs. Callbacks use it to reach the named controls that a plain Form& does not offer.
  InputForm& form = dialogs.InputWindow();
};

TEST_F(InputFormTest, EnterConfirmsAndIsNotTyped) {
  std::string text = "Old name";
  ui.backend.AnswerNextModal([](Form& f) {
    TypeText(f, "New name");
    PressKey(f, vk::Return);
  });
  EXPECT_TRUE(dialogs.InputQueryPos("Rename Group", "New group name:", text));
  EXPECT_EQ(text, "New name");  // the old text was selected, so typing replaced it
}

TEST_F(InputFormTest, EnterTypedAsACharacterConfirmsToo) {
  std::string text;
  // The carriage return closes the window in the middle of the typed string, so "def" must not
  // reach the result.
  ui.backend.AnswerNextModal([](Form& f) { TypeText(f, "abc\rdef"); });
  EXPECT_TRUE(dialogs.InputQueryPos("Caption", "Prompt", text));
  EXPECT_EQ(text, "abc");
}

TEST_F(InputFormTest, EscapeCancelAndTheCloseBoxLeaveTheTextAsItWas) {
  // Each way out starts from a fresh text and types over it first, so a query that wrote back on
  // cancelling would show up. The name of the way is printed with a failure.
  for (const char* how : {"escape", "cancel", "close"}) {
    std::string text = "unchanged";
    ui.backend.AnswerNextModal([&](Form& f) {
      TypeText(f, "something else");
      if (std::string(how) == "escape") PressKey(f, vk::Escape);
      if (std::string(how) == "cancel") ClickButton(f, "Cancel");
      if (std::string(how) == "close") CloseWindow(f);
    });
    EXPECT_FALSE(dialogs.InputQuery("Password", "Enter the password:", text)) << how;
    EXPECT_EQ(text, "unchanged") << how;
  }
}

TEST_F(InputFormTest, PasswordQueryIsMaskedAndCentred) {
  std::string text;
  char mask = 0;
  ui.backend.AnswerNextModal([&](Form& f) {
    // The mask is read while the window is open, since the same edit box is set up again for the
    // next query.
    mask = form.EditBox.PasswordChar();
    EXPECT_TRUE(form.EditBox.Focused());
    TypeText(f, "s3cret");
    ClickButton(f, "OK");
  });
  // The cursor is put far from the middle so that a window placed by the cursor, as InputQueryPos
  // does, could not pass the centring checks below.
  ui.backend.SetCursorPos({5, 5});
  EXPECT_TRUE(dialogs.InputQuery("Password", "Enter the password:", text));
  EXPECT_EQ(text, "s3cret");
  EXPECT_EQ(mask, '*');
  const Rect shown = ui.backend.ModalShows().back().bounds;
  EXPECT_EQ(shown.left, (1920 - shown.Width()) / 2);
  EXPECT_EQ(shown.top, (1080 - shown.Height()) / 2);
  EXPECT_TRUE(ui.backend.ModalShows().back().stayOnTop);

  // The next plain query is not masked.
  ui.backend.AnswerNextModal([&](Form& f) {
    mask = form.EditBox.PasswordChar();
    PressKey(f, vk::Return);
  });
  dialogs.InputQueryPos("Name", "Name:", text);
  EXPECT_EQ(mask, '\0');
}

TEST_F(InputFormTest, LayoutFollowsTheEditBox) {
  std::string text;
  bool checked = false;
  // Both queries lay out the same form, so the plain bounds have to be copied inside the first
  // callback before the second query moves the button.
  Rect plainOk, checkOk;
  int plainHeight = 0, checkHeight = 0;
  ui.backend.AnswerNextModal([&](Form& f) {
    plainOk = form.OkButton.BoundsRect();
    plainHeight = f.ClientHeight();
    PressKey(f, vk::Escape);
  });
  dialogs.InputQueryPos("Caption", "Prompt", text);
  ui.backend.AnswerNextModal([&](Form& f) {
    checkOk = form.OkButton.BoundsRect();
    checkHeight = f.ClientHeight();
    EXPECT_TRUE(form.CheckBox1.Visible());
    EXPECT_EQ(form.CheckBox1.Top(), form.EditBox.Top() + 32);
    PressKey(f, vk::Escape);
  });
  dialogs.InputCheckPos("Caption", "Prompt", "Check", text, checked);

  EXPECT_EQ(form.ClientWidth(), 249 + 16);
  EXPECT_EQ(form.Label1.BoundsRect(), (Rect{8, 8, 8 + 249, 44}));
  EXPECT_EQ(form.EditBox.Top(), 40);
  EXPECT_EQ(plainOk.top, 72);
  // The two 75-wide buttons with a gap of 21 are centred as a group: (265 - 150 - 21) / 2 = 47,
  // which puts Cancel at 47 + 75 + 21 = 143.
  EXPECT_EQ(plainOk.left, (265 - 2 * 75 - 21) / 2);
  EXPECT_EQ(form.CancelButton.Left(), plainOk.left + 75 + 21);
  EXPECT_EQ(plainHeight, 72 + 25 + 10);
  // The check box takes the row at 72 where OK stood, so OK moves down to 100 and the client
  // height grows by the same 28, from 107 to 135.
  EXPECT_EQ(checkOk.top, plainOk.top + 28);
  EXPECT_EQ(checkHeight - plainHeight, 28);
}

TEST_F(InputFormTest, QueryAtTheCursorStepsAsideFromItsCentredPlace) {
  std::string text;
  // Opens a query with the cursor at the given point, cancels it and returns the bounds it was
  // shown with. The cursor must be set before the query opens, because the place is chosen then.
  auto shownWithCursorAt = [&](Point cursor) {
    ui.backend.SetCursorPos(cursor);
    ui.backend.AnswerNextModal([](Form& f) { PressKey(f, vk::Escape); });
    dialogs.InputQueryPos("Caption", "Prompt", text);
    return ui.backend.ModalShows().back().bounds;
  };
  const Rect away = shownWithCursorAt({300, 300});
  // Away from the middle the window is centred sideways on the cursor, with its top 10 pixels
  // above it.
  EXPECT_EQ(away.left, 300 - away.Width() / 2);
  EXPECT_EQ(away.top, 290);
  // The screen's centre lies inside the centred window.
  const Rect inside = shownWithCursorAt({960, 540});
  // Here the cursor counts 100 pixels further right, 960 + 100 = 1060, so the window does not open
  // on its centred place.
  EXPECT_EQ(inside.left, 1060 - inside.Width() / 2);
  // Bottom-right corner: edges touch the monitor, task bar or not.
  const Rect corner = shownWithCursorAt({1919, 1079});
  EXPECT_EQ(corner.right, 1920);
  EXPECT_EQ(corner.bottom, 1080);
}

TEST_F(InputFormTest, CheckQueryReturnsTheCheckStateOnlyOnOk) {
  std::string text = "Notepad";
  bool checked = false;
  std::string checkCaption;
  ui.backend.AnswerNextModal([&](Form& f) {
    checkCaption = form.CheckBox1.Caption();
    Click(form.CheckBox1);
    ClickButton(f, "OK");
  });
  EXPECT_TRUE(dialogs.InputCheckPos("Monitor", "Window title:", "Exact title", text, checked));
  EXPECT_TRUE(checked);
  EXPECT_EQ(text, "Notepad");
  EXPECT_EQ(checkCaption, "Exact title");

  ui.backend.AnswerNextModal([&](Form& f) {
    EXPECT_TRUE(form.CheckBox1.Checked());  // shows the caller's state
    // Turns the box off in the window only; after Escape the caller must still have the true left
    // by the first query.
    Click(form.CheckBox1);
    TypeText(f, "Other");
    PressKey(f, vk::Escape);
  });
  EXPECT_FALSE(dialogs.InputCheckPos("Monitor", "Window title:", "Exact title", text, checked));
  EXPECT_TRUE(checked);
  EXPECT_EQ(text, "Notepad");
}

TEST_F(InputFormTest, QueriesBringTheProgramForwardFirst) {
  int calls = 0;
  dialogs.BringProgramForward = [&] { ++calls; };
  std::string text;
  bool checked = false;
  // Queued answers are used up one per modal window, so three queries need three of them.
  ui.backend.AnswerNextModal([](Form& f) { PressKey(f, vk::Escape); });
  ui.backend.AnswerNextModal([](Form& f) { PressKey(f, vk::Escape); });
  ui.backend.AnswerNextModal([](Form& f) { PressKey(f, vk::Escape); });
  dialogs.InputQuery("a", "b", text);
  dialogs.InputQueryPos("a", "b", text);
  dialogs.InputCheckPos("a", "b", "c", text, checked);
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace qlr::ui

namespace qlr::ui {
namespace {

TEST(InputFormScaling, DesignSizesFollowTheScreensPixelsPerInch) {
  testsupport::HeadlessUi ui;
  // Has to come before FormDialogs is built; in the fixture the form would already exist when the
  // test body runs. 120 / 96 is a factor of 1.25, so 249 becomes 311.25, cut to 311, and a margin
  // of 8 becomes 10.
  ui.backend.SetPixelsPerInch(120);
  FormDialogs dialogs{ui.app};
  InputForm& form = dialogs.InputWindow();
  EXPECT_EQ(form.EditBox.Width(), 311);  // 249 at 96 pixels per inch
  EXPECT_EQ(form.ClientWidth(), 311 + 20);
  EXPECT_EQ(form.EditBox.Top(), 10 + 40);
  EXPECT_EQ(form.OkButton.Top(), 50 + 40);
  EXPECT_EQ(form.Font().size, 9);  // points stay points
}

}  // namespace
}  // namespace qlr::ui
