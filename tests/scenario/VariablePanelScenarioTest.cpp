// The user-variable panel and the "Edit Variable" page in the whole program: storing, deleting and
// sorting variables, the pending new variable, the memo shared by the two pages, and the variables
// reaching their file with the next full save and coming back at the next start.
#include <gtest/gtest.h>

#include "editor/EditorController.h"
#include "editor/QlrForm.h"
#include "platform/FileHelpers.h"
#include "store/UserVariableFileFormat.h"
#include "support/EditWindowUser.h"
#include "support/ProgramFixture.h"
#include "ui/MessageDialog.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

using ui::headless::Click;
using ui::headless::ClickLine;
using ui::headless::ClickTab;
using ui::headless::DoubleClickLine;
using ui::headless::Focus;
using ui::headless::TypeText;

constexpr char kStoreQuestion[] = "Do you want to save the changes you have made to the selected variable?";

class VariablePanelScenario : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(p.Start());
    // The panel shows where the user left it shown.
    p.program.Opts().ShowVarList = true;
    ThreeVariables();
  }
  void ThreeVariables() { Vars() = {VarRec{}, {"Zeta", "last letter", "zz"}, {"alpha", "first", "aa"}, {"Mid", "", "mm"}}; }
  void TearDown() override { EXPECT_TRUE(p.backend.AllAnswered()) << "a window the test answered never opened"; }
  std::vector<VarRec>& Vars() { return p.program.Table().UserVars; }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (std::size_t i = 1; i < Vars().size(); ++i) names.push_back(Vars()[i].Name);
    return names;
  }
  // The next time the edit window shows, the test acts in it and then closes it.
  void InEditWindow(std::function<void(TQlrForm&)> act) {
    p.backend.AnswerNextModal([act = std::move(act)](ui::Form& form) {
      ASSERT_EQ(form.ClassName(), "TQlrForm");
      act(static_cast<TQlrForm&>(form));
      if (form.Visible()) ui::headless::CloseWindow(form);
    });
  }
  // Opens the edit window on the shown group's first button; the windows it shows were answered.
  void OpenEditWindow() {
    p.program.Table().CurButton = 1;
    p.program.MainForm().EditMenuClick();
  }
  // The next message box: its text is kept, and it is answered with the button of that caption.
  void AnswerMessage(std::string button) { testsupport::AnswerMessageWith(p.backend, messages, std::move(button)); }
  static void Retype(ui::Control& control, const std::string& text) { testsupport::Retype(control, text); }
  // A new variable made with New and filled in.
  static void MakeNew(TQlrForm& w, const std::string& name, const std::string& text) {
    Click(w.NewVarButton);
    Retype(w.VarName, name);
    Retype(w.VarDesc, "about " + name);
    Retype(w.QlrText, text);
  }

  testsupport::ProgramOnDesktop p;
  std::vector<std::string> messages;
};

TEST_F(VariablePanelScenario, ANewVariableIsStoredByTheSaveQuestionAndTheButtonKeepsItsText) {
  const std::string buttonText = p.program.MainForm().ShownGroup().Buttons[1].Text;
  InEditWindow([&](TQlrForm& w) {
    EXPECT_EQ(w.VarList.Items(), (std::vector<std::string>{"Zeta", "alpha", "Mid"}));
    MakeNew(w, "  Sig  ", "Regards");
    EXPECT_EQ(w.PageControl.ActivePageIndex(), kVariablePage);
    EXPECT_EQ(w.VarList.Items().back(), "New1") << "the pending row";
    Click(w.CloseButton);
  });
  AnswerMessage("Yes");
  OpenEditWindow();
  EXPECT_EQ(messages, std::vector<std::string>{kStoreQuestion});
  ASSERT_EQ(Vars().size(), 5u);
  EXPECT_EQ(Vars()[4].Name, "Sig") << "the name is trimmed";
  EXPECT_EQ(Vars()[4].Description, "about   Sig  ") << "the description is kept as typed";
  EXPECT_EQ(Vars()[4].Text, "Regards");
  EXPECT_EQ(p.program.MainForm().ShownGroup().Buttons[1].Text, buttonText);
  EXPECT_EQ(p.program.QlrForm().PageControl.ActivePageIndex(), kButtonPage) << "the button page is back";
}

