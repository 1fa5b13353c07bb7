/*
 * Drives the shortcut key window without a real screen: the tests fill in its editor, call its
 * click handlers and read back rows, stored keys and dialogs. The controller works on a shared
 * ShortcutKeyTable, which holds the exclude list and gives keys to the buttons of a GroupTable and
 * to the program's own functions. A chosen key passes from the editor through UpdateKeyClick to
 * the function list or the exclude list, depending on the tab. Dialog answers are scripted and
 * must be pushed before the call that asks, and a counter records the saves.
 */
#include "tools/shortcutkeys/ShortcutKeyController.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFileSystem.h"
#include "platform/fake/FakeHotKeys.h"
#include "platform/fake/FakeMessagePump.h"
#include "support/ScriptedDialogs.h"

namespace qlr {
namespace {

// A key value is the modifiers times 256 plus the virtual key code, with Alt as 1, Control as 2
// and Shift as 4. Control+A is 2 * 256 + 65 = 577.
constexpr std::int32_t kCtrlA = 2 * 256 + 'A';
constexpr std::int32_t kCtrlB = 2 * 256 + 'B';
constexpr std::int32_t kCtrlC = 2 * 256 + 'C';

// Left and top are judged separately. On a 1920 by 1080 screen a left of 1910 is kept and 1911
// becomes 200; a top of 1060 is kept and 1061 becomes 300. Negative values go to the same fixed
// places.
TEST(ShortcutKeyWindowPlace, OffScreenEdgesMoveToFixedPlaces) {
  struct Case {
    WindowCorner stored, placed;
  };
  const Case cases[] = {
      {{100, 100}, {100, 100}}, {{1910, 1060}, {1910, 1060}}, {{1911, 100}, {200, 100}},
      {{-1, 100}, {200, 100}},  {{100, 1061}, {100, 300}},    {{100, -5}, {100, 300}},
  };
  for (const Case& c : cases) EXPECT_EQ(ClampShortcutWindowPlace(c.stored, 1920, 1080), c.placed) << c.stored.left << "," << c.stored.top;
}

// The window over two groups: "Work" with buttons Sig and Addr, "Home" with Name.
class ShortcutKeyWindow : public ::testing::Test {
protected:
  // The appended groups get numbers 1 and 2 and their buttons count from 1, so {1, 2} is "Work:
  // Addr" and {2, 1} is "Home: Name". The buttons start without a key.
  ShortcutKeyWindow() {
    AddGroup("Work", {"Sig", "Addr"});
    AddGroup("Home", {"Name"});
    files.MakeFolder("C:\\Program");
  }
  void AddGroup(const std::string& name, const std::vector<std::string>& captions) {
    GroupRec group;
    group.Name = name;
    for (const std::string& caption : captions) group.AddButton(MakeNewButton(caption, "", "x", 0));
    table.AppendGroup(std::move(group));
  }
  ButtonRec& Button(int g, int b) { return table.Groups[static_cast<std::size_t>(g)].Buttons[static_cast<std::size_t>(b)]; }
  // Looks rows up by name because sorting moves them. A missing row gives a text that matches no
  // key, so the comparison fails with a readable message.
  const std::string& KeyTextOf(const std::string& name) {
    for (const KeyListRow& row : window.KeyRows()) {
      if (row.name == name) return row.keyText;
    }
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none = "(no such row)";
    return none;
  }
  int RowOf(const std::string& name) {
    for (std::size_t i = 0; i < window.KeyRows().size(); ++i) {
      if (window.KeyRows()[i].name == name) return static_cast<int>(i);
    }
    return -1;
  }
  // Chooses a key in the editor as the user does: boxes, then the key item.
  void Choose(bool control, bool alt, const std::string& key) {
    // Windows and Shift are not touched and keep what the selected row loaded.
    window.Editor.control = control;
    window.Editor.alt = alt;
    window.BoxClick();
    window.Editor.key = key;
    window.KeysChange();
  }

