#include "settings/GroupsPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/buttonwindow/GroupPasswords.h"
#include "platform/VirtualKeys.h"
#include "settings/SetupForm.h"
#include "store/AdminFile.h"
#include "store/Options.h"
#include "store/SetupOptions.h"
#include "support/ButtonTable.h"
#include "support/HeadlessUi.h"
#include "support/ScriptedDialogs.h"
#include "ui/headless/HeadlessListUser.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

using testsupport::ScriptedDialogs;
using ui::headless::ChooseMenuItem;
using ui::headless::ClickLine;
using ui::headless::DragLine;
using ui::headless::PressKey;

// The button window as the page sees it: the groups, their order, and what was asked of it.
struct FakeGroupsHost final : GroupsPageHost {
  GroupTable table;
  std::vector<std::string> order;
  ScriptedDialogs dialogs;
  std::vector<std::string> calls;
  bool editingAllowed = true;

  GroupTable& Table() override { return table; }
  std::vector<std::string>& GroupOrder() override { return order; }
  SharedDialogs& Dialogs() override { return dialogs; }
  bool ButtonCommandAllowed(PageButtonCommand, int group) override {
    return editingAllowed && group >= 1 && group <= table.GroupCount();
  }
  bool GroupTakesButtons(int) override { return editingAllowed; }
  // The button window's own password rule.
  bool GroupOpenOrAsk(GroupRec& group, bool& unlocked) override {
    return qlr::GroupOpenOrAsk(dialogs, GroupLock{group.Password, unlocked, group.Name});
  }
  void NewGroup() override { calls.push_back("new group"); }
  void RenameGroup(const std::string& name) override { calls.push_back("rename " + name); }
  void DeleteGroup(const std::string& name) override { calls.push_back("delete group " + name); }
  void ImportGroup() override { calls.push_back("import"); }
  void ExportGroup(int group) override { calls.push_back("export " + std::to_string(group)); }
  void NewButton(int group, const std::string& caption) override {
    calls.push_back("new button " + std::to_string(group) + " " + caption);
  }
  void EditButton(int group, int button) override {
    calls.push_back("edit " + std::to_string(group) + "," + std::to_string(button));
  }
  void ReleaseHotKey(int group, int button) override {
    calls.push_back("release " + std::to_string(group) + "," + std::to_string(button));
  }
  bool ChooseButtonColours(std::int32_t& text, std::int32_t& face) override {
    text = 0x0000FF;
    face = 0x00FF00;
    return true;
  }
  void GroupButtonsChanged(int) override {}
  void SaveSettings() override { calls.push_back("save"); }
};

struct FakeSetupHost final : SetupWindowHost {
  int savedGroups = 0;
  void ResetFadeTimer() override {}
  void ApplyAdvancedTracking(bool) override {}
  int ButtonWindowAlpha() override { return 255; }
  void ApplyFadeTimer(const FadeTimerAfterClose&) override {}
  void SaveChangedGroups() override { ++savedGroups; }
  void OpenHelp() override {}
};

// The settings window with the groups page alone, over three groups: "Mail" whose buttons share
// captions, "Home" and "Vault" with a password.
class GroupsPageTest : public ::testing::Test {
protected:
  GroupsPageTest() {
    mail = Add("Mail", {{"Dup", "first"}, {"Other", "other"}, {"Dup", "second"}, {"Last", "last"}});
    home = Add("Home", {{"H", "h"}});
    vault = Add("Vault", {{"V1", "v1"}, {"V2", "v2"}});
    host.table.Groups[static_cast<std::size_t>(vault)].Password = "pw";
    host.table.Groups[static_cast<std::size_t>(mail)].Buttons[3].HotKeyAtom = 40;
    host.order = {"Mail", "Home", "Vault"};
    std::vector<SetupPageEntry> pages;
    pages.push_back({"GroupsPage", "Groups", [this](SetupPageSite& site) {
                       return std::make_unique<GroupsPage>(site, host);
                     }});
    form = std::make_unique<TSetupForm>(ui.app, model, setupHost, std::move(pages));
    page = &static_cast<GroupsPage&>(form->Page(0));
    form->Show();
    page->ShowModel(false);
  }

