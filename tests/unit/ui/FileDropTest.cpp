// Files dropped on a form: one event with every path, the point and the control under it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "DropFormTest.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

using FileDropTest = DropFormTest;

TEST_F(FileDropTest, AllPathsOfOneDropArriveTogetherInOrderWithTheirTarget) {
  const std::vector<std::string> paths = {"C:\\Tools\\run, fast.exe", "D:\\Notes\\a & b.txt",
                                          "\\\\server\\share\\{RUN x}.bat"};
  headless::DropFiles(name, paths);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].paths, paths) << "paths arrive as they are; the caller decides what is safe";
  EXPECT_EQ(drops[0].target, &name);
  EXPECT_EQ(drops[0].at, (Point{110, 20}));
}

TEST_F(FileDropTest, TheTargetIsTheInnermostShowingControlUnderThePoint) {
  const Rect display = pages.DisplayRect();
  const int pageLeft = 10 + display.left, pageTop = 40 + display.top;
  struct Case {
    Point at;
    Control* target;
  };
  const Case cases[] = {
      {{15, 15}, &name},
      {{209, 29}, &name},
      {{210, 30}, nullptr},  // just outside the label, above the pages
      {{pageLeft + 6, pageTop + 6}, &memo},
      {{pageLeft + 200, pageTop + 100}, &page},
      {{12, 42}, &pages},  // the tab strip
      {{395, 295}, nullptr},
      {{-1, -1}, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(form.ControlAt(c.at), c.target) << c.at.x << "," << c.at.y;
  }
  memo.SetVisible(false);
  EXPECT_EQ(form.ControlAt({pageLeft + 6, pageTop + 6}), &page) << "a hidden control takes no drop";
}

TEST_F(FileDropTest, ADropOnTheFormItselfHasNoTarget) {
  pages.SetVisible(false);  // the pages fill the middle of the form
  headless::DropFiles(form, {"C:\\one.txt"});
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].target, nullptr);
}

TEST_F(FileDropTest, AFormThatTakesNoFilesOrIsHiddenGetsNoDrop) {
  form.SetAcceptsFiles(false);
  EXPECT_THROW(headless::DropFiles(name, {"C:\\one.txt"}), std::logic_error);
  form.UserDroppedFiles({"C:\\one.txt"}, {15, 15});  // a late message after the form stopped taking files
  form.SetAcceptsFiles(true);
  form.Hide();
  EXPECT_THROW(headless::DropFiles(form, {"C:\\one.txt"}), std::logic_error);
  form.UserDroppedFiles({"C:\\one.txt"}, {15, 15});  // a message that was on its way when the form hid
  EXPECT_TRUE(drops.empty());
}

TEST_F(FileDropTest, AnEmptyDropIsNoEventAndAnErrorInTheHandlerGoesToTheApplication) {
  headless::DropFiles(name, {});
  EXPECT_TRUE(drops.empty());
  std::string caught;
  ui.app.OnException = [&](const std::exception& error, std::string_view) { caught = error.what(); };
  form.OnDropFiles = [](Form&, const FileDrop&) { throw std::runtime_error("cannot make a button"); };
  headless::DropFiles(name, {"C:\\one.txt"});
  EXPECT_EQ(caught, "cannot make a button");
}

}  // namespace
}  // namespace qlr::ui
