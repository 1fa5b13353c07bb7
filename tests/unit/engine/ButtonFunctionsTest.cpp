// {GROUP}, {SUB}, {ROLLUP} and {MSG}: the functions that act on the button window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "engine/SubReturnStack.h"

namespace qlr {
namespace {

using Names = std::vector<std::string>;

TEST(SubReturnStack, KeepsTwentyFivePlacesInACircle) {
  SubReturnStack stack;
  EXPECT_EQ(stack.Pop(), std::nullopt);  // nothing pushed yet
  for (int i = 1; i <= 26; ++i) stack.Push("g" + std::to_string(i));
  EXPECT_EQ(stack.Top(), 1);
  EXPECT_EQ(stack.Pop(), "g26");
  EXPECT_EQ(stack.Pop(), "g25");
  for (int i = 24; i >= 3; --i) EXPECT_EQ(stack.Pop(), "g" + std::to_string(i));
  EXPECT_EQ(stack.Pop(), "g2");
  EXPECT_EQ(stack.Pop(), "");  // g1 was overwritten by g26, whose place is empty now

  SubReturnStack once;
  once.Push("a");
  EXPECT_EQ(once.Pop(), "a");
  EXPECT_EQ(once.Pop(), "");
  EXPECT_EQ(once.Top(), 24);
}

class ButtonFunctions : public LanguageFixture {
protected:
  ButtonFunctions() {
    host.groups = {
        {"Home", "", {{"Hi", "hi"}}},
        {"Letters", "", {{"Signature", "Regards, Ann"}, {"Self", "x{SUB Letters,Self}"}, {"Name", "{VAR1}"}}},
        {"Forms", "", {{"Date", "{VAR2=d}"}}},
        {"Safe", "pw", {{"Secret", "s3cret"}}},
    };
    host.shownGroup = "Home";
  }
};

TEST_F(ButtonFunctions, GroupShowsANamedGroupInAnyCase) {
  Type("{GROUP letters}{GROUP Nowhere}{GROUP FORMS}");
  EXPECT_EQ(host.groupsShown, (Names{"Letters", "Forms"}));
  EXPECT_EQ(engine.SubReturns.Top(), 0);  // no return place
}

TEST_F(ButtonFunctions, SubShowsAGroupAndReturnGoesBack) {
  Type("{SUB Forms}{SUB letters}");
  EXPECT_EQ(host.shownGroup, "Letters");
  Type("{SUB RETURN}");
  EXPECT_EQ(host.shownGroup, "Forms");
  Type("{sub return}");
  EXPECT_EQ(host.shownGroup, "Home");
  Type("{SUB RETURN}{SUB Unknown}{SUB RETURN}");  // emptied places and unknown names change nothing
  EXPECT_EQ(host.groupsShown, (Names{"Forms", "Letters", "Forms", "Home"}));
}

TEST_F(ButtonFunctions, SubReturnToAGroupDeletedMeanwhileEmptiesItsPlace) {
  Type("{SUB Forms}");
  host.groups.erase(host.groups.begin());  // Home is gone
  Type("{SUB RETURN}");
  EXPECT_EQ(host.shownGroup, "Forms");
  EXPECT_EQ(engine.SubReturns.Top(), SubReturnStack::Size);
}

TEST_F(ButtonFunctions, SubButtonTypesAnotherButtonsTextInsideTheRun) {
  engine.Vars.SetValue(1, "Letters");
  Type("a{SUB Letters,Signature}b{SUB {VAR1},signature}{SUB Letters,Nobody}{SUB Gone,Signature}c");
  EXPECT_EQ(Typed(), "aRegards, AnnbRegards, Annc");
  EXPECT_EQ(host.shownGroup, "Home");  // the shown group stays
  EXPECT_TRUE(dialogs.shown().empty());

  // The sub-button shares the run's variables and its stop.
  Type("{VAR1=shared}{SUB Letters,Name}{EXIT}{SUB Letters,Signature}");
  EXPECT_EQ(Typed(), "aRegards, AnnbRegards, Annc" "shared");
}

struct PasswordCase {
  std::string name;
  std::string shown;        // the group shown when the run starts
  bool unlocked;            // the shown group's lock
  std::vector<testsupport::ScriptedDialogs::Answer> answers;
  std::string typed;
  std::vector<std::string> messages;
  bool unlockedAfter;
};

TEST_F(ButtonFunctions, APasswordIsAskedEachTimeAndTheTargetComesBackInEveryCase) {
  using Answer = testsupport::ScriptedDialogs::Answer;
  const std::vector<PasswordCase> cases = {
      {"right answer", "Home", true, {Answer{mrOk, "pw"}}, "<s3cret>", {"Group Password|Please type the password for this group:"}, true},
      {"wrong answer", "Home", true, {Answer{mrOk, "PW"}, Answer{mrOk}}, "<>",
       {"Group Password|Please type the password for this group:", "Invalid Password."}, true},
      {"cancelled", "Home", true, {Answer{mrCancel}}, "<>", {"Group Password|Please type the password for this group:"}, true},
      {"shown and unlocked: asked all the same", "Safe", true, {Answer{mrOk, "pw"}}, "<s3cret>",
       {"Group Password|Please type the password for this group:"}, true},
      {"shown and locked: the right answer unlocks it", "Safe", false, {Answer{mrOk, "pw"}}, "<s3cret>",
       {"Group Password|Please type the password for this group:"}, true},
      {"shown and locked: a wrong answer keeps it locked", "Safe", false, {Answer{mrOk, "x"}, Answer{mrOk}}, "<>",
       {"Group Password|Please type the password for this group:", "Invalid Password."}, false},
  };
  for (const PasswordCase& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ScriptedDialogs script;
    engine.SetDialogs(script);
    for (const auto& answer : c.answers) script.Push(answer);
    host.shownGroup = c.shown;
    host.shownGroupUnlocked = c.unlocked;
    host.mainTimerChanges.clear();
    host.startDelay = 50;
    target.edit->SetText("");
    host.buttonWindowRaised = 0;
    const auto before = sim.clock.GetTickCount();
    Type("<{SUB Safe,Secret}>");
    EXPECT_EQ(Typed(), c.typed);
    // The box brought the button window forward; the target came back, after the start delay.
    EXPECT_GE(sim.clock.GetTickCount() - before, 50u);
    std::vector<std::string> shown;
    for (const auto& each : script.shown()) shown.push_back(each.text);
    EXPECT_EQ(shown, c.messages);
    EXPECT_EQ(host.mainTimerChanges, (std::vector<bool>{false, true}));
    EXPECT_EQ(host.shownGroupUnlocked, c.unlockedAfter);
    EXPECT_GE(host.buttonWindowRaised, 1);
    EXPECT_TRUE(script.AllAnswered());
  }
}

// A button that calls itself, directly or from inside other items, stops at the sub-buttons'
// bound with its message naming the button; deeper nesting around each call meets the bound of
// nested items instead, and says so: a run never ends there silently.
TEST_F(ButtonFunctions, ASubButtonCallingItselfStopsAfterFiftyLevelsWithAMessage) {
  struct Case {
    const char* text;  // of the button "Self", which calls itself
    const char* message;
  };
  const char* const bySubButtons =
      "Typing has been stopped because sub-buttons called each other more than 50 levels deep.\n\n"
      "Button: Self\nGroup:  Letters";
  const Case cases[] = {
      {"x{SUB Letters,Self}", bySubButtons},
      {"{SHIFT x{SUB Letters,Self}}", bySubButtons},
      {"{REPEAT 1,{IF (VAR9=) [x{SUB Letters,Self}]}}", bySubButtons},
      {"{REPEAT 1,{REPEAT 1,{REPEAT 1,{REPEAT 1,{REPEAT 1,x{SUB Letters,Self}}}}}}",
       "Typing has been stopped because items were nested more than 200 levels deep.\n\nButton: Sign\nGroup:  Letters"},
  };
  host.runningButtonCaption = "Sign";
  host.runningGroupName = "Letters";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    host.groups[1].buttons[1].second = c.text;
    testsupport::ScriptedDialogs script;
    engine.SetDialogs(script);
    script.PushResult(mrOk);
    target.edit->SetText("");
    const int halts = host.haltCount;
    Type("{SHIFT a}{SUB Letters,Self}after");
    EXPECT_EQ(AsciiUpperCase(Typed().substr(0, 2)), "AX");
    EXPECT_EQ(Typed().find("after"), std::string::npos);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, c.message);
    EXPECT_EQ(host.haltCount, halts + 1);
    EXPECT_FALSE(sim.keyboard.AnyModifierDown());
    EXPECT_EQ(engine.SubButtonDepth, 0);
  }