TEST_F(VariablePanelScenario, NewAskedAboutThePendingVariableAndNoGivesTheSameNameAgain) {
  InEditWindow([](TQlrForm& w) {
    for (int i = 0; i < 3; ++i) {
      Click(w.NewVarButton);
      EXPECT_EQ(w.VarName.Text(), "New1");
      EXPECT_EQ(w.VarList.Items(), (std::vector<std::string>{"Zeta", "alpha", "Mid", "New1"}));
    }
    Click(w.CloseButton);
  });
  AnswerMessage("No");
  AnswerMessage("No");
  AnswerMessage("No");  // at Close
  OpenEditWindow();
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Zeta", "alpha", "Mid"}));
  EXPECT_EQ(p.program.QlrForm().VarList.Items(), Names()) << "the pending row is gone";
}

// Storing checks the fields; a refused store turns the question's Yes into Cancel, which keeps the
// window and the edited row.
TEST_F(VariablePanelScenario, AStoreIsRefusedForABlankNameABlankTextAndANameTakenInOtherCase) {
  const struct {
    const char* name;
    const char* text;
    const char* told;
  } cases[] = {
      {"   ", "t", "Please enter a name for the variable."},
      {"Ok", "   ", "Please enter text for the variable."},
      {"ZETA", "t", "A variable with the \"ZETA\" name already exists."},
  };
  for (const auto& c : cases) {
    messages.clear();
    InEditWindow([&](TQlrForm& w) {
      MakeNew(w, c.name, c.text);
      Click(w.CloseButton);
      EXPECT_TRUE(w.Visible()) << c.name;
      EXPECT_EQ(w.VarList.ItemIndex(), 3) << c.name;
      Click(w.CloseButton);
    });
    AnswerMessage("Yes");
    AnswerMessage("OK");
    AnswerMessage("No");
    OpenEditWindow();
    EXPECT_EQ(messages, (std::vector<std::string>{kStoreQuestion, c.told, kStoreQuestion})) << c.name;
    EXPECT_EQ(Names(), (std::vector<std::string>{"Zeta", "alpha", "Mid"})) << c.name;
  }
}

TEST_F(VariablePanelScenario, TheOnlyVariableCanBeRenamedButNotDeleted) {
  Vars() = {VarRec{}, {"Only", "", "x"}};
  InEditWindow([](TQlrForm& w) {
    ClickTab(w.PageControl, kVariablePage);
    EXPECT_EQ(w.VarName.Text(), "Only") << "entering the page loads the first row";
    Click(w.DelVarButton);
    Retype(w.VarName, "Renamed");
    Click(w.ActionButton);
    ui::headless::ChooseMenuItem(w.ActionMenu, {"Save Button"});
    EXPECT_EQ(w.VarList.Items(), std::vector<std::string>{"Renamed"});
  });
  AnswerMessage("OK");
  OpenEditWindow();
  EXPECT_EQ(messages, std::vector<std::string>{"You can not delete the last variable, please rename it instead."});
  EXPECT_EQ(Names(), std::vector<std::string>{"Renamed"});
}

TEST_F(VariablePanelScenario, DeleteAsksAndShowsTheTopRowAfterwards) {
  InEditWindow([](TQlrForm& w) {
    ClickTab(w.PageControl, kVariablePage);
    ClickLine(w.VarList, 1);
    EXPECT_EQ(w.QlrText.Text(), "aa");
    Click(w.DelVarButton);  // No
    Click(w.DelVarButton);  // Yes
    EXPECT_EQ(w.VarList.Items(), (std::vector<std::string>{"Zeta", "Mid"}));
    EXPECT_EQ(w.VarName.Text(), "Zeta");
    EXPECT_EQ(w.QlrText.Text(), "zz");
  });
  AnswerMessage("No");
  AnswerMessage("Yes");
  OpenEditWindow();
  EXPECT_EQ(messages, (std::vector<std::string>(2, "Are you sure you want to delete the alpha user variable?")));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Zeta", "Mid"}));
}

