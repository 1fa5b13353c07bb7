// The icon in the notification area: added, changed, balloons, removed, its click and menu, a
// desktop without a notification area, and a shell that starts again.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/HeadlessUi.h"
#include "ui/PopupMenu.h"
#include "ui/TrayIcon.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

// The icon is built but not added, so each test decides when it enters the notification area. It
// stands after ui because it is built from ui.app and has to be destroyed first.
class TrayIconTest : public ::testing::Test {
protected:
  // The tests compare this headless area's own record with what the icon says of itself.
  HeadlessTray& Tray() { return ui.backend.Tray(); }

  testsupport::HeadlessUi ui;
  TrayIcon icon{ui.app, "Quillora"};
};

TEST_F(TrayIconTest, AnAddedIconShowsItsHintAndAChangedHintAtOnce) {
  EXPECT_FALSE(Tray().Shows(icon)) << "nothing shows before Add";
  icon.SetHint("Before");
  ASSERT_TRUE(icon.Add());
  EXPECT_TRUE(icon.Shown());
  EXPECT_EQ(Tray().HintOf(icon), "Before");
  // The new hint has to reach the area without a second Add.
  icon.SetHint("After");
  EXPECT_EQ(Tray().HintOf(icon), "After");
  icon.Remove();
  EXPECT_FALSE(Tray().Shows(icon));
  EXPECT_FALSE(icon.Shown());
  // Remove clears the wish as well as the display. After a refused Add, by contrast, Wanted stays
  // true while Shown is false.
  EXPECT_FALSE(icon.Wanted());
}

TEST_F(TrayIconTest, BalloonsNeedAShownIconAndKeepTitleTextIconAndSeconds) {
  EXPECT_FALSE(icon.ShowBalloon("Quillora", "Not yet", BalloonIcon::Information, 10)) << "no icon yet";
  icon.Add();
  struct Case {
    const char* title;
    const char* text;
    BalloonIcon kind;
    int seconds;
    int keptSeconds;
  };
  // The negative time is kept as 0: -4 becomes 0, while 10, 5 and 0 stay as given. An empty title
  // or an empty text is accepted, and ampersands and line breaks come through unchanged.
  const Case cases[] = {{"Quillora", "Welcome", BalloonIcon::Information, 10, 10},
                        {"Command Line Error", "Mail button not found in Work group.", BalloonIcon::Error, 5, 5},
                        {"", "A & B\r\nline two", BalloonIcon::Warning, -4, 0},
                        {"Quiet", "", BalloonIcon::None, 0, 0}};
  for (const Case& c : cases) EXPECT_TRUE(icon.ShowBalloon(c.title, c.text, c.kind, c.seconds)) << c.title;
  // The count also proves that the balloon refused before Add left no record. It is an ASSERT
  // because the loop below indexes the list and must not run past its end.
  ASSERT_EQ(Tray().Balloons().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Balloon& shown = Tray().Balloons()[i];
    EXPECT_EQ(shown.title, cases[i].title);
    EXPECT_EQ(shown.text, cases[i].text);
    EXPECT_EQ(shown.icon, cases[i].kind);
    EXPECT_EQ(shown.seconds, cases[i].keptSeconds);
  }
  icon.Remove();
  EXPECT_FALSE(icon.ShowBalloon("Gone", "", BalloonIcon::Information, 3));
  EXPECT_EQ(Tray().Balloons().size(), std::size(cases));
}

TEST_F(TrayIconTest, WithoutANotificationAreaAddIsRefusedAndTheIconComesWhenAShellStarts) {
  // Add fails but leaves the wish standing, and that wish is what brings the icon back.
  // RestartShell also makes the area available again, so neither Add nor SetAvailable is called a
  // second time.
  Tray().SetAvailable(false);
  EXPECT_FALSE(icon.Add());
  EXPECT_FALSE(icon.Shown());
  EXPECT_TRUE(icon.Wanted());
  EXPECT_FALSE(icon.ShowBalloon("Quillora", "Lost", BalloonIcon::Information, 10));
  EXPECT_THROW(headless::ClickTrayIcon(icon), std::logic_error);

  Tray().RestartShell();
  EXPECT_TRUE(icon.Shown());
  EXPECT_EQ(Tray().HintOf(icon), "Quillora");
}

