/*
 * Tests the modal pick list opened by ShowListWindow, which returns a modal result and hands back
 * the current line's text and the chosen indexes. Show builds the request from a few arguments,
 * while a callback queued beforehand acts as the user in the open window. Both outputs live in the
 * fixture and last across calls, so a cancelled window can be checked for leaving them untouched.
 * Further tests cover the delayed move to the foreground, the placing by the cursor and the
 * resizing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "support/HeadlessUi.h"
#include "ui/Button.h"
#include "ui/FormDialogs.h"
#include "ui/ListBox.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

using headless::ClickButton;
using headless::ClickLine;
using headless::CloseWindow;
using headless::DoubleClickLine;
using headless::PressKey;
using headless::ResizeWindow;

class ListFormTest : public ::testing::Test {
protected:
  testsupport::HeadlessUi ui;
  FormDialogs dialogs{ui.app};
  ListForm& form = dialogs.ListWindow();
  // A marker that none of the lists contain, so a cancelled window that wrote a result would be
  // noticed.
  std::string selection = "before";
  std::vector<int> selected;

  // Opens the window and returns when it closes, so the answer must be queued before the call. The
  // results go to selection and selected, which are not reset between calls.
  ModalResult Show(std::vector<std::string> lines, bool multi = false, int columns = 1) {
    ListWindowRequest request;
    request.caption = multi ? "[Multi] Pick" : "Pick";
    request.lines = std::move(lines);
    request.multiSelect = multi;
    request.columns = columns;
    return dialogs.ShowListWindow(request, selection, selected);
  }
};

TEST_F(ListFormTest, OpensWithTheFirstLineSelectedAndEnterChoosesIt) {
  ui.backend.AnswerNextModal([&](Form& f) {
    EXPECT_TRUE(form.List.Focused());
    EXPECT_EQ(form.List.ItemIndex(), 0);
    PressKey(f, vk::Down);
    PressKey(f, vk::Return);
  });
  EXPECT_EQ(Show({"Hello", "Good morning", "Bye"}), mrOk);
  EXPECT_EQ(selection, "Good morning");
  EXPECT_EQ(selected, std::vector<int>{1});
  EXPECT_EQ(ui.backend.ModalShows().back().caption, "Pick");
  EXPECT_FALSE(form.Visible());
}

TEST_F(ListFormTest, DoubleClickAndTheSelectButtonChooseALine) {
  ui.backend.AnswerNextModal([&](Form&) { DoubleClickLine(form.List, 2); });
  EXPECT_EQ(Show({"a", "b", "c"}), mrOk);
  EXPECT_EQ(selection, "c");
  // The second run picks "b" because selection already holds "c"; picking the same line could pass
  // on the old result.
  ui.backend.AnswerNextModal([&](Form& f) {
    ClickLine(form.List, 1);
    ClickButton(f, "Select");
  });
  EXPECT_EQ(Show({"a", "b", "c"}), mrOk);
  EXPECT_EQ(selection, "b");
}

TEST_F(ListFormTest, EnterWithNoLineSelectedDoesNothing) {
  ui.backend.AnswerNextModal([&](Form& f) {
    form.List.SetItemIndex(-1);
    ClickButton(f, "Select");
    // Clicking the button may have moved the focus, so it is set back to make Return act on the
    // list. Neither way may close the window while no line is selected.
    headless::Focus(form.List);
    PressKey(f, vk::Return);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.GetModalResult(), mrNone);
    PressKey(f, vk::Escape);
  });
  // Leaving without a choice gives mrAbort, for Escape and the close box alike.
  EXPECT_EQ(Show({"a", "b"}), mrAbort);
  EXPECT_EQ(selection, "before");

  // An empty list never has a selected line.
  ui.backend.AnswerNextModal([&](Form& f) {
    PressKey(f, vk::Return);
    EXPECT_EQ(f.GetModalResult(), mrNone);
    CloseWindow(f);
  });
  EXPECT_EQ(Show({}), mrAbort);
}

TEST_F(ListFormTest, EscapeAndTheCloseBoxGiveAbortAndKeepTheSelection) {
  ui.backend.AnswerNextModal([&](Form& f) {
    // Moves off the first line before leaving, to show that a mere selection does not reach the
    // caller.
    ClickLine(form.List, 1);
    PressKey(f, vk::Escape);
  });
  EXPECT_EQ(Show({"a", "b"}), mrAbort);
  ui.backend.AnswerNextModal([&](Form& f) { CloseWindow(f); });
  EXPECT_EQ(Show({"a", "b"}), mrAbort);
  EXPECT_EQ(selection, "before");
  EXPECT_TRUE(selected.empty());
}

TEST_F(ListFormTest, MultipleSelectionReportsEveryChosenLineInListOrder) {
  ui.backend.AnswerNextModal([&](Form& f) {
    EXPECT_TRUE(form.List.MultiSelect());
    ClickLine(form.List, 2);
    ClickLine(form.List, 0, ssCtrl);
    PressKey(f, vk::Return);
  });
  EXPECT_EQ(Show({"a", "b", "c"}, true), mrOk);
  EXPECT_EQ(selected, (std::vector<int>{0, 2}));
  EXPECT_EQ(selection, "a");  // the current line
  EXPECT_FALSE(form.List.MultiSelect());  // switched off again afterwards
}

TEST_F(ListFormTest, TakesTheForegroundFiftyMillisecondsAfterOpening) {
  ui.backend.AnswerNextModal([&](Form& f) {
    ui.desktop.desktop.OpenEditorWindow("Notepad");  // another program came forward meanwhile
    // One millisecond short of the delay the other program must still be in front; the next one
    // completes the 50.
    ui.Wait(49);
    EXPECT_NE(ui.backend.ForegroundForm(), &f);
    ui.Wait(1);
    EXPECT_EQ(ui.backend.ForegroundForm(), &f);
    // The timer works once per opening; left running, it would keep pulling the window to the
    // front.
    EXPECT_FALSE(form.ListTimer.Enabled());
    PressKey(f, vk::Escape);
  });
  Show({"a"});
}

TEST_F(ListFormTest, AChoiceMadeAtOnceLeavesTheForegroundWithTheProgramTypedInto) {
  ui.backend.AnswerNextModal([&](Form& f) { PressKey(f, vk::Return); });
  Show({"a"});
  const WindowHandle program = ui.desktop.desktop.OpenEditorWindow("Notepad").handle;  // typing goes on here
  // Well past the 50 milliseconds, so a timer still running after the window closed would have
  // taken the foreground by now.
  ui.Wait(100);
  EXPECT_EQ(ui.desktop.desktop.GetForegroundWindow(), program);
}

TEST_F(ListFormTest, SizedToItsRowsAndPlacedAtTheCursor) {
  ui.backend.SetCursorPos({700, 400});
  ui.backend.AnswerNextModal([&](Form& f) {
    // Six lines in two columns make three rows; one more row is added, giving 4 * 17 + 40 = 108.
    EXPECT_EQ(f.ClientHeight(), (6 / 2 + 1) * 17 + 40);
    EXPECT_EQ(form.List.Columns(), 2);
    EXPECT_EQ(f.Left(), 700 - f.Width() / 2);
    // The top lies 10 pixels above the cursor, at 400 - 10.
    EXPECT_EQ(f.Top(), 390);
    PressKey(f, vk::Escape);
  });
  Show({"1", "2", "3", "4", "5", "6"}, false, 2);

  // A cursor over the button window counts 100 pixels further right.
  ListWindowRequest request;
  request.lines = {"a"};
  // The cursor is still at (700, 400), inside this rectangle, so the window is centred on 700 +
  // 100 = 800.
  request.buttonWindow = Rect{650, 350, 750, 450};
  ui.backend.AnswerNextModal([&](Form& f) {
    EXPECT_EQ(f.Left(), 800 - f.Width() / 2);
    PressKey(f, vk::Escape);
  });
  dialogs.ShowListWindow(request, selection, selected);
}

TEST_F(ListFormTest, ResizingKeepsTheButtonAtTheBottomAndAMinimumSize) {
  ui.backend.AnswerNextModal([&](Form& f) {
    ResizeWindow(f, 400, 300);
    EXPECT_EQ(form.SelectButton.Width(), f.ClientWidth() - 2);
    EXPECT_EQ(form.SelectButton.BoundsRect().bottom, f.ClientHeight());
    EXPECT_EQ(form.List.Height(), f.ClientHeight() - form.SelectButton.Height());
    // A size below the minimum is raised in both directions, here from 50 by 50 to 180 by 140.
    ResizeWindow(f, 50, 50);
    EXPECT_EQ(f.Width(), 180);
    EXPECT_EQ(f.Height(), 140);
    PressKey(f, vk::Escape);
  });
  Show({"a"});
}

}  // namespace
}  // namespace qlr::ui