  int Add(const std::string& name, std::vector<std::pair<std::string, std::string>> buttons) {
    return testsupport::AddButtonGroup(host.table, name, std::move(buttons));
  }
  std::string Texts(int group) { return testsupport::ButtonTexts(host.table, group); }
  void SelectGroup(int row) { ClickLine(page->GroupOrderList, row); }
  // A right click on a row of the button list.
  void RightClickButtonRow(int row) {
    page->ButtonOrderListMouseDown(ui::MouseButton::Right, 1, row * page->ButtonOrderList.ItemHeight() + 1);
  }
  ui::PopupMenu* Popped() { return ui.backend.PoppedUpMenu(); }
  std::string LastMessage() const { return host.dialogs.shown().empty() ? "" : host.dialogs.shown().back().text; }

  testsupport::HeadlessUi ui;
  Options options;
  AdminConfig admin;
  SetupOptionsModel model{options, admin};
  FakeGroupsHost host;
  FakeSetupHost setupHost;
  std::unique_ptr<TSetupForm> form;
  GroupsPage* page = nullptr;
  int mail = 0, home = 0, vault = 0;
};

// Buttons with the same caption: every command takes the button of the row the user chose.
TEST_F(GroupsPageTest, CommandsTakeTheButtonOfTheRowAmongDuplicateCaptions) {
  ASSERT_EQ(page->ButtonOrderList.Items(), (std::vector<std::string>{"Dup", "Other", "Dup", "Last"}));

  // Edit on the second "Dup" edits button 3.
  RightClickButtonRow(2);
  ASSERT_EQ(Popped(), &page->ButtonOrderMenu);
  ChooseMenuItem(page->ButtonOrderMenu, {"Edit Button"});
  EXPECT_EQ(host.calls.back(), "edit 1,3");

  // Copy of the second "Dup" into the same group: a duplicate of it, and the question says so.
  host.dialogs.PushResult(mrYes);
  DragLine(page->ButtonOrderList, 2, page->GroupOrderList, 0);
  ASSERT_EQ(Popped(), &page->ButtonDropMenu);
  ChooseMenuItem(page->ButtonDropMenu, {"&Copy to group"});
  EXPECT_EQ(LastMessage(),
            "Are you sure you want to copy the selected buttons to the Mail group?\n\nNote: This will create "
            "duplicates of the existing buttons.");
  EXPECT_EQ(Texts(mail), "first other second last second");

  // Delete of the second "Dup" takes button 3 and lets its hot key go.
  SelectGroup(0);
  ClickLine(page->ButtonOrderList, 2);
  RightClickButtonRow(2);
  host.dialogs.PushResult(mrYes);
  ChooseMenuItem(page->ButtonOrderMenu, {"Delete Button"});
  EXPECT_EQ(Texts(mail), "first other last second");
  EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "release 1,3"), host.calls.end());

  // Move of the last "Dup" (row 3) to Home takes that one, not the first of its caption.
  host.dialogs.PushResult(mrYes);
  DragLine(page->ButtonOrderList, 3, page->GroupOrderList, 1);
  ChooseMenuItem(page->ButtonDropMenu, {"&Move to group"});
  EXPECT_EQ(Texts(mail), "first other last");
  EXPECT_EQ(Texts(home), "h second");
  EXPECT_TRUE(host.dialogs.AllAnswered());
}

TEST_F(GroupsPageTest, DeletingEverySelectedButtonStopsAtTheLastOne) {
  ClickLine(page->ButtonOrderList, 0);
  for (int row = 1; row < 4; ++row) ClickLine(page->ButtonOrderList, row, ui::ssCtrl);
  ASSERT_EQ(page->ButtonOrderList.SelCount(), 4);
  RightClickButtonRow(0);
  host.dialogs.PushResult(mrYes);
  host.dialogs.PushResult(mrOk);
  ChooseMenuItem(page->ButtonOrderMenu, {"Delete Button"});
  EXPECT_EQ(LastMessage(), "You cannot delete the latest button from a group, delete the group instead.");
  EXPECT_EQ(Texts(mail), "first");
  EXPECT_EQ(page->ButtonOrderList.Items(), (std::vector<std::string>{"Dup"}));
}

