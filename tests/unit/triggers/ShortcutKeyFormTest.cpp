/*
 * Operates the shortcut key window without a screen and checks its grids, its key editor and the
 * data behind them. ShowFor runs the window modally, so a test first hands AnswerNextModal a
 * function that plays the user and closes the window, and then calls ShowFor. Changes pass from
 * the form through the controller into the ShortcutKeyTable and the GroupTable, which the tests
 * read once the window has closed.
 */
#include "triggers/ShortcutKeyForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "support/HeadlessUi.h"
#include "support/ScriptedDialogs.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/PageControl.h"
#include "ui/StringGrid.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

using ui::headless::ChooseMenuItem;
using ui::headless::Click;
using ui::headless::ClickTab;
using ui::headless::CloseWindow;

// The modifiers stand above the low byte and the key code in it: 2 is Control, so this is 512 + 66
// = 578.
constexpr std::int32_t kCtrlB = 2 * 256 + 'B';

// Remembers what the window read and wrote of its place.
class RecordingPlace : public ShortcutWindowPlace {
public:
  // Left, top, width and height, not the edges of a rectangle.
  WindowPlace stored{30, 40, 600, 420};
  std::vector<Size> reads;
  std::vector<WindowPlace> writes;
  WindowPlace Read(Size clientSize) override {
    reads.push_back(clientSize);
    return stored;
  }
  void Write(const WindowPlace& place) override { writes.push_back(place); }
};

// The window over one group "Work" with the buttons Sig and Addr, and an exclude list of one fixed
// entry and one of the user's.
class ShortcutKeyFormTest : public ::testing::Test {
protected:
  // The body runs after the form and the controller are built, so the rows that the tests look for
  // have to be read later than construction.
  ShortcutKeyFormTest() {
    GroupRec group;
    group.Name = "Work";
    for (const char* caption : {"Sig", "Addr"}) group.AddButton(MakeNewButton(caption, "", "x", 0));
    table.AppendGroup(std::move(group));
    // The second field is the combination as decimal text: 579 is 512 + 'C' and 344 is 256 + 'X'.
    // The third is "0" for a fixed entry and "1" for one the user may edit or delete.
    keys.ExcludeList = {{"<CTRL>C", "579", "0"}, {"<ALT>X", "344", "1"}};
  }
  // Rows are found by their text in the first column because sorting and updating can move them;
  // -1 means that no row has it.
  int RowOf(const ui::StringGrid& grid, const std::string& text) {
    for (int row = 0; row < grid.RowCount(); ++row) {
      if (grid.Cell(0, row) == text) return row;
    }
    return -1;
  }
  // The item must be one of the list's, since its position in the list is what gets selected.
  void ChooseKey(const std::string& item) {
    const auto& items = form.Keys.Items();
    form.Keys.UserSelected(static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin()));
  }
  void RightClick(ui::StringGrid& grid) { grid.HandleMouseDown(ui::MouseButton::Right, 0, 5, 5); }

  testsupport::HeadlessUi ui;
  GroupTable table;
  ShortcutKeyTable keys{table, ui.desktop.hotKeys};
  testsupport::ScriptedDialogs dialogs;
  int saves = 0;
  // The first function supplies the group order, here just group 1; the second counts how often
  // the controller asks for a save.
  ShortcutKeyController controller{keys, dialogs, ui.desktop.files, [] { return std::vector<std::int32_t>{1}; },
                                   [this] { ++saves; }};
  RecordingPlace place;
  ShortcutKeyForm form{ui.app, controller, "C:\\Program", place};
};

TEST_F(ShortcutKeyFormTest, UpdatingAKeyThroughTheFormGivesTheButtonItsKey) {
  ui.backend.AnswerNextModal([&](ui::Form& shown) {
    EXPECT_EQ(form.PageControl.ActivePage(), &form.SettingsTab);
    ASSERT_EQ(form.KeyList.Row(), RowOf(form.KeyList, "Work: Sig")) << "the named row is selected";
    EXPECT_EQ(form.KeyList.Cell(2, form.KeyList.Row()), "1,1") << "the hidden column keeps the function id";
    EXPECT_FALSE(form.KeyList.ColShown(2));

    // Another row through the grid, then Control+B through the editor.
    form.KeyList.UserSelectedBodyRow(RowOf(form.KeyList, "Work: Addr"));
    EXPECT_EQ(form.Keys.Items()[static_cast<std::size_t>(form.Keys.ItemIndex())], "NONE");
    EXPECT_FALSE(form.UpdateButton.Enabled());
    Click(form.ControlBox);
    EXPECT_TRUE(form.ShiftBox.Enabled());
    EXPECT_FALSE(form.UpdateButton.Enabled()) << "a modifier with NONE is no key";
    ChooseKey("B");
    ASSERT_TRUE(form.UpdateButton.Enabled());
    Click(form.UpdateButton);

    // Looked up afresh, since the update may have changed the order of the rows.
    const int row = RowOf(form.KeyList, "Work: Addr");
    EXPECT_EQ(form.KeyList.Cell(1, row), "<CTRL>B");
    EXPECT_EQ(form.KeyList.Row(), row) << "the updated row stays selected";
    CloseWindow(shown);
  });
  form.ShowFor("Work: Sig");
  // Group 1, button 2 is Addr, the row picked in the grid, not Sig, with which the window was
  // opened.
  EXPECT_EQ(table.Groups[1].Buttons[2].ShortcutKey, kCtrlB);
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(form.Visible());
}

