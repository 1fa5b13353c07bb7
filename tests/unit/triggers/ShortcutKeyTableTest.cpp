/*
 * Checks the number and text forms of key combinations, and then how ShortcutKeyTable registers
 * them and answers hot-key messages. UpdateShortCut stores a key and registers it with the fake
 * hot-key service; Press asks that service for the id of a combination and passes it to
 * HandleHotKey, as a system message would. The returned HotKeyAction says what the program should
 * do. The tests share the GroupTable with the class under test and sometimes write keys straight
 * into it, which stores them without registering them.
 */
#include "triggers/ShortcutKeyTable.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeHotKeys.h"
#include "platform/fake/FakeMessagePump.h"

namespace qlr {
namespace {

// A combination is modifiers * 256 + key code, with Alt 1, Control 2, Shift 4 and Windows 8.
// Control+A is 512 + 65 = 577, and Alt+F5 is 256 + 116 = 372.
constexpr std::int32_t kCtrlA = 2 * 256 + 'A';
constexpr std::int32_t kCtrlB = 2 * 256 + 'B';
constexpr std::int32_t kAltF5 = 1 * 256 + 116;

TEST(KeyCombo, TextForm) {
  struct Case {
    std::int32_t value;
    const char* text;
  };
  // The modifiers are printed in a fixed order: 15 is 1 + 2 + 4 + 8 and names all four, 5 is 1 + 4
  // and names Alt and Shift. Codes 112 to 123 print as F1 to F12, and the last two rows stand just
  // outside that range.
  const Case cases[] = {
      {0, "None"},
      {kCtrlA, "<CTRL>A"},
      {15 * 256 + 123, "<ALT><CTRL><SHIFT><WIN>F12"},
      {5 * 256 + 48, "<ALT><SHIFT>0"},
      {6 * 256 + 116, "<CTRL><SHIFT>F5"},
      {8 * 256 + 112, "<WIN>F1"},
      {2 * 256 + 111, "<CTRL>o"},  // just below F1: the code's own character
      {2 * 256 + 124, "<CTRL>|"},  // just above F12
  };
  for (const Case& c : cases) EXPECT_EQ(PrintKeyCombo(c.value), c.text) << c.value;
}

TEST(KeyCombo, NameToCode) {
  struct Case {
    const char* name;
    std::int32_t code;
  };
  // "F" alone is the letter, code 70, while "FX" and "F1X" look like function keys but are no
  // names at all and give 0, the same as "NONE".
  const Case cases[] = {{"F1", 112}, {"F12", 123}, {"A", 65}, {"0", 48}, {"F", 70},
                        {"NONE", 0}, {"", 0},      {"FX", 0}, {"F1X", 0}};
  for (const Case& c : cases) EXPECT_EQ(KeyNameToVK(c.name), c.code) << c.name;
  // Going from code to name and back must return the same code for all twelve function keys.
  for (std::int32_t code = 112; code <= 123; ++code) EXPECT_EQ(KeyNameToVK(VKToKeyName(code)), code);
}

TEST(KeyCombo, FunctionIdText) {
  EXPECT_EQ(FunctionIdText({12, 3}), "12,3");
  EXPECT_EQ(ParseFunctionId("12,1000"), (FunctionId{12, 1000}));
  // A missing comma, a part that is no number and an empty part are each refused, rather than read
  // as 0.
  EXPECT_EQ(ParseFunctionId("12"), std::nullopt);
  EXPECT_EQ(ParseFunctionId("x,1"), std::nullopt);
  EXPECT_EQ(ParseFunctionId("1,"), std::nullopt);
}

// Two groups ("Work" with two buttons, "Home" with one) and the hot keys of the session.
class ShortcutKeyTableTest : public ::testing::Test {
protected:
  // Groups and buttons count from 1, so Work is group 1 with Sig 1 and Addr 2, and Home is group 2
  // with Name 1.
  ShortcutKeyTableTest() {
    AddGroup("Work", {"Sig", "Addr"});
    AddGroup("Home", {"Name"});
  }
  void AddGroup(const std::string& name, const std::vector<std::string>& captions) {
    GroupRec group;
    group.Name = name;
    for (const std::string& caption : captions) group.AddButton(MakeNewButton(caption, "", "text of " + caption, 0));
    table.AppendGroup(std::move(group));
  }
  // The hot-key message the system would post for a combination, or nothing when none is ours.
  HotKeyAction Press(std::int32_t value, HotKeyContext context = {}) {
    const std::optional<std::int32_t> id = hotKeys.IdOf(KeyModifiers(value), KeyCode(value));
    // An unregistered combination gives the same empty action as a message that the table ignores.
    // A test that has to tell them apart also asks hotKeys.
    if (!id) return {};
    return keys.HandleHotKey(*id, HotKeyLParam(KeyModifiers(value), KeyCode(value)), context);
  }
  ButtonRec& Button(int g, int b) { return table.Groups[static_cast<std::size_t>(g)].Buttons[static_cast<std::size_t>(b)]; }