// A group with a password: every road to its buttons and commands asks for it, and a wrong answer
// leaves everything as it was.
TEST_F(GroupsPageTest, ALockedGroupAsksOnEveryRoad) {
  struct Road {
    const char* name;
    int selectGroup;  // row of the group list selected first
    std::function<void()> act;
  };
  const Road roads[] = {
      {"the group menu (export included)", 2,
       [this] { page->GroupOrderListMouseDown(ui::MouseButton::Right, 1, 1); }},
      {"the button menu", 2, [this] { RightClickButtonRow(0); }},
      {"reordering by key", 2, [this] { PressKey(*form, vk::Down); }},
      {"reordering by drag", 2,
       [this] { DragLine(page->ButtonOrderList, 0, page->ButtonOrderList, 1); }},
      {"buttons dragged out of it", 2,
       [this] { DragLine(page->ButtonOrderList, 0, page->GroupOrderList, 1); }},
      {"buttons dropped into it", 0,
       [this] { DragLine(page->ButtonOrderList, 0, page->GroupOrderList, 2); }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    SelectGroup(road.selectGroup);
    ui::headless::Focus(page->ButtonOrderList);
    ClickLine(page->ButtonOrderList, 0);
    const std::string mailBefore = Texts(mail), vaultBefore = Texts(vault), homeBefore = Texts(home);
    const std::size_t asked = host.dialogs.shown().size();
    host.dialogs.PushText("PW");
    host.dialogs.PushResult(mrOk);
    road.act();
    ASSERT_EQ(host.dialogs.shown().size(), asked + 2);
    EXPECT_EQ(host.dialogs.shown()[asked].text, "Group Password|Please type the password for this group:");
    EXPECT_EQ(LastMessage(), "Invalid Password.");
    EXPECT_EQ(Popped(), nullptr);
    EXPECT_EQ(Texts(mail), mailBefore);
    EXPECT_EQ(Texts(vault), vaultBefore);
    EXPECT_EQ(Texts(home), homeBefore);
    EXPECT_FALSE(form->SetupDirty());
  }

  // The right password opens the selected group until another one is selected.
  SelectGroup(2);
  host.dialogs.PushText("pw");
  page->GroupOrderListMouseDown(ui::MouseButton::Right, 1, 1);
  EXPECT_EQ(Popped(), &page->AlphaGroupSortMenu);
  ChooseMenuItem(page->AlphaGroupSortMenu, {"Export Group to file"});
  EXPECT_EQ(host.calls.back(), "export 3");
  ClickLine(page->ButtonOrderList, 0);
  PressKey(*form, vk::Down);
  EXPECT_EQ(Texts(vault), "v2 v1");
  SelectGroup(0);
  SelectGroup(2);
  EXPECT_FALSE(page->SetupGroupUnlocked());
  EXPECT_TRUE(host.dialogs.AllAnswered());
}

// Order, sorting, colours and deletions wait for the window to close; copies and moves save at once.
TEST_F(GroupsPageTest, ChangesAreSavedWhenTheWindowCloses) {
  // Home up above Mail by key, a colour on Mail's first button, a delete in Mail.
  SelectGroup(1);
  ui::headless::Focus(page->GroupOrderList);
  PressKey(*form, vk::Up);
  EXPECT_EQ(host.order, (std::vector<std::string>{"Home", "Mail", "Vault"}));
  SelectGroup(1);
  ClickLine(page->ButtonOrderList, 0);
  RightClickButtonRow(0);
  ChooseMenuItem(page->ButtonOrderMenu, {"Button Color"});
  EXPECT_EQ(host.table.Groups[static_cast<std::size_t>(mail)].Buttons[1].ButtonColor, 0x00FF00);
  RightClickButtonRow(0);
  host.dialogs.PushResult(mrYes);
  ChooseMenuItem(page->ButtonOrderMenu, {"Delete Button"});
  EXPECT_EQ(Texts(mail), "other second last");
  EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "save"), 0);
  EXPECT_EQ(setupHost.savedGroups, 0);

  ui::headless::CloseWindow(*form);
  EXPECT_EQ(setupHost.savedGroups, 1);
  EXPECT_EQ(form->StatusBar.SimpleText(), "Saving settings...");
}

