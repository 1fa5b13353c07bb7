// A form's own commands in its window menu: where they go, how they change, and who hears a choice.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/WindowMessages.h"
#include "support/HeadlessUi.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

// Each test starts with a shown form that has no commands of its own yet. ui stands before form
// because form is built from ui.app, and members are destroyed in reverse order, so the form goes
// while the application still exists.
class SystemMenuTest : public ::testing::Test {
protected:
  SystemMenuTest() {
    // Besides recording the id, the handler compares addresses, so every choice that reaches it
    // also proves that the event names this very form as its sender.
    form.SystemMenu().OnCommand = [this](Form& sender, int id) {
      EXPECT_EQ(&sender, &form);
      heard.push_back(id);
    };
    // A choice in a hidden form's menu throws, so the form has to be visible before a test can
    // choose anything.
    form.Show();
  }

  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const auto& command : form.SystemMenu().Commands()) captions.push_back(command.caption);
    return captions;
  }

  testsupport::HeadlessUi ui;
  Form form{ui.app, "TMenuForm"};
  std::vector<int> heard;
};

TEST_F(SystemMenuTest, CommandsGoWhereTheirPositionSaysAndAPositionOutsideTheListIsClamped) {
  struct Case {
    int position;
    int id;
    const char* caption;
  };
  // Traced: Save; then RollUp, Save; position 5 is cut to the end, 2, and gives RollUp, Save,
  // Settings; position 2 puts Search before Settings; -3 is raised to 0 and puts First in front.
  const Case cases[] = {{0, 1004, "Save"}, {0, 1000, "RollUp"}, {5, 1009, "Settings"}, {2, 1008, "Search"},
                        {-3, 999, "First"}};
  for (const Case& c : cases) form.SystemMenu().Insert(c.position, c.id, c.caption);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"First", "RollUp", "Save", "Search", "Settings"}));
}

TEST_F(SystemMenuTest, IdsMustBeNewAndOutsideTheSystemsRange) {
  form.SystemMenu().Insert(0, 1000, "RollUp");
  // 1000 is taken by the command above, 0 and -1 are not positive, and the last two lie in the
  // system's range. Position 1 is valid here, so the id alone causes the refusal.
  for (const int id : {1000, 0, -1, SystemMenu::kFirstSystemId, 0xF120}) {
    EXPECT_THROW(form.SystemMenu().Insert(1, id, "Other"), std::invalid_argument) << id;
  }
  // A refused Insert leaves the list as it was, with RollUp alone in it.
  EXPECT_EQ(form.SystemMenu().Commands().size(), 1u);
}

TEST_F(SystemMenuTest, CaptionAndGreyingChangeByIdAndAnUnknownIdIsReported) {
  form.SystemMenu().Insert(0, 1000, "RollUp");
  form.SystemMenu().Insert(1, 1005, "Forget Position");
  EXPECT_TRUE(form.SystemMenu().SetCaption(1000, "UnRoll"));
  EXPECT_TRUE(form.SystemMenu().SetEnabled(1005, false));
  // An unknown id is answered with false here, whereas Insert throws for an id it refuses.
  EXPECT_FALSE(form.SystemMenu().SetCaption(1001, "Nothing"));
  EXPECT_FALSE(form.SystemMenu().SetEnabled(1001, false));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"UnRoll", "Forget Position"}));
  EXPECT_FALSE(form.SystemMenu().Find(1005)->enabled);

  // The choice goes by the caption the item has now: the greyed item is found but refused, and the
  // old caption RollUp no longer matches anything. Neither attempt may reach the event, so heard
  // holds just the 1000 chosen through UnRoll.
  EXPECT_THROW(headless::ChooseSystemMenuItem(form, "Forget Position"), std::logic_error) << "greyed";
  EXPECT_THROW(headless::ChooseSystemMenuItem(form, "RollUp"), std::logic_error) << "renamed";
  headless::ChooseSystemMenuItem(form, "UnRoll");
  EXPECT_EQ(heard, std::vector<int>{1000});
}

TEST_F(SystemMenuTest, TheFormsMessageHandlerSeesAChoiceFirstAndMayTakeIt) {
  form.SystemMenu().Insert(0, 1000, "RollUp");
  form.SystemMenu().Insert(1, 1008, "Search");
  std::vector<std::uintptr_t> messages;
  // Returning true takes the message and keeps it from OnCommand; returning false lets it go on.
  // Here 1008 is taken and 1000 passes.
  form.SetMessageHandler(wm::SysCommand, [&](WindowMessage& message) {
    messages.push_back(message.wParam);
    return message.wParam == 1008;
  });
  headless::ChooseSystemMenuItem(form, "Search");
  headless::ChooseSystemMenuItem(form, "RollUp");
  // The handler saw both choices in the order they were made, while the event got the second one
  // alone.
  EXPECT_EQ(messages, (std::vector<std::uintptr_t>{1008, 1000}));
  EXPECT_EQ(heard, std::vector<int>{1000}) << "the handler took 1008";
}

