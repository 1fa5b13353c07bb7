/*
 * Drives the shortcut key window headlessly, with real key tables behind it and scripted dialogs,
 * and checks what the window shows as well as what ends up in the tables. The tests that show the
 * window first hand the backend a callback and then call ShowFor, which runs that callback while
 * the window is modal; the callback plays the user and closes the window. Checks after ShowFor
 * look at the state that outlives the window: button keys, the exclude list, the save count and
 * the remembered place. The last test builds its own objects at two densities and measures the
 * layout without showing the window.
 */
#include "tools/shortcutkeys/ShortcutKeyForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "support/HeadlessUi.h"
#include "platform/VirtualKeys.h"
#include "support/ScriptedDialogs.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/PageControl.h"
#include "ui/PointerHint.h"
#include "ui/StringGrid.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

using ui::headless::ChooseMenuItem;
using ui::headless::Click;
using ui::headless::ClickTab;
using ui::headless::CloseWindow;
using ui::headless::Focus;
using ui::headless::PointAt;
using ui::headless::PressKey;

// The modifiers sit above the low byte and the key code in it, so this is 512 + 66 = 578, one
// below the 579 that the fixture's exclude list holds for <CTRL>C.
constexpr std::int32_t kCtrlB = 2 * 256 + 'B';

// Remembers what the window read and wrote of its place.
class RecordingPlace : public ShortcutWindowPlace {
public:
  // Left, top, width and height, so the window is expected to cover the rectangle 30, 40, 630,
  // 460.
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
  // The body runs after all members are built, so the form already exists when the group and the
  // exclude list are filled. The rows the tests find must therefore be read from the tables later
  // than the form's construction.
  ShortcutKeyFormTest() {
    GroupRec group;
    group.Name = "Work";
    for (const char* caption : {"Sig", "Addr"}) group.AddButton(MakeNewButton(caption, "", "x", 0));
    table.AppendGroup(std::move(group));
    // Each entry is text, value and flag: 579 is 2 * 256 + 'C' and 344 is 256 + 'X'. Flag 0 marks
    // the fixed entry, 1 the user's.
    keys.ExcludeList = {{"<CTRL>C", "579", "0"}, {"<ALT>X", "344", "1"}};
  }
  // Finds a row by the text in its first column. The result is -1 when no row has it, which the
  // exclude test uses to prove that an entry is gone.
  int RowOf(const ui::StringGrid& grid, const std::string& text) {
    for (int row = 0; row < grid.RowCount(); ++row) {
      if (grid.Cell(0, row) == text) return row;
    }
    return -1;
  }
  // Picks an item as the user would, by its position in the list. The text must be one of the
  // items: a missing one gives the index just past the last.
  void ChooseKey(const std::string& item) {
    const auto& items = form.Keys.Items();
    form.Keys.UserSelected(static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin()));
  }
  void RightClick(ui::StringGrid& grid) { grid.HandleMouseDown(ui::MouseButton::Right, 0, 5, 5); }

  // The order of the members matters: each one is built from references to those above it, and the
  // form, declared last, is destroyed first.
  testsupport::HeadlessUi ui;
  GroupTable table;
  ShortcutKeyTable keys{table, ui.desktop.hotKeys};
  testsupport::ScriptedDialogs dialogs;
  int saves = 0;
  // The one number handed over is the index of "Work" in table.Groups. The second callback only
  // counts, so a test can tell how often the controller asked for a save.
  ShortcutKeyController controller{keys, dialogs, ui.desktop.files, [] { return std::vector<std::int32_t>{1}; },
                                   [this] { ++saves; }};
  RecordingPlace place;
  ShortcutKeyForm form{ui.app, controller, "C:\\Program", place};
};