TEST_F(TrayIconTest, AfterTheShellStartsAgainOnlyWantedIconsComeBack) {
  // Three histories meet one restart: added, added and then removed, and never added. Just the
  // first is still wanted.
  TrayIcon removed(ui.app, "Removed");
  TrayIcon neverAdded(ui.app, "Never");
  icon.Add();
  removed.Add();
  removed.Remove();
  Tray().RestartShell();
  EXPECT_TRUE(Tray().Shows(icon));
  EXPECT_FALSE(Tray().Shows(removed));
  EXPECT_FALSE(Tray().Shows(neverAdded));
  EXPECT_TRUE(icon.ShowBalloon("Quillora", "Back", BalloonIcon::Information, 10));
}

TEST_F(TrayIconTest, AnIconThatGoesAwayLeavesTheArea) {
  {
    // The scope ends while the icon is still shown and without a call to Remove, so its
    // destruction alone has to take it out of the area.
    TrayIcon passing(ui.app, "Passing");
    passing.Add();
    EXPECT_TRUE(Tray().Shows(passing));
  }
  Tray().RestartShell();  // must not reach the icon that is gone
  icon.Add();
  EXPECT_TRUE(icon.Shown());
}

TEST_F(TrayIconTest, ALeftClickRunsTheEventAndARightClickOpensTheMenuAtTheCursor) {
  PopupMenu menu(ui.app);
  std::vector<std::string> happened;
  menu.Add("&About Quillora", [&](MenuItem&) { happened.push_back("about"); });
  menu.AddSeparator();
  menu.Add("E&xit", [&](MenuItem&) { happened.push_back("exit"); });
  icon.Menu = &menu;
  icon.OnClick = [&](TrayIcon& sender) {
    EXPECT_EQ(&sender, &icon);
    happened.push_back("click");
  };
  icon.Add();
  headless::ClickTrayIcon(icon);
  // The cursor is placed before the click because the menu opens where the cursor is at that
  // moment.
  ui.backend.SetCursorPos({1900, 1060});
  headless::RightClickTrayIcon(icon);
  // The choices below need an open menu, so the test stops here if none or another one was opened.
  ASSERT_EQ(ui.backend.PoppedUpMenu(), &menu);
  EXPECT_EQ(ui.backend.PopupPoint(), (Point{1900, 1060}));
  EXPECT_THROW(headless::ChooseMenuItem(menu, {"-"}), std::logic_error) << "a separator is no choice";
  // Items are named by their caption as written, ampersand included. The separator attempt above
  // adds nothing to happened.
  headless::ChooseMenuItem(menu, {"E&xit"});
  EXPECT_EQ(happened, (std::vector<std::string>{"click", "exit"}));
}

TEST_F(TrayIconTest, AnIconWithoutMenuOrHandlerIgnoresClicksAndAnErrorGoesToTheApplication) {
  icon.Add();
  headless::ClickTrayIcon(icon);
  headless::RightClickTrayIcon(icon);
  EXPECT_EQ(ui.backend.PoppedUpMenu(), nullptr);

  std::string caught;
  ui.app.OnException = [&](const std::exception& error, std::string_view) { caught = error.what(); };
  // The handler is set after the clicks that had to do nothing, and its exception must end in
  // OnException instead of leaving ClickTrayIcon.
  icon.OnClick = [](TrayIcon&) { throw std::runtime_error("toggle failed"); };
  headless::ClickTrayIcon(icon);
  EXPECT_EQ(caught, "toggle failed");
}

}  // namespace
}  // namespace qlr::ui