  // The order is that of construction: the pump needs the clock, the hot keys need the pump, the
  // key table needs the groups and the hot keys, and the window needs nearly all of them.
  FakeClock clock;
  FakeMessagePump pump{clock};
  FakeHotKeys hotKeys{pump};
  FakeFileSystem files;
  GroupTable table;
  ShortcutKeyTable keys{table, hotKeys};
  testsupport::ScriptedDialogs dialogs;
  int saves = 0;
  // The last argument is the save callback; here it just counts, so a test can tell a written
  // change from an unwritten one.
  ShortcutKeyController window{keys, dialogs, files, [] { return std::vector<std::int32_t>{1, 2}; }, [this] { ++saves; }};
};

TEST_F(ShortcutKeyWindow, UpdateKeyEnablingTable) {
  struct Case {
    bool windows, alt, control, shift;
    const char* key;
    bool enabled;
  };
  // A function key may stand alone, a letter or digit may not. NONE is accepted without modifiers,
  // as that means no key, but not together with Control.
  const Case cases[] = {
      {false, false, false, false, "A", false},  // a letter needs Windows, Alt or Control
      {false, false, false, false, "F5", true},
      {false, false, false, false, "NONE", true},
      {false, false, true, false, "A", true},
      {false, false, true, true, "A", true},
      {false, false, true, false, "NONE", false},
      {true, false, false, false, "7", true},
      {false, true, false, false, "F12", true},
  };
  window.Show("");
  for (const Case& c : cases) {
    window.Editor.windows = c.windows, window.Editor.alt = c.alt, window.Editor.control = c.control;
    window.Editor.shift = c.shift;
    window.Editor.key = c.key;
    window.KeysChange();
    EXPECT_EQ(window.Editor.updateEnabled, c.enabled) << c.key << " w" << c.windows << " a" << c.alt << " c" << c.control;
  }
  // Shift alone never counts: without Windows, Alt or Control it is unchecked and disabled.
  window.Editor = {};
  window.Editor.shift = true;
  window.Editor.key = "A";
  // BoxClick applies the rule between the boxes: it clears Shift, which leaves a bare A that
  // cannot be stored.
  window.BoxClick();
  EXPECT_FALSE(window.Editor.shift);
  EXPECT_FALSE(window.Editor.shiftEnabled);
  EXPECT_FALSE(window.Editor.updateEnabled);
}

TEST_F(ShortcutKeyWindow, ShowSelectsTheNamedRowAndLoadsItsKey) {
  // 6 is Control 2 plus Shift 4, and 116 is the virtual key code of F5.
  ASSERT_TRUE(keys.UpdateShortCut({2, 1}, 6 * 256 + 116));
  const int selected = window.Show("Home: Name");
  EXPECT_EQ(selected, RowOf("Home: Name"));
  EXPECT_TRUE(window.Editor.control);
  EXPECT_TRUE(window.Editor.shift);
  EXPECT_FALSE(window.Editor.alt);
  EXPECT_EQ(window.Editor.key, "F5");
  EXPECT_EQ(window.CalcKeyValue(), 6 * 256 + 116);
  // An unknown name falls back to the first row, whose function has no key, so the editor is reset
  // from the earlier F5.
  EXPECT_EQ(window.Show("No such function"), 0);
  EXPECT_EQ(window.Editor.key, "NONE");
  EXPECT_EQ(window.CalcKeyValue(), 0);
}

TEST_F(ShortcutKeyWindow, UpdateKeyGivesTheFunctionItsKeyAndSaves) {
  window.Show("Work: Sig");
  Choose(true, false, "A");
  window.UpdateKeyClick();
  EXPECT_EQ(Button(1, 1).ShortcutKey, kCtrlA);
  EXPECT_EQ(KeyTextOf("Work: Sig"), "<CTRL>A");
  EXPECT_EQ(saves, 1);
  // The same value again changes nothing and writes nothing.
  window.UpdateKeyClick();
  EXPECT_EQ(saves, 1);

  // A key another function holds is refused with its owner; Yes puts the stored key back.
  window.SelectKeyRow(RowOf("Home: Name"));
  Choose(true, false, "A");
  dialogs.PushResult(mrYes);
  window.UpdateKeyClick();
  // Exactly one dialog so far, so the successful update and the repeated one asked nothing.
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text,
            "Unable to update shortcut key.\n\nKey is already in use by Work: Sig\n\nReset to previous short cut key?");
  EXPECT_EQ(Button(2, 1).ShortcutKey, 0);
  // "Home: Name" had no key, so putting its stored key back shows NONE.
  EXPECT_EQ(window.Editor.key, "NONE");

