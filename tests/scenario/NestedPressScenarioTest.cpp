// A hot key, a watched window or a second start that comes while a button types presses its button
// inside the run; the run that was going ends after it. A button already in the running chain is
// not pressed again, and the chain is bounded.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "support/ProgramFixture.h"
#include "triggers/WatchList.h"

namespace qlr {
namespace {

using ui::headless::Click;

constexpr std::int32_t kCtrl = 2;
constexpr std::int32_t kShift = 4;
constexpr std::int32_t kAlt = 1;

class NestedPressScenario : public ::testing::Test {
public:
  NestedPressScenario() { editor = p.sim.desktop.OpenEditorWindow("Letter - Editor").handle; }
  TMainForm& Form() { return p.program.MainForm(); }
  GroupTable& Table() { return p.program.Table(); }
  ButtonRec& Button(int b) { return Table().Groups[static_cast<std::size_t>(work)].Buttons[static_cast<std::size_t>(b)]; }
  std::string Typed() { return p.sim.desktop.Find(editor)->edit->text(); }

  // The program started with the group "Work" holding these buttons (caption, text), shown.
  void StartWithButtons(const std::vector<std::pair<std::string, std::string>>& buttons) {
    ASSERT_TRUE(p.StartAndTrack(editor));
    GroupRec group = MakeNewGroup("Work", 0);
    group.Buttons.resize(1);
    for (const auto& [caption, text] : buttons) group.AddButton(MakeNewButton(caption, "", text, 0));
    work = Table().AppendGroup(std::move(group));
    p.program.Store().GroupOrder().push_back("Work");
    Form().BuildGroupListAndMenus();
    p.ShowGroup("Work");
    p.sim.desktop.SetForegroundWindow(editor);
    p.Wait(60);
  }
  // The user's fingers on a combination: down, the key, up, all at one moment.
  void UserTypesCombination(std::int32_t key) {
    const std::int32_t modifiers = key / 256;
    const auto letter = static_cast<std::uint8_t>(key % 256);
    if (modifiers & kCtrl) p.sim.keyboard.UserKeyDown(vk::Control);
    if (modifiers & kAlt) p.sim.keyboard.UserKeyDown(vk::Menu);
    if (modifiers & kShift) p.sim.keyboard.UserKeyDown(vk::Shift);
    p.sim.keyboard.UserTap(letter);
    if (modifiers & kShift) p.sim.keyboard.UserKeyUp(vk::Shift);
    if (modifiers & kAlt) p.sim.keyboard.UserKeyUp(vk::Menu);
    if (modifiers & kCtrl) p.sim.keyboard.UserKeyUp(vk::Control);
  }