TEST_F(SystemMenuTest, OnlyOwnEnabledCommandsReachTheEventWhenTheMessageArrivesFromElsewhere) {
  form.SystemMenu().Insert(0, 1000, "RollUp");
  form.SystemMenu().Insert(1, 1005, "Forget Position");
  form.SystemMenu().SetEnabled(1005, false);
  // The same message sent by another program (a second start) or by the system.
  EXPECT_TRUE(form.SystemMenu().Run(1000));
  // Run tells whether the event was raised: 1005 is an own command but greyed, 1001 was never
  // inserted, and 0xF060 is not in the form's list either.
  EXPECT_FALSE(form.SystemMenu().Run(1005));
  EXPECT_FALSE(form.SystemMenu().Run(1001));
  EXPECT_FALSE(form.SystemMenu().Run(0xF060));
  EXPECT_EQ(heard, std::vector<int>{1000});
}

TEST_F(SystemMenuTest, AnErrorInTheEventGoesToTheApplicationsHandler) {
  std::string caught;
  ui.app.OnException = [&](const std::exception& error, std::string_view) { caught = error.what(); };
  form.SystemMenu().Insert(0, 1007, "Manual Fade In/Out");
  // This replaces the fixture's handler. The exception must end in OnException: if it came out of
  // ChooseSystemMenuItem, the test would fail there.
  form.SystemMenu().OnCommand = [](Form&, int) { throw std::runtime_error("fade failed"); };
  headless::ChooseSystemMenuItem(form, "Manual Fade In/Out");
  EXPECT_EQ(caught, "fade failed");
}

TEST_F(SystemMenuTest, AHiddenWindowsMenuCannotBeOpenedAndAMissingCommandIsNoChoice) {
  form.SystemMenu().Insert(0, 1000, "RollUp");
  // The form is still visible at this point, so the missing caption is what throws. After Hide the
  // caption does exist, so the second throw comes from the hidden window.
  EXPECT_THROW(headless::ChooseSystemMenuItem(form, "Settings"), std::logic_error);
  form.Hide();
  EXPECT_THROW(headless::ChooseSystemMenuItem(form, "RollUp"), std::logic_error);
  EXPECT_TRUE(heard.empty());
}

TEST_F(SystemMenuTest, TheSizeCommandsAreRemovedOnce) {
  EXPECT_FALSE(form.SystemMenu().SizeCommandsRemoved());
  form.SystemMenu().RemoveSizeCommands();
  // The second call must do no harm, and the flag stays set after it.
  form.SystemMenu().RemoveSizeCommands();
  EXPECT_TRUE(form.SystemMenu().SizeCommandsRemoved());
}

TEST_F(SystemMenuTest, AnAcceleratorChoosesItsCommandFromAnyFormUntilItsFormGoes) {
  form.SystemMenu().Insert(0, 1008, "Search\tAlt+F");
  // The key is tied to a form and a command id, not to the window with the focus: the keys below
  // are pressed in other, yet the choice arrives at form.
  ui.app.AcceleratorKeys().Add('F', ssAlt, form, 1008);
  auto other = std::make_unique<Form>(ui.app, "TOtherForm");
  other->Show();
  struct Case {
    ShiftState shift;
    bool chosen;
  };
  // A mouse button held meanwhile changes nothing; another modifier does.
  const Case cases[] = {{ssAlt, true}, {ssAlt | ssLeft, true}, {0, false}, {ssAlt | ssShift, false}, {ssAlt | ssCtrl, false}};
  for (const Case& c : cases) {
    // Without clearing, an id heard in an earlier case would still be there and would hide a key
    // that did nothing, or count as a wrong choice.
    heard.clear();
    headless::PressKey(*other, 'F', c.shift);
    EXPECT_EQ(heard, c.chosen ? std::vector<int>{1008} : std::vector<int>{}) << c.shift;
  }

  auto target = std::make_unique<Form>(ui.app, "TGoingForm");
  target->SystemMenu().Insert(0, 1009, "Settings");
  ui.app.AcceleratorKeys().Add('S', ssAlt, *target, 1009);
  // The form is destroyed while its key is still registered. The entry has to go with it, or
  // Translate would reach for a form that no longer exists.
  target.reset();
  EXPECT_FALSE(ui.app.AcceleratorKeys().Translate('S', ssAlt)) << "the key of a form that went is forgotten";
}

}  // namespace
}  // namespace qlr::ui