  window.SelectKeyRow(RowOf("Work: Sig"));
  window.ClearKey();
  EXPECT_EQ(Button(1, 1).ShortcutKey, 0);
  EXPECT_EQ(KeyTextOf("Work: Sig"), "None");
  // Clearing must also release the key at the system level, not just in the button's record; the
  // refused update left nothing registered either.
  EXPECT_EQ(hotKeys.RegisteredCount(), 0u);
}

TEST_F(ShortcutKeyWindow, SortByKeyPutsKeyedRowsBeforeNone) {
  // The keys are given in the opposite order to the expected one, so the rows must really be
  // sorted: <CTRL>A, then <CTRL>B, then the rows without a key.
  ASSERT_TRUE(keys.UpdateShortCut({2, 1}, kCtrlB));
  ASSERT_TRUE(keys.UpdateShortCut({1, 2}, kCtrlA));
  window.Show("");
  window.SortByKey();
  ASSERT_GE(window.KeyRows().size(), 3u);
  EXPECT_EQ(window.KeyRows()[0].name, "Work: Addr");
  EXPECT_EQ(window.KeyRows()[1].name, "Home: Name");
  EXPECT_EQ(window.KeyRows()[2].name, "Enable Shortcut Keys") << "equal texts keep their order";
  window.SortByFunction();
  EXPECT_EQ(window.KeyRows()[0].name, "Enable Shortcut Keys");
}

TEST_F(ShortcutKeyWindow, ExcludingAKeyAButtonUsesAsksFirst) {
  ASSERT_TRUE(keys.UpdateShortCut({1, 1}, kCtrlA));
  window.Show("");
  window.ChangeTab(ShortcutKeyController::Tab::Exclude);
  Choose(true, false, "A");

  // No must leave everything as it was: the button's key, the empty list and the save count.
  dialogs.PushResult(mrNo);
  window.UpdateKeyClick();
  EXPECT_EQ(dialogs.shown().back().text,
            "The <CTRL>A shortcut key is being used by Work: Sig\n\nDo you want to remove it from this function and "
            "add it to the exclude list?");
  EXPECT_EQ(Button(1, 1).ShortcutKey, kCtrlA);
  EXPECT_TRUE(window.ExcludeRows().empty());
  EXPECT_EQ(saves, 0);

  dialogs.PushResult(mrYes);
  // The editor still holds Control+A after the refusal, so the same click asks again.
  window.UpdateKeyClick();
  EXPECT_EQ(Button(1, 1).ShortcutKey, 0);
  EXPECT_EQ(KeyTextOf("Work: Sig"), "None");
  // An entry holds the key's text, its value as decimal text, here 577, and a flag. "1" marks an
  // entry the user may change or delete, "0" a fixed one.
  EXPECT_EQ(window.ExcludeRows(), (std::vector<ExcludedKey>{{"<CTRL>A", std::to_string(kCtrlA), "1"}}));
  // Taking the key from the button and adding it to the list make one save together.
  EXPECT_EQ(saves, 1);

  // The same value once more: the list already holds it.
  window.SelectExcludeRow(1);
  Choose(true, false, "A");
  dialogs.PushResult(mrOk);
  window.UpdateKeyClick();
  EXPECT_EQ(dialogs.shown().back().text, "The <CTRL>A shortcut key is already in the exclude list.");
  EXPECT_EQ(window.ExcludeRows().size(), 1u);
  // The program's functions cannot take an excluded key.
  EXPECT_FALSE(keys.UpdateShortCut({2, 1}, kCtrlA));
}

TEST_F(ShortcutKeyWindow, FixedRowsCannotBeChangedOrDeleted) {
  keys.ExcludeList = {{"<CTRL>C", std::to_string(kCtrlC), "0"}, {"<CTRL>B", std::to_string(kCtrlB), "1"}};
  window.Show("");
  window.ChangeTab(ShortcutKeyController::Tab::Exclude);
  // Changing to the tab selects the first row, which is fixed here, so both the editor panel and
  // Delete are off.
  EXPECT_FALSE(window.Editor.panelEnabled);
  EXPECT_FALSE(window.DeleteEnabled());
  window.SelectExcludeRow(1);
  EXPECT_TRUE(window.Editor.panelEnabled);
  EXPECT_TRUE(window.DeleteEnabled());
  EXPECT_EQ(window.CalcKeyValue(), kCtrlB);

  dialogs.PushResult(mrYes);
  window.DeleteExcludeRow();
  EXPECT_EQ(dialogs.shown().back().text, "Are you sure you want to delete the <CTRL>B short cut key from the excluded list?");
  EXPECT_EQ(window.ExcludeRows().size(), 1u);
  EXPECT_EQ(saves, 0) << "a deletion is written by the next save";

  window.SelectExcludeRow(1);  // the empty row
  dialogs.PushResult(mrOk);
  window.DeleteExcludeRow();
  EXPECT_EQ(dialogs.shown().back().text, "You can not delete an empty exclude short cut key location.");
}

TEST_F(ShortcutKeyWindow, SortingTheExcludeListIgnoresTheBrackets) {
  keys.ExcludeList = {{"<WIN>L", "844", "0"}, {"<CTRL>C", "579", "0"}, {"<ALT>X", "344", "1"}};
  // Sorts the table's own list, so it works before the window has been shown.
  window.SortExcludeList();
  EXPECT_EQ(window.ExcludeRows()[0].text, "<ALT>X");
  EXPECT_EQ(window.ExcludeRows()[1].text, "<CTRL>C");
  EXPECT_EQ(window.ExcludeRows()[2].text, "<WIN>L");
}

TEST_F(ShortcutKeyWindow, LoadDefaultsClearsKeysThatAreExcludedNow) {
  ASSERT_TRUE(keys.UpdateShortCut({1, 2}, kCtrlC));
  // Group 0 stands for the program's own functions, so this key lands in SystemKeys[2] and not in
  // a button.
  ASSERT_TRUE(keys.UpdateShortCut({0, 2}, kCtrlB));
  window.Show("");
  // Two answers for one call: Yes to the question, then OK to the message that the file is
  // missing.
  dialogs.PushResult(mrYes);
  dialogs.PushResult(mrOk);
  window.LoadDefaults("C:\\Program\\");
  EXPECT_EQ(dialogs.shown().back().text,
            "Unable to load the default exclude shortcut keys list file.\n\nC:\\Program\\DefaultExKeyFile.dat");

  // A line is the key's text, its value and its flag. 579 is Control+C, which "Work: Addr" holds
  // at this point; 598 is Control+V, which no function holds.
  files.PutFile("C:\\Program\\DefaultExKeyFile.dat", "<CTRL>C=579,0\r\n<CTRL>V=598,0\r\n");
  dialogs.PushResult(mrNo);
  window.LoadDefaults("C:\\Program\\");
  EXPECT_TRUE(window.ExcludeRows().empty());

  dialogs.PushResult(mrYes);
  window.LoadDefaults("C:\\Program\\");
  EXPECT_EQ(window.ExcludeRows().size(), 2u);
  // Loading applies the new list to keys already given out: the button with Control+C loses it,
  // and its row text follows.
  EXPECT_EQ(Button(1, 2).ShortcutKey, 0);
  EXPECT_EQ(KeyTextOf("Work: Addr"), "None");
  EXPECT_EQ(keys.SystemKeys[2].value, kCtrlB) << "a key the list does not name stays";
  // No pushed answer is left over, so each expected dialog did appear.
  EXPECT_TRUE(dialogs.AllAnswered());
}

}  // namespace
}  // namespace qlr