TEST_F(ShortcutKeyFormTest, TheExcludeTabTakesTheEditorAndGuardsFixedEntries) {
  ui.backend.AnswerNextModal([&](ui::Form& shown) {
    ClickTab(form.PageControl, form.ExcludeTab.PageIndex());
    // Both tabs share one set of editor controls, so whatever one tab disables must be put right
    // when the other is shown.
    EXPECT_EQ(form.Keys.Parent(), &form.ExcludeTab) << "the key editor moves to the shown tab";
    ASSERT_EQ(form.ExKeyList.RowCount(), 3) << "the entries and one empty row for a new one";
    EXPECT_EQ(form.ExKeyList.Cell(0, 2), "");

    form.ExKeyList.UserSelectedBodyRow(RowOf(form.ExKeyList, "<CTRL>C"));
    EXPECT_FALSE(form.ControlBox.Enabled()) << "a fixed entry cannot be edited";
    EXPECT_FALSE(form.Keys.Enabled());
    RightClick(form.ExKeyList);
    EXPECT_THROW(ChooseMenuItem(form.ExKeyListMenu, {"Delete"}), std::exception) << "nor deleted";

    form.ExKeyList.UserSelectedBodyRow(RowOf(form.ExKeyList, "<ALT>X"));
    EXPECT_TRUE(form.Keys.Enabled());
    // The answer has to be queued before Delete is chosen, because the deletion asks for
    // confirmation at once.
    dialogs.PushResult(mrYes);
    RightClick(form.ExKeyList);
    ChooseMenuItem(form.ExKeyListMenu, {"Delete"});
    EXPECT_EQ(RowOf(form.ExKeyList, "<ALT>X"), -1);
    EXPECT_EQ(form.ExKeyList.RowCount(), 2);

    ClickTab(form.PageControl, form.SettingsTab.PageIndex());
    EXPECT_EQ(form.Keys.Parent(), &form.SettingsTab);
    EXPECT_TRUE(form.Keys.Enabled()) << "the settings tab enables the editor again";
    CloseWindow(shown);
  });
  form.ShowFor("");
  EXPECT_EQ(keys.ExcludeList.size(), 1u);
}

TEST_F(ShortcutKeyFormTest, TheFunctionListMenuSortsAndClears) {
  // Gives Addr a key before the window opens. It is the second button, so its move to the first
  // row comes from the sort.
  ASSERT_TRUE(keys.UpdateShortCut({1, 2}, kCtrlB));
  ui.backend.AnswerNextModal([&](ui::Form& shown) {
    RightClick(form.KeyList);
    ChooseMenuItem(form.KeyListMenu, {"Sort by Key"});
    EXPECT_EQ(form.KeyList.Cell(0, 0), "Work: Addr") << "keyed rows come before None";
    EXPECT_EQ(form.KeyList.Row(), 0);

    RightClick(form.KeyList);
    // Acts on the selected row, which the check above pins to Addr.
    ChooseMenuItem(form.KeyListMenu, {"Clear Key"});
    EXPECT_EQ(form.KeyList.Cell(1, 0), "None");
    CloseWindow(shown);
  });
  form.ShowFor("");
  EXPECT_EQ(table.Groups[1].Buttons[2].ShortcutKey, 0);
}

TEST_F(ShortcutKeyFormTest, TheWindowShowsAtItsRememberedPlaceAndRemembersWhereItWasLeft) {
  form.FormDestroy();
  EXPECT_TRUE(place.writes.empty()) << "a window that never showed leaves the remembered place alone";

  // Taken before the window is shown, because the remembered place then changes the form's size.
  const Size client{form.ClientWidth(), form.ClientHeight()};
  ui.backend.AnswerNextModal([&](ui::Form& shown) {
    // The stored place turned into edges: 30 + 600 = 630 and 40 + 420 = 460.
    EXPECT_EQ(shown.BoundsRect(), (Rect{30, 40, 630, 460}));
    EXPECT_EQ(form.PageControl.Width(), form.ClientWidth()) << "laid out for its remembered size";
    shown.SetBounds(70, 80, 500, 350);  // the user moves and sizes it
    CloseWindow(shown);
  });
  form.ShowFor("");
  ASSERT_EQ(place.reads.size(), 1u);
  EXPECT_EQ(place.reads[0], client);
  form.FormDestroy();
  // Closing and destroying the form together write the place exactly once.
  ASSERT_EQ(place.writes.size(), 1u);
  EXPECT_EQ((std::vector<int>{place.writes[0].XPosition, place.writes[0].YPosition, place.writes[0].Width,
                              place.writes[0].Height}),
            (std::vector<int>{70, 80, 500, 350}));
}

}  // namespace
}  // namespace qlr