  // The order matters: the pump is built on the clock, the hot keys on the pump, and the key table
  // on the groups and the hot keys.
  FakeClock clock;
  FakeMessagePump pump{clock};
  FakeHotKeys hotKeys{pump};
  GroupTable table;
  ShortcutKeyTable keys{table, hotKeys};
};

using Kind = HotKeyAction::Kind;

TEST_F(ShortcutKeyTableTest, UpdateRegistersReplacesAndClears) {
  ASSERT_TRUE(keys.UpdateShortCut({1, 2}, kCtrlA));
  EXPECT_EQ(Button(1, 2).ShortcutKey, kCtrlA);
  EXPECT_EQ(Press(kCtrlA), (HotKeyAction{Kind::Press, 1, 2}));

  // Replacing: only the new combination presses the button afterwards.
  ASSERT_TRUE(keys.UpdateShortCut({1, 2}, kCtrlB));
  EXPECT_EQ(Press(kCtrlA), HotKeyAction{});
  // The empty action above could also come from an ignored message; this shows that the old
  // combination is no longer registered.
  EXPECT_FALSE(hotKeys.IdOf(0x2, 'A'));
  EXPECT_EQ(Press(kCtrlB), (HotKeyAction{Kind::Press, 1, 2}));
  EXPECT_EQ(hotKeys.RegisteredCount(), 1u);

  // Clearing releases the registration and the id.
  ASSERT_TRUE(keys.UpdateShortCut({1, 2}, 0));
  EXPECT_EQ(Button(1, 2).ShortcutKey, 0);
  // 0 means that the button has no hot-key id.
  EXPECT_EQ(Button(1, 2).HotKeyAtom, 0);
  EXPECT_EQ(hotKeys.RegisteredCount(), 0u);
}

TEST_F(ShortcutKeyTableTest, RefusedChangeKeepsTheOldKeyWorking) {
  ASSERT_TRUE(keys.UpdateShortCut({1, 1}, kCtrlA));
  // Makes the registration of Control+B fail. The refused update must leave both the stored value
  // and the live registration of Control+A as they were.
  hotKeys.HoldByOtherProgram(2, 'B');
  EXPECT_FALSE(keys.UpdateShortCut({1, 1}, kCtrlB));
  EXPECT_EQ(Button(1, 1).ShortcutKey, kCtrlA);
  EXPECT_EQ(Press(kCtrlA), (HotKeyAction{Kind::Press, 1, 1}));

  // A key another function of the program holds is refused the same way.
  EXPECT_FALSE(keys.UpdateShortCut({2, 1}, kCtrlA));
  EXPECT_EQ(Button(2, 1).ShortcutKey, 0);
  EXPECT_EQ(Press(kCtrlA), (HotKeyAction{Kind::Press, 1, 1}));
}

TEST_F(ShortcutKeyTableTest, ExcludedValueIsRefusedBeforeAnyRegistration) {
  // Exclusion goes by the number in the second field, here "577". The "None" row holds 0, the very
  // value that clears a key, so it must not count as a match.
  keys.ExcludeList = {{"<CTRL>A", std::to_string(kCtrlA), "0"}, {"None", "0", "1"}};
  EXPECT_FALSE(keys.UpdateShortCut({1, 1}, kCtrlA));
  EXPECT_EQ(hotKeys.RegisteredCount(), 0u);
  EXPECT_EQ(Button(1, 1).ShortcutKey, 0);
  // A "None" row never stops a key from being cleared.
  ASSERT_TRUE(keys.UpdateShortCut({1, 1}, kCtrlB));
  EXPECT_TRUE(keys.UpdateShortCut({1, 1}, 0));
  EXPECT_EQ(Button(1, 1).ShortcutKey, 0);
}

TEST_F(ShortcutKeyTableTest, KeyHeldElsewhereAtLoadStaysStoredButInactive) {
  // The other program has to hold the key before LoadKey tries to register it. LoadKey still
  // succeeds then, because the id is valid and the value is kept, unlike UpdateShortCut, which
  // refuses such a key.
  hotKeys.HoldByOtherProgram(2, 'A');
  ASSERT_TRUE(keys.LoadKey({1, 1}, kCtrlA));
  // In an id, group 0 stands for the program's own functions, so this is function 2. Button 0
  // stands for the group itself, so {2, 0} below is the key that shows Home.
  ASSERT_TRUE(keys.LoadKey({0, 2}, kCtrlB));
  ASSERT_TRUE(keys.LoadKey({2, 0}, 0));
  EXPECT_EQ(Button(1, 1).ShortcutKey, kCtrlA);
  EXPECT_FALSE(keys.IsActive({1, 1}));
  EXPECT_TRUE(keys.IsActive({0, 2}));
  // Nothing is registered for a value of 0.
  EXPECT_EQ(hotKeys.RegisteredCount(), 1u);
  EXPECT_EQ(keys.TakeRefusedKeys(), std::vector<std::string>{"<CTRL>A (Work: Sig)"});
  // Taking the list also empties it, so a refused key is reported once.
  EXPECT_TRUE(keys.TakeRefusedKeys().empty());
  // These ids name nothing: there are two groups, Work has two buttons, and the function numbers
  // end before 7.
  EXPECT_FALSE(keys.LoadKey({3, 0}, kCtrlA));
  EXPECT_FALSE(keys.LoadKey({1, 3}, kCtrlA));
  EXPECT_FALSE(keys.LoadKey({0, 7}, kCtrlA));
}

TEST_F(ShortcutKeyTableTest, GroupRegistrationAndRelease) {
  // Written straight into the table, so neither key is registered until RegGroupHotKeys runs.
  table.Groups[1].ShortcutKey = kAltF5;
  Button(1, 2).ShortcutKey = kCtrlA;
  keys.RegGroupHotKeys(1);
  EXPECT_EQ(Press(kAltF5), (HotKeyAction{Kind::ShowGroup, 1}));
  EXPECT_EQ(Press(kCtrlA), (HotKeyAction{Kind::Press, 1, 2}));
  // Registering again replaces, it does not pile up.
  keys.RegGroupHotKeys(1);
  EXPECT_EQ(hotKeys.RegisteredCount(), 2u);
  keys.UnregGroupHotKeys(1);
  EXPECT_EQ(hotKeys.RegisteredCount(), 0u);
  // Release drops the registration and the id but keeps the stored value, so the group can be
  // registered again later.
  EXPECT_EQ(Button(1, 2).ShortcutKey, kCtrlA);
  EXPECT_EQ(Button(1, 2).HotKeyAtom, 0);
}

TEST_F(ShortcutKeyTableTest, DispatchTable) {
  // Function i gets Control+Alt and the digit i + 1: function 0 is 768 + 49 = 817. The digits keep
  // these keys apart from the group and button keys below.
  for (int i = 0; i < kSystemFunctionCount; ++i) ASSERT_TRUE(keys.UpdateShortCut({0, i}, 3 * 256 + '1' + i));
  ASSERT_TRUE(keys.UpdateShortCut({2, 0}, kAltF5));
  ASSERT_TRUE(keys.UpdateShortCut({2, 1}, kCtrlA));
  const auto system = [](int i) { return 3 * 256 + '1' + i; };
  const HotKeyContext editOpen{true, false};
  const HotKeyContext clipboardShown{false, true};
  struct Case {
    const char* what;
    std::int32_t value;
    HotKeyContext context;
    HotKeyAction action;
  };
  // An open edit window or a shown clipboard turns some actions into a balloon with a message,
  // while a button key still presses its button. Functions 0 and 1 are left out here; they switch
  // the keys on and off.
  const Case cases[] = {
      {"show", system(2), {}, {Kind::ShowWindow}},
      {"hide", system(3), {}, {Kind::HideWindow}},
      {"at mouse", system(4), {}, {Kind::ShowAtMouse}},
      {"new button", system(5), {}, {Kind::NewButton}},
      {"new button, edit open", system(5), editOpen, {Kind::Balloon, 0, 0, "Unable to create new button."}},
      {"new button, clipboard", system(5), clipboardShown, {Kind::Balloon, 0, 0, "Unable to create new button."}},
      {"search", system(6), {}, {Kind::Search}},
      {"search, edit open", system(6), editOpen,
       {Kind::Balloon, 0, 0, "Unable to open Search Window.\nButton Edit Window is active."}},
      {"group", kAltF5, {}, {Kind::ShowGroup, 2}},
      {"group, edit open", kAltF5, editOpen,
       {Kind::Balloon, 0, 0, "Unable to switch to group.\nButton Edit Window is active."}},
      {"button, edit open", kCtrlA, editOpen, {Kind::Press, 2, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(Press(c.value, c.context), c.action) << c.what;
}

TEST_F(ShortcutKeyTableTest, SwitchedOffOnlyTheSwitchesAct) {
  // Function 0 switches the keys on, function 1 switches them off, and function 2, which shows the
  // window, stands for the functions that must fall silent.
  ASSERT_TRUE(keys.UpdateShortCut({0, 0}, 3 * 256 + 'E'));
  ASSERT_TRUE(keys.UpdateShortCut({0, 1}, 3 * 256 + 'D'));
  ASSERT_TRUE(keys.UpdateShortCut({0, 2}, 3 * 256 + 'S'));
  ASSERT_TRUE(keys.UpdateShortCut({1, 1}, kCtrlA));
  EXPECT_EQ(Press(3 * 256 + 'D'), (HotKeyAction{Kind::Disable, 0, 0, "Quillora shortcut keys Disabled."}));
  EXPECT_FALSE(keys.ShortcutKeysEnabled);
  EXPECT_EQ(Press(3 * 256 + 'S'), HotKeyAction{});
  EXPECT_EQ(Press(kCtrlA), HotKeyAction{});
  // The off switch still answers when the keys are already off.
  EXPECT_EQ(Press(3 * 256 + 'D').kind, Kind::Disable);
  EXPECT_EQ(Press(3 * 256 + 'E'), (HotKeyAction{Kind::Enable, 0, 0, "Quillora shortcut keys Enabled."}));
  EXPECT_TRUE(keys.ShortcutKeysEnabled);
  EXPECT_EQ(Press(3 * 256 + 'S').kind, Kind::ShowWindow);

  // Messages without an id, without a combination or with an id of nothing are ignored.
  const std::int32_t id = *hotKeys.IdOf(2, 'A');
  EXPECT_EQ(keys.HandleHotKey(0, HotKeyLParam(2, 'A'), {}), HotKeyAction{});
  EXPECT_EQ(keys.HandleHotKey(id, 0, {}), HotKeyAction{});
  EXPECT_EQ(keys.HandleHotKey(id + 1000, HotKeyLParam(2, 'A'), {}), HotKeyAction{});
}

TEST_F(ShortcutKeyTableTest, PressFindsItsButtonAfterGroupsAndButtonsMoved) {
  ASSERT_TRUE(keys.UpdateShortCut({2, 1}, kCtrlA));
  ASSERT_TRUE(keys.UpdateShortCut({1, 2}, kCtrlB));
  table.MoveGroup(2, 1);  // Home first, Work second
  // Addr becomes Work's first button. With the move above, Control+A now belongs to 1,1 instead of
  // 2,1, and Control+B to 2,1 instead of 1,2.
  std::swap(table.Groups[2].Buttons[1], table.Groups[2].Buttons[2]);
  EXPECT_EQ(Press(kCtrlA), (HotKeyAction{Kind::Press, 1, 1}));
  EXPECT_EQ(Press(kCtrlB), (HotKeyAction{Kind::Press, 2, 1}));
  // A deleted group's ids find nothing.
  keys.UnregGroupHotKeys(1);
  const std::int32_t staleId = 1;
  table.DeleteGroup(1);
  EXPECT_EQ(keys.HandleHotKey(staleId, HotKeyLParam(2, 'A'), {}), HotKeyAction{});
  // Work slides from group 2 to group 1 when Home is deleted, and its key follows without being
  // registered again.
  EXPECT_EQ(Press(kCtrlB), (HotKeyAction{Kind::Press, 1, 1}));
}

TEST_F(ShortcutKeyTableTest, KeyOwnerLastMatchWins) {
  // Home comes before Work here, against the table's own order, so the result shows which of the
  // two orders counts.
  const std::vector<std::int32_t> order{2, 1};
  // With no holder in the program's own data, the key is put down to another program. Each step
  // below adds a holder that outranks the ones before: exclude list, program function, group, then
  // button.
  EXPECT_EQ(keys.FindKeyOwner(kCtrlA, order), "another program.");
  keys.ExcludeList = {{"<CTRL>A", std::to_string(kCtrlA), "1"}};
  EXPECT_EQ(keys.FindKeyOwner(kCtrlA, order), "excluded key list");
  keys.SystemKeys[3].value = kCtrlA;
  EXPECT_EQ(keys.FindKeyOwner(kCtrlA, order), "Hide Button Window");
  table.Groups[1].ShortcutKey = kCtrlA;
  EXPECT_EQ(keys.FindKeyOwner(kCtrlA, order), "Show Group: Work");
  Button(2, 1).ShortcutKey = kCtrlA;
  Button(1, 1).ShortcutKey = kCtrlA;
  // Groups in list order: Home, then Work; the later one wins.
  EXPECT_EQ(keys.FindKeyOwner(kCtrlA, order), "Work: Sig");
  // With the order reversed Home comes last, so its button is named instead.
  EXPECT_EQ(keys.FindKeyOwner(kCtrlA, {1, 2}), "Home: Name");
}

TEST_F(ShortcutKeyTableTest, IdsStayInTheApplicationRangeAndSkipLiveOnes) {
  ASSERT_TRUE(keys.UpdateShortCut({1, 1}, kCtrlA));
  const std::int32_t live = Button(1, 1).HotKeyAtom;
  std::int32_t id = 0;
  // The range has 0xBFFF = 49151 ids and the loop asks for two more, so the numbering has to start
  // over and come past the id that is in use. 0 is out of range because it means no id.
  for (int i = 0; i < 0xBFFF + 2; ++i) {
    id = keys.MakeNewAtom();
    ASSERT_GE(id, 1);
    ASSERT_LE(id, 0xBFFF);
    ASSERT_NE(id, live);
  }
}

TEST(GroupsInListOrder, ListedFirstThenTheRest) {
  GroupTable table;
  for (const char* name : {"A", "B", "C"}) {
    GroupRec group;
    group.Name = name;
    table.AppendGroup(std::move(group));
  }
  // Names match regardless of case, so "c" finds group 3. "Gone" names no group and is passed
  // over, the second "C" adds nothing, and the unlisted B follows at the end.
  EXPECT_EQ(GroupsInListOrder(table, {"c", "Gone", "A", "C"}), (std::vector<std::int32_t>{3, 1, 2}));
}

}  // namespace
}  // namespace qlr