TEST_F(ShortcutKeyFormTest, UpdatingAKeyThroughTheFormGivesTheButtonItsKey) {
  // Must be set before ShowFor, which does not return until the window is closed. A failing ASSERT
  // in here leaves only the callback, so the CloseWindow at its end is skipped while the checks
  // after ShowFor still run.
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
    // Shift becomes available once Control is ticked, as Shift without another modifier does not
    // make a key.
    EXPECT_TRUE(form.ShiftBox.Enabled());
    EXPECT_FALSE(form.UpdateButton.Enabled()) << "a modifier with NONE is no key";
    ChooseKey("B");
    ASSERT_TRUE(form.UpdateButton.Enabled());
    Click(form.UpdateButton);

    // The row is looked up again by name, so the checks do not depend on the list keeping its
    // order over the update.
    const int row = RowOf(form.KeyList, "Work: Addr");
    EXPECT_EQ(form.KeyList.Cell(1, row), "<CTRL>B");
    EXPECT_EQ(form.KeyList.Row(), row) << "the updated row stays selected";
    CloseWindow(shown);
  });
  form.ShowFor("Work: Sig");
  // "Addr" was added second and has the function id 1,2, which gives both indexes here.
  EXPECT_EQ(table.Groups[1].Buttons[2].ShortcutKey, kCtrlB);
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(form.Visible());
}

