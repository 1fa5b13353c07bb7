/*
 * Checks the controls that offer a choice: radio groups, single radio buttons, speed buttons and
 * link labels. The tests click, type and press keys through the headless helpers, then compare the
 * state of the controls with a log written by their event handlers. What the user does is logged,
 * while the same change made by the program stays silent, so the tests can reset controls between
 * cases without disturbing the log. Radio and speed buttons exclude each other only within one
 * container, and speed buttons also need the same group index.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "support/HeadlessUi.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/LinkLabel.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

using headless::Click;
using headless::Focus;
using headless::PressKey;
using headless::TypeText;

// The activation key of the settings window as a radio group.
class RadioGroupTest : public ::testing::Test {
protected:
  RadioGroupTest() {
    keys.SetCaption("Activation key");
    keys.SetItems({"&Control", "&Shift", "` ~"});
    keys.SetItemIndex(0);
    // Each change appends the new index and a space, so a log of "1 2 " shows two events and their
    // order.
    keys.OnChange = [this](Control&) { log += std::to_string(keys.ItemIndex()) + " "; };
    form.Show();
  }

  testsupport::HeadlessUi ui;
  Form form{ui.app, "TRadioForm"};
  // The buttons on both sides of the group show where Tab enters and leaves it.
  Button& before = form.Add<Button>("Before");
  RadioGroup& keys = form.Add<RadioGroup>("ActivationKey");
  Button& after = form.Add<Button>("After");
  std::string log;
};

// What the user does, then the checked item, the log of OnChange and the focused item (-1: none
// of the items).
TEST_F(RadioGroupTest, TheUserChecksOneItemAtATime) {
  struct Case {
    const char* name;
    std::function<void()> act;
    int index;
    std::string log;
    int focused;
  };
  // The focus column differs between clicks: one that checks another item leaves the focus outside
  // the items, one on the checked item puts it there. The arrow keys move focus and check together
  // and wrap round, while the letter S checks Shift without moving the focus into the group.
  const std::vector<Case> cases = {
      {"a click", [&] { Click(*keys.Button(2)); }, 2, "2 ", -1},
      {"a click on the checked item", [&] { Click(*keys.Button(0)); }, 0, "", 0},
      {"Down moves and checks", [&] { Focus(*keys.Button(0)); PressKey(form, vk::Down); }, 1, "1 ", 1},
      {"Right moves and checks", [&] { Focus(*keys.Button(0)); PressKey(form, vk::Right); }, 1, "1 ", 1},
      {"Up from the first wraps to the last", [&] { Focus(*keys.Button(0)); PressKey(form, vk::Up); }, 2, "2 ", 2},
      {"Down twice", [&] { Focus(*keys.Button(0)); PressKey(form, vk::Down); PressKey(form, vk::Down); }, 2, "1 2 ", 2},
      {"Alt and the letter", [&] { Focus(before); PressKey(form, 'S', ssAlt); }, 1, "1 ", -1},
      {"the letter alone where nothing takes typing", [&] { Focus(before); TypeText(form, "s"); }, 1, "1 ", -1},
      {"Tab reaches only the checked item", [&] { Focus(before); PressKey(form, vk::Tab); }, 0, "", 0},
      {"Tab goes on past the group", [&] { Focus(before); PressKey(form, vk::Tab); PressKey(form, vk::Tab); }, 0, "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from item 0 with the focus before the group. The log is cleared last so
    // that it holds only what the case itself causes.
    keys.SetItemIndex(0);
    Focus(before);
    log.clear();
    c.act();
    EXPECT_EQ(keys.ItemIndex(), c.index);
    EXPECT_EQ(log, c.log);
    for (int i = 0; i < keys.Count(); ++i) {
      EXPECT_EQ(keys.Button(i)->Checked(), i == c.index) << i;
      EXPECT_EQ(keys.Button(i)->Focused(), i == c.focused) << i;
    }
  }
}

TEST_F(RadioGroupTest, TheProgramSetsItemsAndIndexWithoutEvents) {
  keys.SetItemIndex(2);
  EXPECT_EQ(keys.ItemIndex(), 2);
  // With three items the valid indexes are 0 to 2; 3 is the first one past the end. Each bad index
  // removes the choice instead of keeping the old one.
  for (const int index : {-1, 3, 99}) {
    keys.SetItemIndex(index);
    EXPECT_EQ(keys.ItemIndex(), -1);
    for (int i = 0; i < keys.Count(); ++i) EXPECT_FALSE(keys.Button(i)->Checked());
  }
  // With none checked, Tab reaches the first item.
  Focus(before);
  PressKey(form, vk::Tab);
  EXPECT_TRUE(keys.Button(0)->Focused());
  keys.SetItemIndex(1);
  // New items keep the chosen index as long as it still exists: 1 survives a list of two but
  // becomes -1 with a single item.
  keys.SetItems({"One", "Two"});
  EXPECT_EQ(keys.ItemIndex(), 1);
  keys.SetItems({"Only"});
  EXPECT_EQ(keys.ItemIndex(), -1);
  EXPECT_EQ(keys.Button(1), nullptr);
  EXPECT_EQ(keys.Button(-1), nullptr);
  // An empty list is allowed, and nothing in this test so far has run OnChange, not even Tab
  // moving the focus onto an unchecked item.
  keys.SetItems({});
  EXPECT_EQ(keys.Count(), 0);
  EXPECT_EQ(log, "");
}

// Items run down the columns, not across. Five items in two columns need three rows, since 5 / 2
// is rounded up, so items 0 to 2 stand on the left and item 3 starts the second column at the
// height of item 0.
TEST_F(RadioGroupTest, ItemsFillTheBoxInColumnsBelowTheCaption) {
  keys.SetItems({"a", "b", "c", "d", "e"});
  keys.SetColumns(2);
  keys.SetBounds(0, 0, 208, 119);
  // Three rows in the first column, two in the second.
  EXPECT_EQ(keys.Button(0)->Left(), keys.Button(2)->Left());
  EXPECT_EQ(keys.Button(3)->Top(), keys.Button(0)->Top());
  EXPECT_LT(keys.Button(0)->Left(), keys.Button(3)->Left());
  EXPECT_GT(keys.Button(0)->Top(), 0);
  // Items 2 and 4 are the lowest of the first column and the last of the second; both have to end
  // inside the box.
  EXPECT_LE(keys.Button(2)->BoundsRect().bottom, keys.Height());
  EXPECT_LE(keys.Button(4)->BoundsRect().right, keys.Width());
  // A column count below 1 is raised to 1, which keeps the layout from dividing the items among no
  // columns.
  keys.SetColumns(0);
  EXPECT_EQ(keys.Columns(), 1);
}

TEST_F(RadioGroupTest, ADisabledGroupDisablesItsItems) {
  keys.SetEnabled(false);
  for (int i = 0; i < keys.Count(); ++i) EXPECT_FALSE(keys.Button(i)->CanFocus());
  // The headless click refuses a control the user could not click, so a test cannot press a
  // disabled item by accident.
  EXPECT_THROW(Click(*keys.Button(1)), std::logic_error);
  Focus(before);
  PressKey(form, vk::Tab);
  EXPECT_TRUE(after.Focused());
  // Items added while disabled are disabled too.
  keys.SetItems({"a", "b", "c", "d"});
  // Index 3 did not exist when the group was disabled, so its state can only come from the group.
  EXPECT_FALSE(keys.Button(3)->Enabled());
}

// Radio buttons in different containers are separate groups.
TEST(RadioButtons, EachContainerIsOneGroup) {
  testsupport::HeadlessUi ui;
  Form form{ui.app, "TRadios"};
  GroupBox& box = form.Add<GroupBox>("Box");
  RadioButton& a = form.Add<RadioButton>("A");
  RadioButton& b = form.Add<RadioButton>("B");
  RadioButton& c = form.Add<RadioButton>("C");
  // All three are created on the form; moving c into the box before anything is checked takes it
  // out of the group of a and b.
  c.SetParent(&box);
  form.Show();
  a.SetChecked(true);
  c.SetChecked(true);
  EXPECT_TRUE(a.Checked());
  Click(b);
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(c.Checked());
  // A checked button moving into a group stays the checked one there.
  b.SetParent(&box);
  EXPECT_TRUE(b.Checked());
  EXPECT_FALSE(c.Checked());
  // With b gone nothing is checked on the form, and a must be a Tab stop or the keyboard could no
  // longer reach that group.
  EXPECT_TRUE(a.TabStop());
}

// A toolbar: three buttons for one choice (group 1), a toggle (group 2, all may be up) and a
// plain one.
class SpeedButtonTest : public ::testing::Test {
protected:
  SpeedButtonTest() {
    // The group index has to be set before SetDown, because a button with index 0 ignores it.
    for (SpeedButton* button : {&left, &centre, &right}) button->SetGroupIndex(1);
    toggle.SetGroupIndex(2);
    toggle.SetAllowAllUp(true);
    for (SpeedButton* button : {&left, &centre, &right, &toggle, &plain}) {
      button->OnClick = [this](Control& sender) { log += sender.Name() + " "; };
    }
    left.SetDown(true);
    form.Show();
    Focus(edit);
  }

  // Lists the pressed buttons in toolbar order, whatever the order of the clicks, so the result
  // can be compared as one string.
  std::string DownOnes() const {
    std::string down;
    for (const SpeedButton* button : {&left, &centre, &right, &toggle, &plain}) {
      if (button->Down()) down += button->Name() + " ";
    }
    return down;
  }

  testsupport::HeadlessUi ui;
  Form form{ui.app, "TToolbar"};
  Edit& edit = form.Add<Edit>("Edit");
  SpeedButton& left = form.Add<SpeedButton>("Left");
  SpeedButton& centre = form.Add<SpeedButton>("Centre");
  SpeedButton& right = form.Add<SpeedButton>("Right");
  SpeedButton& toggle = form.Add<SpeedButton>("Toggle");
  SpeedButton& plain = form.Add<SpeedButton>("Plain");
  std::string log;
};

TEST_F(SpeedButtonTest, ClicksPutButtonsDownWithinTheirGroup) {
  struct Case {
    const char* name;
    std::vector<SpeedButton*> clicks;
    std::string down;
    std::string log;
  };
  // Clicking the button that is already down still runs OnClick although its state does not
  // change. Only the toggle can be released by a second click, since its group may have all
  // buttons up.
  const std::vector<Case> cases = {
      {"another of the group", {&centre}, "Centre ", "Centre "},
      {"the down one stays down", {&left}, "Left ", "Left "},
      {"the toggle goes down and up", {&toggle}, "Left Toggle ", "Toggle "},
      {"the toggle twice", {&toggle, &toggle}, "Left ", "Toggle Toggle "},
      {"a plain button has no down state", {&plain}, "Left ", "Plain "},
      {"along the group", {&centre, &right, &left}, "Left ", "Centre Right Left "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Pressing Left raises the others of its group, so one call resets all three.
    left.SetDown(true);
    toggle.SetDown(false);
    log.clear();
    for (SpeedButton* button : c.clicks) Click(*button);
    EXPECT_EQ(DownOnes(), c.down);
    EXPECT_EQ(log, c.log);
    // A speed button never takes the focus.
    EXPECT_TRUE(edit.Focused());
  }
}

TEST_F(SpeedButtonTest, TheProgramCannotBreakTheGroupsRules) {
  // A group that does not allow all up refuses to release its last pressed button, so the program
  // has to press another one instead.
  left.SetDown(false);
  EXPECT_EQ(DownOnes(), "Left ");
  plain.SetDown(true);
  EXPECT_EQ(DownOnes(), "Left ");
  right.SetDown(true);
  EXPECT_EQ(DownOnes(), "Right ");
  // Leaving the group clears the down state; a button in another container is another group.
  right.SetGroupIndex(0);
  EXPECT_EQ(DownOnes(), "");
  GroupBox& box = form.Add<GroupBox>("Box");
  centre.SetParent(&box);
  // Both still have group index 1, but now in different containers, so pressing Centre does not
  // raise Left.
  left.SetDown(true);
  centre.SetDown(true);
  EXPECT_EQ(DownOnes(), "Left Centre ");
  EXPECT_TRUE(log.empty());
  plain.SetGlyph(SpeedGlyph::ArrowDown);
  plain.SetCaption("");
  EXPECT_EQ(plain.Glyph(), SpeedGlyph::ArrowDown);
}

TEST(LinkLabels, AClickOrEnterFollowsTheLinkWithoutPressingTheDefaultButton) {
  testsupport::HeadlessUi ui;
  Form form{ui.app, "TLinks"};
  LinkLabel& link = form.Add<LinkLabel>("OptionsLabel");
  Button& ok = form.Add<Button>("OK");
  ok.SetDefault(true);
  link.SetCaption("Editor && Options\tnow");
  std::string log;
  link.OnClick = [&](Control&) { log += "link "; };
  ok.OnClick = [&](Control&) { log += "ok "; };
  // Logs the press before the click it belongs to, so one mouse click on the link gives "down link
  // ".
  link.OnMouseDown = [&](Control&, MouseButton button, ShiftState, int, int) {
    if (button == MouseButton::Left) log += "down ";
  };
  form.Show();
  Click(link);
  EXPECT_TRUE(link.Focused());
  // Enter would normally press the default button; the focused link takes it first. Space adds
  // nothing to the log, so it does not follow the link.
  PressKey(form, vk::Return);
  PressKey(form, vk::Space);
  EXPECT_EQ(log, "down link link ");
  // Once the focus has left the link, Enter works the OK button again.
  Focus(ok);
  PressKey(form, vk::Return);
  EXPECT_EQ(log, "down link link ok ");
}

}  // namespace
}  // namespace qlr::ui
