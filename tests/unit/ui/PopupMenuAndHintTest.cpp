// Popup menus chosen from as a user would, and hint windows sized to their text.
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/HeadlessUi.h"
#include "ui/HintWindow.h"
#include "ui/PopupMenu.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

// A menu with a plain item, a submenu, a hidden item and a disabled one. The last two have
// handlers that would record their names, so an empty list shows that neither ran.
class PopupMenuTest : public ::testing::Test {
protected:
  PopupMenuTest() {
    menu.Add("Open", [this](MenuItem&) { chosen.push_back("Open"); });
    MenuItem& copy = menu.Add("Copy to Group");
    copy.Add("Work", [this](MenuItem& item) { chosen.push_back("Copy " + item.Caption); });
    menu.Add("Hidden", [this](MenuItem&) { chosen.push_back("Hidden"); }).Visible = false;
    menu.Add("Greyed", [this](MenuItem&) { chosen.push_back("Greyed"); }).Enabled = false;
  }

  testsupport::HeadlessUi ui;
  PopupMenu menu{ui.app};
  std::vector<std::string> chosen;
};

TEST_F(PopupMenuTest, AnItemIsChosenOnlyFromAnOpenMenuAndThroughItsSubmenus) {
  EXPECT_THROW(headless::ChooseMenuItem(menu, {"Open"}), std::logic_error) << "the menu is not open";
  menu.Popup(300, 200);
  EXPECT_EQ(ui.backend.PopupPoint(), (Point{300, 200}));
  // The captions lead from the top of the menu down to the item to choose.
  headless::ChooseMenuItem(menu, {"Copy to Group", "Work"});
  EXPECT_EQ(chosen, std::vector<std::string>{"Copy Work"});
  EXPECT_EQ(ui.backend.PoppedUpMenu(), nullptr) << "choosing closes the menu";
}

TEST_F(PopupMenuTest, HiddenGreyedAndSubmenuItemsCannotBeChosen) {
  for (const char* caption : {"Hidden", "Greyed", "Copy to Group", "Missing"}) {
    // The menu has to be open here, or ChooseMenuItem would throw for that reason and say nothing
    // about the item. It is dismissed again before the next caption.
    menu.Popup(0, 0);
    EXPECT_THROW(headless::ChooseMenuItem(menu, {caption}), std::logic_error) << caption;
    headless::DismissMenu(menu);
  }
  EXPECT_TRUE(chosen.empty());
  // Hidden items count too: Open is 0, Copy to Group 1, Hidden 2 and Greyed 3.
  EXPECT_EQ(menu.IndexOf("Greyed"), 3);
  EXPECT_EQ(menu.IndexOf("Missing"), -1);
}

TEST(HintWindowTest, TheTextBreaksAtTheMaximumWidthAndTheHintDoesNotTakeTheFocus) {
  testsupport::HeadlessUi ui;
  HintWindow hint(ui.app);
  // There is no space in the text, so to keep within 250 the lines have to break inside the word.
  const std::string text(100, 'x');
  const Size wide = hint.CalcHintRect(0, text);
  const Size narrow = hint.CalcHintRect(250, text);
  EXPECT_LE(narrow.width, 250);
  EXPECT_GT(narrow.height, wide.height) << "a narrower hint takes more lines";

  // Read before the hint appears, to compare with the foreground window afterwards.
  const WindowHandle before = ui.desktop.desktop.GetForegroundWindow();
  hint.ActivateHint(Rect::FromBounds(10, 20, narrow.width, narrow.height), text);
  EXPECT_TRUE(hint.Visible());
  EXPECT_EQ(hint.HintText(), text);
  EXPECT_EQ(hint.BoundsRect(), Rect::FromBounds(10, 20, narrow.width, narrow.height));
  EXPECT_EQ(ui.desktop.desktop.GetForegroundWindow(), before);
  hint.ReleaseHandle();
  EXPECT_FALSE(hint.Visible());
}

}  // namespace
}  // namespace qlr::ui
