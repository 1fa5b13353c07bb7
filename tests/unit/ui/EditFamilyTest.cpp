/*
 * Exercises one-line edits on headless forms: a number box with a range and steps, plain, masked
 * and read-only edits, and an edit that carries its own label. The tests type, press keys and move
 * the focus as a user would, then compare the text, the value and the number of OnChange calls.
 * For the number box, text and value are separate: the text may be empty or out of range while the
 * user types, and it is brought into line with the value when the focus leaves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "support/HeadlessUi.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/LabeledEdit.h"
#include "ui/SpinEdit.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

using headless::Focus;
using headless::PressKey;
using headless::TypeText;

// The fade time of the settings window: 1..60 minutes, 5 to start with.
class SpinEditTest : public ::testing::Test {
protected:
  SpinEditTest() {
    spin.SetRange(1, 60);
    spin.SetValue(5);
    // The text is noted rather than the value because the two can differ during typing: "99" is
    // shown while Value() is already 60.
    spin.OnChange = [this](Control&) { changes.push_back(spin.Text()); };
    form.Show();
  }

  testsupport::HeadlessUi ui;
  Form form{ui.app, "TSpinForm"};
  SpinEdit& spin = form.Add<SpinEdit>("FadeTime");
  Edit& other = form.Add<Edit>("Other");
  std::vector<std::string> changes;
};

// What the user does to the focused box (all of its text selected), then the text and value it
// shows, and the texts that OnChange saw.
TEST_F(SpinEditTest, StepsAndTypingKeepTheValueInItsRange) {
  struct Case {
    const char* name;
    std::function<void()> act;
    std::string text;
    int value;
    int changes;
  };
  // The last number counts OnChange calls, one for each character that alters the text and one for
  // each step that moves the value. "4a +.2" lets 4 and 2 through, so 2 calls. With an increment
  // of 50, two Ups go 5, 55, 60. Typing "99" and then Down makes 3 calls, and the step starts from
  // 60, not 99, and ends at 59.
  const std::vector<Case> cases = {
      {"Up steps up", [&] { PressKey(form, vk::Up); }, "6", 6, 1},
      {"Down steps down", [&] { PressKey(form, vk::Down); }, "4", 4, 1},
      {"the arrows step", [&] { headless::ClickSpinArrow(spin, true); headless::ClickSpinArrow(spin, true); }, "7", 7, 2},
      {"Down stops at the lower end", [&] { spin.SetValue(1); PressKey(form, vk::Down); }, "1", 1, 0},
      {"Up stops at the upper end", [&] { spin.SetValue(60); PressKey(form, vk::Up); }, "60", 60, 0},
      {"a larger increment stops at the end", [&] { spin.SetIncrement(50); PressKey(form, vk::Up); PressKey(form, vk::Up); },
       "60", 60, 2},
      {"digits replace the selection", [&] { TypeText(form, "42"); }, "42", 42, 2},
      {"letters, blanks and signs are refused", [&] { TypeText(form, "4a +.2"); }, "42", 42, 2},
      {"a number above the range counts as the end", [&] { TypeText(form, "99"); }, "99", 60, 2},
      {"a number below the range counts as the end", [&] { TypeText(form, "0"); }, "0", 1, 1},
      {"a number too long for any range saturates", [&] { TypeText(form, "99999999999999999999"); },
       "99999999999999999999", 60, 20},
      {"an emptied box keeps the last value", [&] { TypeText(form, "\b"); }, "", 5, 1},
      {"a step after a number out of range starts at the end", [&] { TypeText(form, "99"); PressKey(form, vk::Down); },
       "59", 59, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier case may have left an increment of 50 or another value behind, so both are put
    // back first.
    spin.SetIncrement(1);
    spin.SetValue(5);
    // The typing cases need the whole text selected here; with the caret behind the 5, typing "42"
    // would give "542".
    Focus(spin);
    changes.clear();
    c.act();
    EXPECT_EQ(spin.Text(), c.text);
    EXPECT_EQ(spin.Value(), c.value);
    EXPECT_EQ(static_cast<int>(changes.size()), c.changes);
    // A case without changes leaves the log empty, and back() may not be called on an empty
    // vector.
    if (!changes.empty()) {
      EXPECT_EQ(changes.back(), c.text);
    }
  }
}

// Once the focus leaves, the text shows the value it stands for.
TEST_F(SpinEditTest, LeavingTheBoxShowsTheValueItStandsFor) {
  // Out-of-range numbers become the nearer end, an emptied box gets back its last value 5, and
  // "007" loses its leading zeros.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"99", "60"}, {"0", "1"}, {"\b", "5"}, {"007", "7"}, {"42", "42"}};
  for (const auto& [typed, shown] : cases) {
    SCOPED_TRACE(typed);
    spin.SetValue(5);
    Focus(spin);
    TypeText(form, typed);
    Focus(other);
    EXPECT_EQ(spin.Text(), shown);
    EXPECT_EQ(spin.Value(), std::stoi(shown));
  }
}

TEST_F(SpinEditTest, ANegativeRangeTakesAMinusSign) {
  spin.SetRange(-10, 10);
  Focus(spin);
  TypeText(form, "-3");
  EXPECT_EQ(spin.Value(), -3);
  // Two backspaces empty the box and a lone "-" follows. Neither is a number, so the value stays
  // at -3. The next digits make "-45", which counts as the lower end, -10.
  TypeText(form, "\b\b-");
  EXPECT_EQ(spin.Text(), "-");
  EXPECT_EQ(spin.Value(), -3);
  TypeText(form, "45");
  EXPECT_EQ(spin.Value(), -10);
}

TEST_F(SpinEditTest, TheRangeMayBeGivenInEitherOrderAndTheValueMovesIntoIt) {
  // The ends are swapped into 10..20, and the old value 5 moves up to 10, in the text as well.
  spin.SetRange(20, 10);
  EXPECT_EQ(spin.MinValue(), 10);
  EXPECT_EQ(spin.MaxValue(), 20);
  EXPECT_EQ(spin.Value(), 10);
  EXPECT_EQ(spin.Text(), "10");
  spin.SetValue(1000);
  EXPECT_EQ(spin.Text(), "20");
  spin.SetText("15");
  EXPECT_EQ(spin.Value(), 15);
  // Text that is no number leaves the value at 15. None of these calls from the program raises
  // OnChange.
  spin.SetText("junk");
  EXPECT_EQ(spin.Value(), 15);
  EXPECT_TRUE(changes.empty());
}

TEST_F(SpinEditTest, AReadOnlyOrDisabledBoxDoesNotStep) {
  spin.SetReadOnly(true);
  Focus(spin);
  PressKey(form, vk::Up);
  TypeText(form, "7");
  EXPECT_EQ(spin.Value(), 5);
  spin.SetReadOnly(false);
  spin.SetEnabled(false);
  // The step is passed straight to the box, so this check depends on neither a key press nor the
  // focus.
  spin.UserStep(1);
  EXPECT_EQ(spin.Value(), 5);
  EXPECT_TRUE(changes.empty());
}

// Typing into the kinds of one-line edits: text with "&", a tab and a line break.
TEST(EditKinds, PlainMaskedAndReadOnlyEditsTakeTypingAsTheyShould) {
  struct Case {
    const char* name;
    char passwordChar;
    bool readOnly;
  };
  const std::vector<Case> cases = {
      {"plain", 0, false},
      {"masked keeps the real characters", '*', false},
      {"read-only", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::HeadlessUi ui;
    Form form{ui.app, "TEditForm"};
    Edit& edit = form.Add<Edit>("Edit");
    Button& ok = form.Add<Button>("OK");
    ok.SetDefault(true);
    int clicks = 0;
    ok.OnClick = [&](Control&) { ++clicks; };
    edit.SetText("start");
    edit.SetPasswordChar(c.passwordChar);
    edit.SetReadOnly(c.readOnly);
    int changes = 0;
    edit.OnChange = [&](Control&) { ++changes; };
    form.Show();
    Focus(edit);
    // All is selected: the first character replaces the text.
    TypeText(form, "xa&bc\b");
    TypeText(form, "\b");
    // The texts run x, xa, xa&, xa&b, xa&bc, xa&b, then xa& after the second backspace and xa&b
    // again: the 8 changes expected below. A masked edit gives the same text, as the mask does not
    // replace the stored characters.
    TypeText(form, "b");
    EXPECT_EQ(edit.Text(), c.readOnly ? "start" : "xa&b");
    // Enter presses the default button and Tab goes on: neither is typed.
    PressKey(form, vk::Return);
    // Enter reaches the default button from a read-only edit too.
    EXPECT_EQ(clicks, 1);
    PressKey(form, vk::Tab);
    EXPECT_TRUE(ok.Focused());
    EXPECT_EQ(edit.Text(), c.readOnly ? "start" : "xa&b");
    EXPECT_EQ(changes, c.readOnly ? 0 : 8);
    EXPECT_EQ(edit.PasswordChar(), c.passwordChar);
  }
}

class LabeledEditTest : public ::testing::Test {
protected:
  LabeledEditTest() {
    name.EditLabel().SetCaption("&Name:");
    name.SetBounds(100, 50, 200, 23);
    form.Show();
    Focus(other);
  }

  testsupport::HeadlessUi ui;
  Form form{ui.app, "TLabeledForm"};
  Edit& other = form.Add<Edit>("Other");
  LabeledEdit& name = form.Add<LabeledEdit>("ButtonName");
  GroupBox& box = form.Add<GroupBox>("Box");
};

TEST_F(LabeledEditTest, TheLabelStaysBesideTheEdit) {
  const int line = HeadlessBackend::kLineHeight;
  // The label lies above the edit, as wide as the edit, with a gap of 3 pixels. With a line height
  // of 15 its top is 50 - 15 - 3 = 32.
  EXPECT_EQ(name.EditLabel().BoundsRect(), Rect::FromBounds(100, 50 - line - 3, 200, line));
  name.SetBounds(10, 80, 150, 23);
  EXPECT_EQ(name.EditLabel().BoundsRect(), Rect::FromBounds(10, 80 - line - 3, 150, line));
  name.SetLabelPosition(LabelPosition::Left);
  name.SetLabelSpacing(6);
  const int width = 6 * HeadlessBackend::kCharWidth;  // "&Name:" as measured, "&" included
  // On the left, the label is as wide as its text, ends 6 pixels before the edit and is centred on
  // the edit's height: 80 + (23 - 15) / 2 = 84 for a line height of 15.
  EXPECT_EQ(name.EditLabel().BoundsRect(), Rect::FromBounds(10 - width - 6, 80 + (23 - line) / 2, width, line));
}

TEST_F(LabeledEditTest, TheLabelFollowsTheEditsVisibilityEnablingAndContainer) {
  Label& label = name.EditLabel();
  name.SetVisible(false);
  EXPECT_FALSE(label.Visible());
  name.SetVisible(true);
  name.SetEnabled(false);
  EXPECT_FALSE(label.Enabled());
  name.SetEnabled(true);
  name.SetParent(&box);
  EXPECT_EQ(label.Parent(), &box);
  // Hiding the container is enough to make Showing() false for the label inside it.
  box.SetVisible(false);
  EXPECT_FALSE(label.Showing());
}

// The label's letter focuses the edit; "&&" is an "&" of the text and no letter.
TEST_F(LabeledEditTest, TheLabelsLetterFocusesTheEdit) {
  struct Case {
    const char* caption;
    std::uint16_t key;
    bool focused;
  };
  // In "Save && &Exit:" the doubled "&" is passed over and E is the letter. An "&" at the very end
  // has no character after it, so it marks nothing.
  const std::vector<Case> cases = {
      {"&Name:", 'N', true},        {"&Name:", 'X', false},          {"Save && &Exit:", 'E', true},
      {"Save && &Exit:", 'S', false}, {"Tom && Jerry:", 'J', false}, {"", 'N', false},
      {"Trailing &", 'T', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    name.EditLabel().SetCaption(c.caption);
    // A case that matched leaves the focus in the labelled edit, so it has to be moved away before
    // the next key.
    Focus(other);
    PressKey(form, c.key, ssAlt);
    EXPECT_EQ(name.Focused(), c.focused);
    // When the letter does focus the edit, its text must be selected as a whole; the second half
    // lets the other cases pass.
    EXPECT_TRUE(name.AllSelected() || !c.focused);
  }
  // A disabled edit is not focused by its label.
  name.EditLabel().SetCaption("&Name:");
  name.SetEnabled(false);
  Focus(other);
  PressKey(form, 'N', ssAlt);
  EXPECT_TRUE(other.Focused());
}

}  // namespace
}  // namespace qlr::ui