TEST_F(ShortcutKeyFormTest, TheExcludeTabTakesTheEditorAndGuardsFixedEntries) {
  ui.backend.AnswerNextModal([&](ui::Form& shown) {
    ClickTab(form.PageControl, form.ExcludeTab.PageIndex());
    EXPECT_EQ(form.Keys.Parent(), &form.ExcludeTab) << "the key editor moves to the shown tab";
    ASSERT_EQ(form.ExKeyList.RowCount(), 3) << "the entries and one empty row for a new one";
    EXPECT_EQ(form.ExKeyList.Cell(0, 2), "");

    form.ExKeyList.UserSelectedBodyRow(RowOf(form.ExKeyList, "<CTRL>C"));
    EXPECT_FALSE(form.ControlBox.Enabled()) << "a fixed entry cannot be edited";
    EXPECT_FALSE(form.Keys.Enabled());
    // No dialog answer is queued for this attempt; the menu itself has to refuse the choice.
    RightClick(form.ExKeyList);
    EXPECT_THROW(ChooseMenuItem(form.ExKeyListMenu, {"Delete"}), std::exception) << "nor deleted";

    form.ExKeyList.UserSelectedBodyRow(RowOf(form.ExKeyList, "<ALT>X"));
    EXPECT_TRUE(form.Keys.Enabled());
    // Queued before the menu choice because the question is asked, and must be answered, while
    // ChooseMenuItem runs.
    dialogs.PushResult(mrYes);
    RightClick(form.ExKeyList);
    ChooseMenuItem(form.ExKeyListMenu, {"Delete"});
    EXPECT_EQ(RowOf(form.ExKeyList, "<ALT>X"), -1);
    // One remaining entry plus the empty row.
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
  // Gives "Addr" the only key in the table before the window opens, so sorting by key has exactly
  // one possible first row.
  ASSERT_TRUE(keys.UpdateShortCut({1, 2}, kCtrlB));
  ui.backend.AnswerNextModal([&](ui::Form& shown) {
    RightClick(form.KeyList);
    ChooseMenuItem(form.KeyListMenu, {"Sort by Key"});
    EXPECT_EQ(form.KeyList.Cell(0, 0), "Work: Addr") << "keyed rows come before None";
    EXPECT_EQ(form.KeyList.Row(), 0);

    RightClick(form.KeyList);
    // Acts on the selected row, which the sort left at 0. Unlike deleting an exclude entry, no
    // answer is queued for it.
    ChooseMenuItem(form.KeyListMenu, {"Clear Key"});
    EXPECT_EQ(form.KeyList.Cell(1, 0), "None");
    CloseWindow(shown);
  });
  form.ShowFor("");
  EXPECT_EQ(table.Groups[1].Buttons[2].ShortcutKey, 0);
}

TEST_F(ShortcutKeyFormTest, TheWindowShowsAtItsRememberedPlaceAndRemembersWhereItWasLeft) {
  // Called by hand here, before any showing, and once more after the window was closed, to compare
  // what each call writes.
  form.FormDestroy();
  EXPECT_TRUE(place.writes.empty()) << "a window that never showed leaves the remembered place alone";

  // Taken before ShowFor, since showing applies the remembered size. The window must pass its
  // designed client size to Read, not the size it gets afterwards.
  const Size client{form.ClientWidth(), form.ClientHeight()};
  ui.backend.AnswerNextModal([&](ui::Form& shown) {
    EXPECT_EQ(shown.BoundsRect(), (Rect{30, 40, 630, 460}));
    EXPECT_EQ(form.PageControl.Width(), form.ClientWidth()) << "laid out for its remembered size";
    shown.SetBounds(70, 80, 500, 350);  // the user moves and sizes it
    CloseWindow(shown);
  });
  form.ShowFor("");
  ASSERT_EQ(place.reads.size(), 1u);
  EXPECT_EQ(place.reads[0], client);
  form.FormDestroy();
  ASSERT_EQ(place.writes.size(), 1u);
  EXPECT_EQ((std::vector<int>{place.writes[0].XPosition, place.writes[0].YPosition, place.writes[0].Width,
                              place.writes[0].Height}),
            (std::vector<int>{70, 80, 500, 350}));
}

TEST_F(ShortcutKeyFormTest, RightClickMenusOpenAtThePointer) {
  ui.backend.AnswerNextModal([&](ui::Form& shown) {
    // Pairs each grid with its own menu. The grid's tab is opened first in each round, so the
    // click lands on a grid that is showing.
    for (auto [grid, menu] : {std::pair{&form.KeyList, &form.KeyListMenu}, std::pair{&form.ExKeyList, &form.ExKeyListMenu}}) {
      ClickTab(form.PageControl, grid == &form.KeyList ? form.SettingsTab.PageIndex() : form.ExcludeTab.PageIndex());
      // Deliberately far from the 5, 5 that RightClick sends, so a menu placed by the click's grid
      // coordinates would fail the check.
      ui.backend.SetCursorPos(Point{412, 377});
      RightClick(*grid);
      EXPECT_EQ(ui.backend.PoppedUpMenu(), menu);
      EXPECT_EQ(ui.backend.PopupPoint(), (Point{412, 377})) << grid->Name();
      ui.backend.MenuClosed();
    }
    CloseWindow(shown);
  });
  form.ShowFor("");
}

TEST_F(ShortcutKeyFormTest, TheFunctionListTellsOfItsMenuWhenThePointerRestsOnIt) {
  ui.backend.AnswerNextModal([&](ui::Form& shown) {
    const Point origin = ui.backend.ClientOrigin(form);
    // Adds up the offsets of the nested controls from the window's client origin, giving a screen
    // point 30 pixels inside the list in both directions.
    const Point onList{origin.x + form.PageControl.Left() + form.SettingsTab.Left() + form.KeyList.Left() + 30,
                       origin.y + form.PageControl.Top() + form.SettingsTab.Top() + form.KeyList.Top() + 30};
    ui.backend.SetCursorPos(onList);
    PointAt(form.KeyList);
    // Passes the time one tick at a time, so the hint's timer gets its turn between the steps.
    const auto rest = [&](int ticks) {
      for (int i = 0; i < ticks; ++i) ui.Wait(ui::PointerHint::kTickMs);
    };
    rest(2);
    EXPECT_FALSE(form.Hints.Window().Visible()) << "not before the pointer rested a moment";
    rest(ui::PointerHint::kRestTicks);
    ASSERT_TRUE(form.Hints.Window().Visible());
    EXPECT_EQ(form.Hints.Window().HintText(), "Right click for options");
    EXPECT_EQ(form.Hints.Window().Left(), onList.x) << "below the pointer";
    EXPECT_GT(form.Hints.Window().Top(), onList.y);

    // Only the cursor moves, to 50 pixels right of the client area at the same height. A single
    // tick has to be enough to notice it.
    ui.backend.SetCursorPos(Point{origin.x + form.ClientWidth() + 50, onList.y});  // off the window
    rest(1);
    EXPECT_FALSE(form.Hints.Window().Visible()) << "gone when the pointer left";
    CloseWindow(shown);
  });
  form.ShowFor("");
}

TEST_F(ShortcutKeyFormTest, DelOnTheEmptyExcludeRowSaysThereIsNothingToDelete) {
  ui.backend.AnswerNextModal([&](ui::Form& shown) {
    ClickTab(form.PageControl, form.ExcludeTab.PageIndex());
    // The row for a new entry is the last one, index 2 with the two entries of the fixture.
    const int empty = form.ExKeyList.RowCount() - 1;
    form.ExKeyList.UserSelectedBodyRow(empty);
    // The key press goes to the window, so the grid needs the focus to receive Del.
    Focus(form.ExKeyList);
    dialogs.PushResult(mrOk);
    PressKey(shown, vk::Delete);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "You can not delete an empty exclude short cut key location.");
    EXPECT_EQ(dialogs.shown()[0].type, MsgDlgType::mtError);

    form.ExKeyList.UserSelectedBodyRow(RowOf(form.ExKeyList, "<CTRL>C"));
    PressKey(shown, vk::Delete);
    // The count includes the earlier error message, so staying at 1 means that no second dialog
    // came up.
    EXPECT_EQ(dialogs.shown().size(), 1u) << "a fixed entry is neither deleted nor asked about";
    CloseWindow(shown);
  });
  form.ShowFor("");
  EXPECT_EQ(keys.ExcludeList.size(), 2u);
}

// The window laid out at the screen's usual density and at one and a half times it: every control
// lies inside its tab, the check boxes hold their captions and the columns fit inside the grids.
TEST(ShortcutKeyFormLayout, NothingIsClippedAtEitherDensity) {
  for (const int ppi : {96, 144}) {
    SCOPED_TRACE(ppi);
    testsupport::HeadlessUi ui;
    // The density is set before the form is built, and everything is made anew in each round, so
    // no layout carries over from the other density.
    ui.backend.SetPixelsPerInch(ppi);
    GroupTable table;
    ShortcutKeyTable keys{table, ui.desktop.hotKeys};
    testsupport::ScriptedDialogs dialogs;
    ShortcutKeyController controller{keys, dialogs, ui.desktop.files, [] { return std::vector<std::int32_t>{}; }, [] {}};
    RecordingPlace place;
    ShortcutKeyForm form{ui.app, controller, "C:\\Program", place};
    // A percentage in whole numbers: 100 at 96 and 150 at 144. Both sides of the next check are
    // multiplied by 100, and the 100 taken off allows one pixel of rounding, so the width must
    // reach 449 and 674.
    const int scale100 = ppi * 100 / 96;
    EXPECT_GE(form.Width() * 100, 450 * scale100 - 100) << "the size grows with the density";

    const Rect page = form.PageControl.DisplayRect();
    const int tabWidth = page.right - page.left, tabHeight = page.bottom - page.top;
    for (ui::Control* control : std::initializer_list<ui::Control*>{&form.KeyList, &form.AltBox, &form.ControlBox,
                                                                    &form.ShiftBox, &form.WindowsBox, &form.Keys,
                                                                    &form.UpdateButton}) {
      EXPECT_GE(control->Left(), 0) << control->Name();
      EXPECT_LE(control->Left() + control->Width(), tabWidth) << control->Name();
      EXPECT_LE(control->Top() + control->Height(), tabHeight) << control->Name();
    }
    // The right edge of the previous box, moved along in the loop. After it, this is the edge the
    // key list must not cross.
    int right = 0;
    for (ui::CheckBox* box : {&form.AltBox, &form.ControlBox, &form.ShiftBox, &form.WindowsBox}) {
      const int text = ui.backend.MeasureText(box->Font(), box->Caption(), 0).width;
      EXPECT_GE(box->Width(), text + box->Scale(16)) << box->Caption() << ": the square and the caption";
      EXPECT_GE(box->Left(), right) << box->Caption() << " overlaps the box before it";
      right = box->Left() + box->Width();
    }
    EXPECT_GE(form.Keys.Left(), right);
    const int keyColumns = form.KeyList.ColWidth(0) + form.KeyList.ColWidth(1);
    EXPECT_LE(keyColumns, form.KeyList.Width() - 2) << "no horizontal scroll bar";
    // With the check above, this leaves a narrow band: at 96, where Scale(2) is 2, the two columns
    // must add up to between 5 and 2 pixels less than the grid's width.
    EXPECT_GE(keyColumns, form.KeyList.Width() - 2 * form.Scale(2) - 1) << "and no gap";
    EXPECT_LE(form.ExKeyList.ColWidth(0), form.ExKeyList.Width() - 2);
  }
}

}  // namespace
}  // namespace qlr