  testsupport::ProgramOnDesktop p;
  WindowHandle editor = 0;
  int work = 0;
};

struct TriggerCase {
  const char* name;
  // What presses the second button a second after the first one was clicked; answers the window
  // that the second button types into.
  std::function<WindowHandle(NestedPressScenario&, std::uint64_t at)> trigger;
};

class NestedPressTriggers : public NestedPressScenario, public ::testing::WithParamInterface<TriggerCase> {};

// The first run types slowly, its caption unchanged (a second start looks for the window by it).
TEST_P(NestedPressTriggers, APressDuringARunRunsInsideItAndTheRunEndsAfterIt) {
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
  StartWithButtons({{"Long", "{SPEED 100}" + alphabet}, {"Stamp", "xy"}});
  const std::uint64_t clicked = p.sim.clock.Elapsed();
  const WindowHandle stampedInto = GetParam().trigger(*this, clicked + 1000);

  Click(Form().Grid().Control(1));
  p.Wait(1500);
  std::string typed = Typed();
  if (stampedInto == editor) {
    ASSERT_GE(typed.size(), 2u);
    EXPECT_EQ(typed.substr(typed.size() - 2), "xy") << "nothing of the first run after the second: " << typed;
    typed.resize(typed.size() - 2);
  } else {
    EXPECT_EQ(p.sim.desktop.Find(stampedInto)->edit->text(), "xy");
  }
  EXPECT_GT(typed.size(), 1u);
  EXPECT_LT(typed.size(), alphabet.size()) << "the first run ended after the second";
  EXPECT_EQ(alphabet.substr(0, typed.size()), typed);
  EXPECT_FALSE(Form().Press().IsRunning());
  EXPECT_EQ(Button(1).LastUsed, 0.0) << "the run that was broken into does not count";
  EXPECT_NE(Button(2).LastUsed, 0.0) << "the run that broke in went to its end";
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, NestedPressTriggers,
    ::testing::Values(
        TriggerCase{"HotKey",
                    [](NestedPressScenario& s, std::uint64_t at) {
                      const std::int32_t key = (kCtrl | kShift) * 256 + 'H';
                      EXPECT_TRUE(s.p.program.Keys().UpdateShortCut({s.work, 2}, key));
                      s.p.sim.clock.At(at, [&s, key] { s.UserTypesCombination(key); });
                      return s.editor;
                    }},
        TriggerCase{"WatchedWindow",
                    [](NestedPressScenario& s, std::uint64_t at) {
                      s.Button(2).WindowWatch = "Invoice\xFD";
                      FillWatchList(s.Table());
                      const WindowHandle invoice = s.p.sim.desktop.OpenEditorWindow("Invoice 42 - Editor").handle;
                      s.p.sim.desktop.SetForegroundWindow(s.editor);  // it comes to the front later
                      s.p.sim.clock.At(at, [&s, invoice] { s.p.sim.desktop.SetForegroundWindow(invoice); });
                      return invoice;
                    }},
        TriggerCase{"SecondStart",
                    [](NestedPressScenario& s, std::uint64_t at) {
                      s.p.sim.pump.PostMessageAt(at, [&s] { EXPECT_EQ(s.p.SecondStart("Work", "Stamp"), 0); });
                      return s.editor;
                    }}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

// A types B's hot key and B types A's: A is in the running chain and is not pressed again inside
// B; B goes on to its end and A's run ends after it.
TEST_F(NestedPressScenario, AButtonAlreadyInTheRunningChainIsNotPressedAgain) {
  const std::int32_t keyOfA = (kCtrl | kShift) * 256 + 'G';
  const std::int32_t keyOfB = (kCtrl | kShift) * 256 + 'H';
  StartWithButtons({{"A", "a{CTRL {SHIFT h}}{DELAY 50}b"}, {"B", "c{CTRL {SHIFT g}}{DELAY 50}d"}});
  ASSERT_TRUE(p.program.Keys().UpdateShortCut({work, 1}, keyOfA));
  ASSERT_TRUE(p.program.Keys().UpdateShortCut({work, 2}, keyOfB));

  UserTypesCombination(keyOfA);
  p.Wait(1000);
  EXPECT_EQ(Typed(), "acd");
  EXPECT_FALSE(Form().Press().IsRunning());
  EXPECT_FALSE(p.sim.keyboard.AnyModifierDown());

  // Each key types again once the runs are over.
  p.sim.desktop.Find(editor)->edit->SetText("");
  Button(1).Text = "again";
  UserTypesCombination(keyOfA);
  p.Wait(500);
  EXPECT_EQ(Typed(), "again");
}

// Buttons that each type the next one's hot key nest as deep as sub-buttons may, then the run
// stops and says why.
TEST_F(NestedPressScenario, PressesNestedBeyondTheBoundStopTheRunWithAMessage) {
  constexpr int kButtons = 60;
  const std::int32_t modifierSets[] = {kCtrl | kShift, kCtrl | kAlt, kAlt | kShift};
  const char* heldItems[] = {"{CTRL {SHIFT %c}}", "{CTRL {ALT %c}}", "{ALT {SHIFT %c}}"};
  const auto keyOf = [&](int b) { return modifierSets[(b - 1) / 26] * 256 + 'A' + (b - 1) % 26; };
  std::vector<std::pair<std::string, std::string>> buttons;
  for (int b = 1; b <= kButtons; ++b) {
    char next[32] = "";
    if (b < kButtons) std::snprintf(next, sizeof next, heldItems[b / 26], 'a' + b % 26);
    buttons.emplace_back("B" + std::to_string(b), "." + std::string(next) + "{DELAY 20}");
  }
  StartWithButtons(buttons);
  for (int b = 1; b <= kButtons; ++b) ASSERT_TRUE(p.program.Keys().UpdateShortCut({work, b}, keyOf(b))) << b;

  std::vector<std::string> told;
  p.AnswerMessage(told);
  UserTypesCombination(keyOf(1));
  p.Wait(20000);
  EXPECT_EQ(Typed(), std::string(50, '.'));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0],
            "Typing has been stopped because button presses were nested more than 50 levels deep.\n\nButton: B51\n"
            "Group:  Work");
  EXPECT_FALSE(Form().Press().IsRunning());
  EXPECT_FALSE(p.sim.keyboard.AnyModifierDown());
  for (int b = 1; b <= kButtons; ++b) EXPECT_EQ(Button(b).LastUsed, 0.0) << "B" << b << " was stopped";
}

}  // namespace
}  // namespace qlr