// A sort while a new variable is pending: the pending one is stored (or dropped) first, so the list
// is refilled from what is stored and the edited row still names its variable.
TEST_F(VariablePanelScenario, ASortResolvesThePendingVariableFirstAndKeepsTheSelection) {
  for (const char* answer : {"Yes", "No"}) {
    ThreeVariables();
    messages.clear();
    InEditWindow([&](TQlrForm& w) {
      MakeNew(w, "beta", "bb");
      ui::headless::RightClick(w.VarList);
      ui::headless::ChooseMenuItem(w.VarListMenu, {"Sort Variables"});
      const bool stored = std::string(answer) == "Yes";
      const std::vector<std::string> sorted =
          stored ? std::vector<std::string>{"alpha", "beta", "Mid", "Zeta"} : std::vector<std::string>{"alpha", "Mid", "Zeta"};
      EXPECT_EQ(w.VarList.Items(), sorted) << answer;
      const std::string selected = stored ? "beta" : "Zeta";
      ASSERT_GE(w.VarList.ItemIndex(), 0) << answer;
      EXPECT_EQ(w.VarList.Items()[static_cast<std::size_t>(w.VarList.ItemIndex())], selected) << answer;
      // The edited row still stands for its variable: a change stores into it.
      ClickLine(w.VarList, w.VarList.ItemIndex());
      Retype(w.QlrText, "changed");
      Click(w.ActionButton);
      ui::headless::ChooseMenuItem(w.ActionMenu, {"Save Button"});
    });
    AnswerMessage(answer);
    AnswerMessage("Yes");
    OpenEditWindow();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0], kStoreQuestion);
    EXPECT_EQ(messages[1], "This will sort the variables alphabetically.\n\nAre you sure you want to sort the variables?");
    const int changed = std::string(answer) == "Yes" ? 2 : 3;
    EXPECT_EQ(Vars()[static_cast<std::size_t>(changed)].Text, "changed") << answer;
    EXPECT_EQ(Vars()[1].Name, "alpha") << answer;
  }
}

// The memo is shared: each page gets back its own text, selection and unsaved-change mark.
TEST_F(VariablePanelScenario, SwitchingPagesKeepsEachPagesTextAndChangeMark) {
  InEditWindow([this](TQlrForm& w) {
    const std::string buttonText = w.QlrText.Text();
    ClickTab(w.PageControl, kVariablePage);
    EXPECT_EQ(w.QlrText.Text(), "zz");
    EXPECT_FALSE(p.program.Editor().VarModified) << "loading a variable is no change";
    Retype(w.QlrText, "edited");
    w.QlrText.SetSelection(1, 3);
    ClickTab(w.PageControl, kButtonPage);
    EXPECT_EQ(w.QlrText.Text(), buttonText);
    EXPECT_FALSE(p.program.Editor().ButtonModified);
    ClickTab(w.PageControl, kVariablePage);
    EXPECT_EQ(w.QlrText.Text(), "edited");
    EXPECT_EQ(w.QlrText.SelStart(), 1);
    EXPECT_EQ(w.QlrText.SelLength(), 3);
    ClickLine(w.VarList, 2);  // asks: Cancel keeps the edited row
    EXPECT_EQ(w.VarList.ItemIndex(), 0);
    EXPECT_EQ(w.QlrText.Text(), "edited");
    ClickLine(w.VarList, 2);  // No: the other variable shows
    EXPECT_EQ(w.QlrText.Text(), "mm");
  });
  AnswerMessage("Cancel");
  AnswerMessage("No");
  OpenEditWindow();
  EXPECT_EQ(messages, (std::vector<std::string>(2, kStoreQuestion)));
  EXPECT_EQ(Vars()[1].Text, "zz");
}

TEST_F(VariablePanelScenario, OnTheButtonPageAClickShowsTheDescriptionAndADoubleClickInsertsTheReference) {
  InEditWindow([this](TQlrForm& w) {
    Retype(w.QlrText, "Hi ");
    ClickLine(w.VarList, 0);
    EXPECT_EQ(w.StatusBar.SimpleText(), "last letter");
    DoubleClickLine(w.VarList, 1);
    EXPECT_EQ(w.QlrText.Text(), "Hi {Var alpha}");
    EXPECT_TRUE(p.program.Editor().ButtonModified);
    Click(w.CloseButton);
  });
  OpenEditWindow();
  EXPECT_EQ(p.program.MainForm().ShownGroup().Buttons[1].Text, "Hi {Var alpha}");
}

}  // namespace
}  // namespace qlr
