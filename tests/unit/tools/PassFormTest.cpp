// The password dialog: its captions, when "Generate & Copy" may be pressed, and what it gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/fake/FakeRandom.h"
#include "tools/password/PassForm.h"
#include "support/HeadlessUi.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

using ui::headless::Click;
using ui::headless::ClickButton;

// The text a control shows: "&&" is one "&".
std::string Shown(const ui::Control& control) {
  std::string shown;
  const std::string& caption = control.Caption();
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // An ampersand followed by another character is dropped and that character is taken as it
    // stands, so "a && b" shows "a & b". One at the very end has nothing to mark and is shown.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

// Holds one dialog on a headless user interface with a fake random source. Tests work it through
// clicks, so the form's own handlers run and update the Generate button.
class PassFormTest : public ::testing::Test {
protected:
  // Ticks exactly the boxes given.
  void TickOnly(std::initializer_list<ui::CheckBox*> ticked) {
    // A click toggles a box, so those already in the wanted state are left alone.
    for (ui::CheckBox* box : AllBoxes()) {
      const bool wanted = std::find(ticked.begin(), ticked.end(), box) != ticked.end();
      if (box->Checked() != wanted) Click(*box);
    }
  }
  // The order matters: the caption test compares its expected texts with this list position by
  // position.
  std::vector<ui::CheckBox*> AllBoxes() {
    return {&form.UpperCaseBox, &form.LowerCaseBox, &form.NumberBox,
            &form.Special1Box,  &form.Special2Box,  &form.ExcludeBox};
  }

  // The form is built from the application object and the random source, so both must be declared
  // before it.
  testsupport::HeadlessUi ui;
  FakeRandom random;
  TPassForm form{ui.app, random};
};

TEST_F(PassFormTest, ShowsItsSetsWithEveryCharacterAndALengthOf4To128) {
  EXPECT_EQ(form.Caption(), "Generate Secure Password");
  EXPECT_EQ(form.PassLengthLabel.Caption(), "Password length:");
  EXPECT_EQ(form.IncludeBox.Caption(), "Include characters");
  const std::vector<std::string> expected = {"Uppercase letters ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                             "Lowercase letters abcdefghijklmnopqrstuvwxyz",
                                             "Numbers 0123456789",
                                             "Special characters ~@#$%^&*-+=!?",
                                             "Special characters \\/:;.,_(){}[]\"",
                                             "Exclude ambiguous characters lO"};
  std::vector<std::string> shown;
  for (ui::CheckBox* box : AllBoxes()) shown.push_back(Shown(*box));
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(Shown(form.GenerateButton), "Generate & Copy");
  EXPECT_EQ(Shown(form.CancelButton), "Cancel");

  EXPECT_EQ(form.PassLength.Value(), 16);
  // Values outside the range move to the nearest limit: 2 becomes 4 and 500 becomes 128.
  form.PassLength.SetValue(2);
  EXPECT_EQ(form.PassLength.Value(), 4);
  form.PassLength.SetValue(500);
  EXPECT_EQ(form.PassLength.Value(), 128);
}

TEST_F(PassFormTest, GenerateNeedsOneCharacterSetTheExclusionAloneIsNone) {
  // The steps are queued first because ShowModal runs them while the dialog is open and returns
  // after it closes.
  ui.backend.AnswerNextModal([this](ui::Form&) {
    EXPECT_TRUE(form.GenerateButton.Enabled()) << "the first show has sets ticked";
    TickOnly({});
    EXPECT_FALSE(form.GenerateButton.Enabled());
    // The exclusion takes characters away and offers none, so it cannot enable the button.
    TickOnly({&form.ExcludeBox});
    EXPECT_FALSE(form.GenerateButton.Enabled());
    for (ui::CheckBox* box : {&form.UpperCaseBox, &form.LowerCaseBox, &form.NumberBox, &form.Special1Box,
                              &form.Special2Box}) {
      TickOnly({box, &form.ExcludeBox});
      EXPECT_TRUE(form.GenerateButton.Enabled()) << box->Name();
      EXPECT_EQ(form.ActiveControl(), &form.FocusSink()) << "the click leaves no focus frame on " << box->Name();
    }
    // Leaves all boxes clear for the second show, which uses the same form object and so finds
    // them as they were.
    TickOnly({});
    form.Close();
  });
  // Closing the window without a button counts as cancelling.
  EXPECT_EQ(form.ShowModal(), mrCancel);

  // Shown again with nothing ticked, the button is still off.
  ui.backend.AnswerNextModal([this](ui::Form&) {
    EXPECT_FALSE(form.GenerateButton.Enabled());
    ClickButton(form, "Cancel");
  });
  EXPECT_EQ(form.ShowModal(), mrCancel);
  EXPECT_EQ(form.PasswordText, "");
}

TEST_F(PassFormTest, GenerateClosesWithAPasswordOfTheTickedSetsAndLength) {
  struct Case {
    const char* name;
    std::initializer_list<ui::CheckBox*> ticked;
    int length;
    std::string allowed;
  };
  // The exclusion removes the letters l and O, while the digits 0 and 1 stay. The second special
  // set, ticked without the first, draws from a pool of its own, which differs from the characters
  // in its caption.
  const Case cases[] = {
      {"digits only", {&form.NumberBox}, 4, "0123456789"},
      {"upper case without O", {&form.UpperCaseBox, &form.ExcludeBox}, 128, "ABCDEFGHIJKLMNPQRSTUVWXYZ"},
      {"lower case without l, digits with 0 and 1",
       {&form.LowerCaseBox, &form.NumberBox, &form.ExcludeBox},
       128,
       "abcdefghijkmnopqrstuvwxyz0123456789"},
      {"the second special set alone", {&form.Special2Box}, 64, "%+\\/!#$^?:.(){}[]~"},
  };
  for (const Case& c : cases) {
    ui.backend.AnswerNextModal([&](ui::Form&) {
      // The form keeps the previous case's ticks, so this must clear the other boxes as well as
      // set the wanted ones.
      TickOnly(c.ticked);
      form.PassLength.SetValue(c.length);
      ClickButton(form, "Generate & Copy");
    });
    ASSERT_EQ(form.ShowModal(), mrOk) << c.name;
    EXPECT_EQ(form.PasswordText.size(), static_cast<std::size_t>(c.length)) << c.name;
    // Proves that no character comes from outside the pool, not that each one in it turns up.
    EXPECT_EQ(form.PasswordText.find_first_not_of(c.allowed), std::string::npos) << c.name << ": " << form.PasswordText;
  }
}

}  // namespace
}  // namespace qlr