  // The next run may nest as deep again.
  host.groups[1].buttons[1].second = "x{SUB Letters,Self}";
  dialogs.PushResult(mrOk);
  engine.SetDialogs(dialogs);
  target.edit->SetText("");
  Type("{SUB Letters,Self}");
  EXPECT_EQ(Typed(), std::string(50, 'x'));
}

TEST_F(ButtonFunctions, MsgSetsTheCaptionThatStaysAfterTheRun) {
  engine.Vars.SetValue(1, "2");
  Type("{MSG Step {VAR1}}{DELAY 10}");
  EXPECT_EQ(host.caption, "Step 2");
  EXPECT_EQ(host.windowCaption, "Step 2");  // temporary captions come back to it
  Type("{MSG }");
  EXPECT_EQ(host.caption, "Quillora");
}

TEST_F(ButtonFunctions, MsgWithoutTextRestoresTheCaption) {
  Type("{MSG Step 1}");
  ASSERT_EQ(host.caption, "Step 1");
  Type("a{MSG}b");
  EXPECT_EQ(host.caption, "Quillora");
  EXPECT_EQ(host.windowCaption, "Quillora");
  EXPECT_EQ(Typed(), "ab");
  Type("{MSGX}");
  EXPECT_EQ(Typed(), "ab{MSGX}") << "only the word itself restores";
}

TEST_F(ButtonFunctions, RollUpAsksTheButtonWindow) {
  Type("{ROLLUP}");
  EXPECT_TRUE(host.rolledUp);
}

}  // namespace
}  // namespace qlr
