/*
 * Opens message boxes on a headless backend and checks what they answer, what they show and where
 * they appear. MyMessageDlg returns only when its box has closed, so a test works in reverse: it
 * first gives AnswerNextModal a handler that plays the user on the open form, and then makes the
 * call and checks the ModalResult. Each dialog call here is preceded by its own handler. What the
 * backend noted about a box, such as its caption and bounds, is read from ModalShows afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessUi.h"
#include "platform/VirtualKeys.h"
#include "ui/Button.h"
#include "ui/FormDialogs.h"
#include "ui/Label.h"
#include "ui/MessageDialog.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

using headless::ClickButton;
using headless::CloseWindow;
using headless::PressKey;

class MessageDialogTest : public ::testing::Test {
protected:
  testsupport::HeadlessUi ui;
  FormDialogs dialogs{ui.app};

  // The cast is unchecked, so the form has to be one that MyMessageDlg opened. The captions keep
  // their "&" marks.
  std::vector<std::string> CaptionsOf(const Form& form) {
    std::vector<std::string> captions;
    for (const Button* button : static_cast<const MessageDialogForm&>(form).Buttons()) {
      captions.push_back(button->Caption());
    }
    return captions;
  }
};

TEST_F(MessageDialogTest, EveryButtonAnswersItsResult) {
  const MsgDlgButtons all = mbYes | mbNo | mbOK | mbCancel | mbAbort | mbRetry | mbIgnore | mbAll | mbNoToAll |
                            mbYesToAll | mbHelp;
  struct Case {
    const char* caption;
    ModalResult result;
  };
  // The results are written as numbers, which pins the values themselves and not just the names.
  // Help is left out because it does not close the box.
  for (const Case& c : {Case{"Yes", 6}, Case{"No", 7}, Case{"OK", 1}, Case{"Cancel", 2}, Case{"Abort", 3},
                        Case{"Retry", 4}, Case{"Ignore", 5}, Case{"All", 8}, Case{"No to All", 9},
                        Case{"Yes to All", 10}}) {
    std::vector<std::string> captions;
    ui.backend.AnswerNextModal([&](Form& form) {
      captions = CaptionsOf(form);
      // The button is found by its caption without the mark: "Yes to All" clicks "Yes to &All".
      ClickButton(form, c.caption);
    });
    EXPECT_EQ(dialogs.MyMessageDlg("Pick one.", MsgDlgType::mtConfirmation, all), c.result) << c.caption;
    EXPECT_EQ(captions, (std::vector<std::string>{"&Yes", "&No", "OK", "Cancel", "&Abort", "&Retry", "&Ignore",
                                                  "&All", "N&o to All", "Yes to &All", "&Help"}));
  }
}

TEST_F(MessageDialogTest, EnterEscapeAndTheCloseBoxFollowTheButtonSet) {
  struct Case {
    MsgDlgButtons buttons;
    ModalResult enter, escape, closeBox;
  };
  // Enter gives the first button of each set. Escape gives Cancel where there is one, otherwise
  // No, otherwise OK, and a Help button changes nothing in that. The close box gives mrCancel even
  // in a set that has no Cancel button.
  for (const Case& c : {Case{mbOK, mrOk, mrOk, mrCancel}, Case{mbYes | mbNo, mrYes, mrNo, mrCancel},
                        Case{mbYes | mbNo | mbCancel, mrYes, mrCancel, mrCancel},
                        Case{mbOK | mbCancel, mrOk, mrCancel, mrCancel}, Case{mbOK | mbHelp, mrOk, mrOk, mrCancel},
                        Case{mbOK | mbCancel | mbHelp, mrOk, mrCancel, mrCancel},
                        Case{mbAbort | mbRetry | mbIgnore, mrAbort, mrCancel, mrCancel}}) {
    ui.backend.AnswerNextModal([](Form& form) { PressKey(form, vk::Return); });
    EXPECT_EQ(dialogs.MyMessageDlg("Text.", MsgDlgType::mtWarning, c.buttons), c.enter) << c.buttons;
    ui.backend.AnswerNextModal([&](Form& form) {
      PressKey(form, vk::Escape);
      // A box that Escape has left open is closed here, so that the call can return. The test for
      // an open box without a result keeps this from touching one that Escape has already
      // answered.
      if (form.Visible() && form.GetModalResult() == mrNone) CloseWindow(form);  // no cancel button
    });
    EXPECT_EQ(dialogs.MyMessageDlg("Text.", MsgDlgType::mtWarning, c.buttons), c.escape) << c.buttons;
    ui.backend.AnswerNextModal([](Form& form) { CloseWindow(form); });
    EXPECT_EQ(dialogs.MyMessageDlg("Text.", MsgDlgType::mtWarning, c.buttons), c.closeBox) << c.buttons;
  }
}

TEST_F(MessageDialogTest, TabMovesTheFocusAndEnterPressesTheFocusedButton) {
  ui.backend.AnswerNextModal([](Form& form) {
    // The focus starts on Yes and Tab takes it to No. Enter then presses the focused button, not
    // Yes, which it would press without the Tab.
    PressKey(form, vk::Tab);
    PressKey(form, vk::Return);
  });
  EXPECT_EQ(dialogs.MyMessageDlg("Save changes?", MsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel), mrNo);
}

TEST_F(MessageDialogTest, CaptionAndIconFollowTheType) {
  EXPECT_STREQ(MessageDialogCaption(MsgDlgType::mtWarning), "Warning");
  EXPECT_STREQ(MessageDialogCaption(MsgDlgType::mtError), "Error");
  EXPECT_STREQ(MessageDialogCaption(MsgDlgType::mtInformation), "Information");
  EXPECT_STREQ(MessageDialogCaption(MsgDlgType::mtConfirmation), "Confirmation");
  std::string text;
  ui.backend.AnswerNextModal([&](Form& form) {
    text = static_cast<MessageDialogForm&>(form).Message.Caption();
    PressKey(form, vk::Return);
  });
  dialogs.MyMessageDlg("First line.\n\nSecond paragraph.", MsgDlgType::mtError, mbOK);
  EXPECT_EQ(text, "First line.\n\nSecond paragraph.");
  // An assertion that ends the test, since the lines below read the first entry.
  ASSERT_EQ(ui.backend.ModalShows().size(), 1u);
  EXPECT_EQ(ui.backend.ModalShows()[0].caption, "Error");
  EXPECT_TRUE(ui.backend.ModalShows()[0].stayOnTop);
}

TEST_F(MessageDialogTest, HelpShowsTheTopicAndKeepsTheBoxOpen) {
  std::vector<int> topics;
  dialogs.OnHelp = [&](int context) { topics.push_back(context); };
  ui.backend.AnswerNextModal([](Form& form) {
    ClickButton(form, "Help");
    EXPECT_TRUE(form.Visible());
    ClickButton(form, "OK");
  });
  // The last argument is the help context; OnHelp gets it when Help is clicked.
  EXPECT_EQ(dialogs.MyMessageDlg("See the help.", MsgDlgType::mtInformation, mbOK | mbHelp, 42), mrOk);
  EXPECT_EQ(topics, std::vector<int>{42});
}

TEST_F(MessageDialogTest, OpensAtTheCursorInsideTheWorkArea) {
  // Opens a box with the cursor at the given point, answers it with Enter and returns the bounds
  // of that latest box.
  auto shownAt = [&](Point cursor) {
    ui.backend.SetCursorPos(cursor);
    ui.backend.AnswerNextModal([](Form& form) { PressKey(form, vk::Return); });
    dialogs.MyMessageDlg("Where am I?", MsgDlgType::mtInformation, mbOK);
    return ui.backend.ModalShows().back().bounds;
  };
  const Rect middle = shownAt({800, 500});
  // Away from the edges the box is centred across the cursor and ends 10 below it: 500 + 10 = 510.
  EXPECT_EQ(middle.left, 800 - middle.Width() / 2);
  EXPECT_EQ(middle.bottom, 510);
  const Rect right = shownAt({1919, 500});
  // Centred on 1919 the box would run past the right edge at 1920, so it is moved back until a
  // margin of 10 is left.
  EXPECT_EQ(right.right, 1920 - 10);
  const Rect top = shownAt({800, 3});
  // Ending 10 below the cursor would put the bottom at 13 and the top off the screen, so the top
  // margin decides.
  EXPECT_EQ(top.top, 10);
  const Rect bottom = shownAt({800, 1079});
  // The cursor is below the work area, which ends at 1040, and the box is kept 10 inside that.
  EXPECT_EQ(bottom.bottom, 1040 - 10);
}

}  // namespace
}  // namespace qlr::ui

namespace qlr::ui {
namespace {

TEST(MessageDialogKeys, UnderlinedLettersPressTheirButtons) {
  testsupport::HeadlessUi ui;
  FormDialogs dialogs{ui.app};
  // A plain letter is enough, without Alt, because the box has no field that takes text.
  ui.backend.AnswerNextModal([](Form& form) { headless::TypeText(form, "n"); });
  EXPECT_EQ(dialogs.MyMessageDlg("Save?", MsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel), mrNo);
  // The marked letter of "N&o to All" is the O, which keeps it apart from the N of "&No" in the
  // same box.
  ui.backend.AnswerNextModal([](Form& form) { headless::PressKey(form, 'O', ssAlt); });
  EXPECT_EQ(dialogs.MyMessageDlg("Replace?", MsgDlgType::mtConfirmation, mbYes | mbNo | mbNoToAll), mrNoToAll);
  // In a query the letters are typed, not taken for buttons.
  std::string text;
  ui.backend.AnswerNextModal([](Form& form) {
    headless::TypeText(form, "no");
    headless::PressKey(form, vk::Return);
  });
  EXPECT_TRUE(dialogs.InputQueryPos("Caption", "Prompt", text));
  EXPECT_EQ(text, "no");
}

}  // namespace
}  // namespace qlr::ui