TEST_F(GroupsPageTest, SortingGroupsAndButtons) {
  // A broken selection is refused and changes nothing.
  ClickLine(page->GroupOrderList, 2);
  ClickLine(page->GroupOrderList, 0, ui::ssCtrl);
  page->GroupOrderListMouseDown(ui::MouseButton::Right, 1, 1);
  ASSERT_EQ(Popped(), &page->AlphaGroupSortMenu);
  host.dialogs.PushResult(mrOk);
  ChooseMenuItem(page->AlphaGroupSortMenu, {"Sort Groups"});
  EXPECT_EQ(LastMessage(), "Please select a continuous set of group names to sort.");
  EXPECT_EQ(host.order, (std::vector<std::string>{"Mail", "Home", "Vault"}));

  // The whole list without a selection.
  ClickLine(page->GroupOrderList, 0);
  page->GroupOrderListMouseDown(ui::MouseButton::Right, 1, 1);
  host.dialogs.PushResult(mrYes);
  ChooseMenuItem(page->AlphaGroupSortMenu, {"Sort Groups"});
  EXPECT_EQ(host.order, (std::vector<std::string>{"Home", "Mail", "Vault"}));
  EXPECT_EQ(page->GroupOrderList.Items(), host.order);

  // Mail's buttons 2..3 only.
  SelectGroup(1);
  ClickLine(page->ButtonOrderList, 1);
  ClickLine(page->ButtonOrderList, 2, ui::ssCtrl);
  RightClickButtonRow(1);
  host.dialogs.PushResult(mrYes);
  ChooseMenuItem(page->ButtonOrderMenu, {"Sort Buttons"});
  EXPECT_EQ(Texts(mail), "first second other last");
  EXPECT_TRUE(form->SetupDirty());
  EXPECT_TRUE(host.dialogs.AllAnswered());
}

TEST_F(GroupsPageTest, DropsAndMenusThatAreRefused) {
  // A group dragged onto the clipboard group's row stays where it was; buttons cannot go there.
  host.table.Groups[static_cast<std::size_t>(home)].FileStamp = ClipboardGroupStamp;
  DragLine(page->GroupOrderList, 0, page->GroupOrderList, 1);
  EXPECT_EQ(host.order, (std::vector<std::string>{"Mail", "Home", "Vault"}));
  DragLine(page->ButtonOrderList, 0, page->GroupOrderList, 1);
  EXPECT_EQ(Popped(), nullptr);

  // Moving into the same group is refused.
  SelectGroup(0);
  DragLine(page->ButtonOrderList, 0, page->GroupOrderList, 0);
  host.dialogs.PushResult(mrOk);
  ChooseMenuItem(page->ButtonDropMenu, {"&Move to group"});
  EXPECT_EQ(LastMessage(), "You cannot move a button to the same group, use copy instead.");
  EXPECT_EQ(Texts(mail), "first other second last");

  // Where the button window forbids editing, the editing items are greyed.
  host.editingAllowed = false;
  RightClickButtonRow(0);
  EXPECT_FALSE(page->ButtonOrderMenu.Find("Delete Button")->Enabled);
  EXPECT_FALSE(page->ButtonOrderMenu.Find("New Button")->Enabled);
  EXPECT_TRUE(host.dialogs.AllAnswered());
}

}  // namespace
}  // namespace qlr
