/*
 * Tests the button colour dialog from its parts up: the box that offers colours, the layout
 * arithmetic, then the whole form on headless widgets. In the form tests a handler is queued
 * first; ChooseButtonColours then opens the dialog, the handler plays the user, and the caller's
 * two colours are checked after it returns. The favourites and the window place belong to the
 * fixture and are shared with the form, so a change made in one showing is there in the next.
 * Answers to questions must be queued before the step that asks them.
 */
#include <gtest/gtest.h>

#include "platform/VirtualKeys.h"
#include "tools/colour/ColorForm.h"
#include "tools/colour/ColourDialogLayout.h"
#include "tools/colour/ColourPickBox.h"
#include "store/Colours.h"
#include "support/HeadlessUi.h"
#include "support/ScriptedDialogs.h"
#include "ui/ColorDialog.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

using ui::headless::ClickButton;

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kLime = 0x00FF00;
// No offered colour has this value, so a box must show it as a dollar sign and eight hex digits.
constexpr std::int32_t kUnnamed = 0x00123456;

// The box adds a line for a colour it does not offer and uses that line again for the next such
// colour. That is why the order of the rows matters: two unnamed colours with a named one between
// them.
TEST(ColourPickBox, OffersTheNamedColoursAndKeepsOneThatIsNotOffered) {
  testsupport::HeadlessUi ui;
  ui::Form form(ui.app, "TTest");
  ColourPickBox box(form.Add<ui::ComboBox>("Box"));
  const auto& offered = OfferedColours();
  ASSERT_FALSE(offered.empty());
  EXPECT_EQ(offered.front().name, "Black");
  EXPECT_EQ(box.Combo().Count(), static_cast<int>(offered.size()) + 1) << "the colours and \"Custom...\"";
  for (const OfferedColour& colour : offered) {
    // These two names stand for no particular colour, so there would be nothing to paint their
    // lines with.
    EXPECT_NE(colour.name, "None");
    EXPECT_NE(colour.name, "Default");
  }

  const struct {
    std::int32_t colour;
    const char* shown;
  } rows[] = {{clMaroon, "Maroon"}, {clBtnFace, "BtnFace"}, {kUnnamed, "$00123456"}, {kLime, "Lime"},
              {0x00ABCDEF, "$00ABCDEF"}};
  for (const auto& row : rows) {
    box.SetSelected(row.colour);
    EXPECT_EQ(box.Selected(), row.colour) << row.shown;
    EXPECT_EQ(box.Combo().Text(), row.shown);
    EXPECT_EQ(box.Combo().ColoursOf(box.Combo().ItemIndex()).face, row.colour) << "each line shows its colour";
  }
  // Two unnamed colours were selected in turn, yet only one line was added to the starting count.
  EXPECT_EQ(box.Combo().Count(), static_cast<int>(offered.size()) + 2) << "one line for a colour not offered";
}

// Dark faces get white text and light ones black. The button face and the last row have their high
// bit set, which marks a system colour, so their brightness cannot be read from the number itself.
TEST(ColourPickBox, NamesStayReadableOnTheirLines) {
  const struct {
    std::int32_t face;
    std::int32_t text;
  } rows[] = {{clBlack, kWhite}, {kWhite, clBlack}, {clYellow, clBlack}, {clMaroon, kWhite}, {clBlue, kWhite},
              {kLime, clBlack}, {clBtnFace, clBlack}, {static_cast<std::int32_t>(0x80000008u), kWhite}};
  for (const auto& row : rows) EXPECT_EQ(ReadableTextOn(row.face), row.text) << std::hex << row.face;
}

TEST(ColourDialogLayout, ThreeEqualColumnsWithTheExampleAndTheListBesideTheButtons) {
  for (int width : {392, 400, 500, 620}) {
    const ColourDialogLayout l = LayOutColourDialog(
        {.clientWidth = width, .labelHeight = 15, .comboHeight = 23, .buttonHeight = 25, .statusBarHeight = 19});
    // The 32 is four gaps of 8: both margins and the two spaces between the columns. A width of
    // 392 gives exactly 120, while 400 gives 122 with 2 pixels left over.
    const int column = (width - 32) / 3;
    for (const Rect& r : {l.textColor, l.buttonColor, l.exampleButton, l.addButton, l.cancelButton, l.favList}) {
      EXPECT_EQ(r.Width(), column) << width;
    }
    EXPECT_EQ(l.textColor.top, l.textLabel.bottom + 2);
    EXPECT_EQ(l.buttonLabel.top, l.textColor.bottom + 4);
    EXPECT_EQ(l.buttonColor.top, l.buttonLabel.bottom + 2);
    EXPECT_EQ(l.exampleButton.top, l.buttonColor.bottom + 4);
    // The left column has two labels and two boxes above the example, the middle one four buttons,
    // so the example's height is whatever makes both end together.
    EXPECT_EQ(l.exampleButton.bottom, l.cancelButton.bottom) << "the example ends with the fourth button";
    // The left margin of 8, one column and a gap of 8.
    EXPECT_EQ(l.addButton.left, column + 16);
    EXPECT_EQ(l.addButton.top, l.textColor.top);
    EXPECT_EQ(l.resetButton.top, l.addButton.bottom + 4);
    EXPECT_EQ(l.okButton.top, l.resetButton.bottom + 4);
    EXPECT_EQ(l.cancelButton.top, l.okButton.bottom + 4);
    EXPECT_EQ(l.favList.left, l.addButton.right + 8);
    EXPECT_EQ(l.favList.top, l.addButton.top);
    EXPECT_EQ(l.favList.bottom, l.cancelButton.bottom);
    EXPECT_EQ(l.favoritesLabel.left, l.favList.left);
    EXPECT_EQ(l.clientHeight, l.cancelButton.bottom + 19 + 4);
    // The layout gives back the width it used, not the one it was given: 400 comes back as 398,
    // three columns of 122 and the 32.
    EXPECT_EQ(l.clientWidth, l.favList.right + 8);
    // Laid out again at the width it asked for, nothing moves.
    const ColourDialogLayout again = LayOutColourDialog(
        {.clientWidth = l.clientWidth, .labelHeight = 15, .comboHeight = 23, .buttonHeight = 25, .statusBarHeight = 19});
    // The form takes on the returned width, so a second pass must agree. 398 gives 122 again, and
    // the dialog does not shrink each time it is laid out.
    EXPECT_EQ(again.clientWidth, l.clientWidth) << width;
    EXPECT_EQ(again.favList, l.favList) << width;
  }
}

// The dialog on headless widgets, with the favourites and the place it keeps in the options.
class ColourDialog : public ::testing::Test {
protected:
  // Shows the dialog for a pair; `act` is what the user does while it is open.
  bool Choose(std::int32_t& text, std::int32_t& face, std::function<void(TColorForm&)> act) {
    // Queued before the dialog is opened, because ChooseButtonColours returns only after it has
    // closed.
    ui.backend.AnswerNextModal([this, act](ui::Form&) {
      // Taken before the user's part runs, so it shows how the dialog opened and not what the test
      // did to the list.
      seenOnShow = {form.FavList.Count(), form.FavList.ItemIndex()};
      act(form);
    });
    return form.ChooseButtonColours(text, face);
  }

  testsupport::HeadlessUi ui;
  testsupport::ScriptedDialogs dialogs;
  std::vector<ColourPair> favorites{{clMaroon, clYellow}, {kWhite, clBlue}};
  WindowPlace place{0, 0, 200, 300};
  // Must stay below the members it is built from, because members are made in the order of their
  // declaration and destroyed in reverse.
  TColorForm form{ui.app, dialogs, favorites, place};
  // The -1 pair shows a test that the dialog was not opened, since an open list cannot have that
  // count.
  std::pair<int, int> seenOnShow{-1, -1};
};

// The same two variables go through a cancel, an Escape and an OK. The first two showings must
// leave them alone, or the third would open on the wrong colours.
TEST_F(ColourDialog, OkGivesTheChosenPairAndCancelLeavesTheCallersColours) {
  std::int32_t text = kUnnamed, face = clBtnFace;
  EXPECT_FALSE(Choose(text, face, [](TColorForm& f) {
    f.TextColor.UserSelected(0);
    f.ButtonColor.UserSelected(1);
    ClickButton(f, "Cancel");
  }));
  EXPECT_EQ(text, kUnnamed);
  EXPECT_EQ(face, clBtnFace);

  EXPECT_FALSE(Choose(text, face, [](TColorForm& f) {
    f.TextColor.UserSelected(0);
    ui::headless::PressKey(f, vk::Escape);
  }));
  EXPECT_EQ(text, kUnnamed) << "Escape cancels too";

  EXPECT_TRUE(Choose(text, face, [](TColorForm& f) {
    EXPECT_EQ(f.TextColor.Text(), "$00123456") << "the caller's colour shows even though no line names it";
    EXPECT_EQ(f.ExampleButton.Font().color, kUnnamed);
    EXPECT_EQ(f.ExampleButton.BackColor(), clBtnFace);
    f.ButtonColor.UserSelected(11);  // Yellow
    EXPECT_EQ(f.ExampleButton.BackColor(), clYellow) << "the example follows each change";
    EXPECT_FALSE(f.ButtonColor.Focused());
    // The focus is put there on purpose, so that closing the list has something to take away.
    ui::headless::Focus(f.TextColor);
    f.TextColor.UserClosedList();
    EXPECT_FALSE(f.TextColor.Focused()) << "closing a box's list leaves no focus frame on it";
    ClickButton(f, "OK");
  }));
  EXPECT_EQ(text, kUnnamed) << "a colour no line names survives OK";
  EXPECT_EQ(face, clYellow);
  EXPECT_EQ(seenOnShow, std::make_pair(2, 0)) << "the favourites are listed and the first is selected";
}

// "Custom..." opens the system's colour dialog on the box's colour; a mixed colour becomes the
// box's own line, and a cancelled mix leaves the colour chosen before.
TEST_F(ColourDialog, CustomMixesAColourOfTheUsersOwn) {
  std::vector<std::int32_t> offeredTo;
  // "Custom..." is the last line, but its index moves by one when the box gains a line for a mixed
  // colour, so it is worked out at each use.
  const auto customLine = [](ui::ComboBox& box) { return box.Count() - 1; };
  std::int32_t text = clBlack, face = clYellow;
  EXPECT_TRUE(Choose(text, face, [&](TColorForm& f) {
    ASSERT_EQ(f.ButtonColor.Items().back(), "Custom...");
    // The answer has to be waiting before the line is selected, because selecting it opens the
    // system dialog at once.
    ui.backend.AnswerNextColourDialog([&](ui::ColorDialog& dialog) {
      offeredTo.push_back(dialog.Color);
      dialog.Color = 0x00336699;
      dialog.CustomColors[0] = 0x00336699;
      return true;
    });
    f.ButtonColor.UserSelected(customLine(f.ButtonColor));
    EXPECT_EQ(f.ButtonColor.Text(), "$00336699");
    EXPECT_EQ(f.ExampleButton.BackColor(), 0x00336699);

    ui.backend.AnswerNextColourDialog([&](ui::ColorDialog& dialog) {
      offeredTo.push_back(dialog.Color);
      EXPECT_EQ(dialog.CustomColors[0], 0x00336699u) << "the dialog's own colours are kept between its uses";
      dialog.Color = 0x00FFFFFF;
      // White was set in the dialog but false means cancelled, so the white must not reach the
      // box.
      return false;
    });
    f.ButtonColor.UserSelected(customLine(f.ButtonColor));
    EXPECT_EQ(f.ButtonColor.Text(), "$00336699") << "cancelled: the colour before stays";

    ui.backend.AnswerNextColourDialog([&](ui::ColorDialog& dialog) {
      offeredTo.push_back(dialog.Color);
      dialog.Color = clYellow;
      return true;
    });
    f.TextColor.UserSelected(customLine(f.TextColor));
    EXPECT_EQ(f.TextColor.Text(), "Yellow") << "a mixed colour that has a name shows under it";
    ClickButton(f, "OK");
  }));
  // In the order of opening: the face the caller passed, the colour mixed first, and the text
  // box's black.
  EXPECT_EQ(offeredTo, (std::vector<std::int32_t>{clYellow, 0x00336699, clBlack}))
      << "the dialog opens on the box's colour";
  EXPECT_EQ(face, 0x00336699);
  EXPECT_EQ(text, clYellow);
}

// Reset only sets the two boxes and the example. The caller gets the pair through OK, like any
// other choice.
TEST_F(ColourDialog, ResetGivesBlackOnTheButtonFace) {
  std::int32_t text = clYellow, face = clBlue;
  EXPECT_TRUE(Choose(text, face, [](TColorForm& f) {
    ClickButton(f, "Reset Colors");
    EXPECT_EQ(f.TextColor.Text(), "Black");
    EXPECT_EQ(f.ButtonColor.Text(), "BtnFace");
    EXPECT_EQ(f.ExampleButton.Font().color, clBlack);
    EXPECT_EQ(f.ExampleButton.BackColor(), clBtnFace);
    ClickButton(f, "OK");
  }));
  EXPECT_EQ(text, clBlack);
  EXPECT_EQ(face, clBtnFace);
}

TEST_F(ColourDialog, ADoubleClickedFavoriteTakesItsPairAndTheDialogStaysOpen) {
  std::int32_t text = clBlack, face = clBtnFace;
  EXPECT_TRUE(Choose(text, face, [](TColorForm& f) {
    // Lines count from 0, so this is the second favourite, white text on blue.
    ui::headless::DoubleClickLine(f.FavList, 1);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.SelectedText(), kWhite);
    EXPECT_EQ(f.SelectedFace(), clBlue);
    EXPECT_EQ(f.ExampleButton.BackColor(), clBlue);
    ClickButton(f, "OK");
  }));
  EXPECT_EQ(std::make_pair(text, face), std::make_pair(kWhite, clBlue));
}

TEST_F(ColourDialog, AddRefusesAPairStoredAlreadyAndAnEleventh) {
  std::int32_t text = clMaroon, face = clYellow;
  // One answer is enough: the first Add is refused with a message, and the second stores its pair
  // without asking.
  dialogs.PushResult(mrOk);
  Choose(text, face, [](TColorForm& f) {
    ClickButton(f, "Add to favorites");
    f.ButtonColor.UserSelected(9);  // Red: the same text colour on another face is new
    ClickButton(f, "Add to favorites");
    ClickButton(f, "Cancel");
  });
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, kFavoriteExistsText);
  EXPECT_EQ(dialogs.shown()[0].type, MsgDlgType::mtError);
  EXPECT_EQ(favorites.size(), 3u) << "Cancel keeps an added favourite: only the colours are cancelled";
  EXPECT_EQ(favorites.back(), std::make_pair(clMaroon, clRed));
  EXPECT_EQ(form.FavList.Count(), 3);
  // The list gives the face first and the text second, the other way round from a stored
  // ColourPair.
  EXPECT_EQ(form.FavList.ColoursOf(2), (ui::ItemColours{clRed, clMaroon})) << "painted in its pair";

  favorites.resize(10, {0, 0});
  // The ten pairs all differ from maroon on yellow, so the refusal that follows comes from the
  // full list and not from a duplicate. They are written straight into the fixture's vector, and
  // the form lists them when it opens next.
  for (int i = 0; i < 10; ++i) favorites[static_cast<std::size_t>(i)] = {i, i};
  dialogs.PushResult(mrOk);
  Choose(text, face, [](TColorForm& f) {
    EXPECT_EQ(f.FavList.Count(), 10);
    ClickButton(f, "Add to favorites");
    ClickButton(f, "Cancel");
  });
  EXPECT_EQ(dialogs.shown().back().text, kFavoritesFullText);
  EXPECT_EQ(favorites.size(), 10u);
}

TEST_F(ColourDialog, DelAsksBeforeItDeletesTheSelectedFavoriteAndWithoutOneDoesNothing) {
  std::int32_t text = clBlack, face = clBtnFace;
  // Two answers for three presses of Delete. The third finds nothing selected, as the deletion
  // cleared the selection, and must not ask.
  dialogs.PushResult(mrNo);
  dialogs.PushResult(mrYes);
  Choose(text, face, [](TColorForm& f) {
    ui::headless::ClickLine(f.FavList, 0);
    ui::headless::PressKey(f, vk::Delete);  // No
    EXPECT_EQ(f.FavList.Count(), 2);
    ui::headless::PressKey(f, vk::Delete);  // Yes
    EXPECT_EQ(f.FavList.Count(), 1);
    EXPECT_EQ(f.FavList.ColoursOf(0).face, clBlue) << "the later pair moved up";
    ASSERT_EQ(f.FavList.ItemIndex(), -1);
    ui::headless::PressKey(f, vk::Delete);  // nothing selected: no question
    ClickButton(f, "Cancel");
  });
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[0].text, kDeleteFavoriteQuestion);
  EXPECT_EQ(dialogs.shown()[0].type, MsgDlgType::mtConfirmation);
  EXPECT_EQ(dialogs.shown()[0].buttons, mbYes | mbNo);
  EXPECT_EQ(favorites, (std::vector<ColourPair>{{kWhite, clBlue}}));
}

TEST_F(ColourDialog, OpensWhereItWasLeftComesForwardAndShowsHints) {
  place.XPosition = 250;
  place.YPosition = 120;
  std::int32_t text = clBlack, face = clBtnFace;
  Choose(text, face, [this](TColorForm& f) {
    EXPECT_EQ(f.Left(), 250);
    EXPECT_EQ(f.Top(), 120);
    EXPECT_TRUE(f.ShowTimer.Enabled());
    // Lets the timer run out. It has to switch itself off after its tick, or it would go on
    // bringing the dialog forward.
    ui.Wait(25);
    EXPECT_FALSE(f.ShowTimer.Enabled()) << "one tick only";
    ui::headless::PointAt(f.FavList);
    EXPECT_EQ(f.StatusBar.SimpleText(), "Double click to apply favorite color combination. Del key to delete.");
    // Moved by hand while open; the new place is written back to the fixture's WindowPlace by the
    // time the call returns.
    f.SetBounds(300, 140, f.Width(), f.Height());
    ClickButton(f, "Cancel");
  });
  EXPECT_EQ(place.XPosition, 300) << "the next save keeps where the user left it";
  EXPECT_EQ(place.YPosition, 140);
  EXPECT_EQ(form.Caption(), "Button Color");
  EXPECT_EQ(form.ClientWidth(), form.FavList.Left() + form.FavList.Width() + 8);
  EXPECT_EQ(form.FavList.ItemHeight(), ui.backend.MeasureText(form.Font(), "Ap", 0).height + 6);
}

// At the usual density and at one and a half times it, every line of text has the room of its
// font: the labels, the buttons, the colour lists and the favourites' rows.
TEST(ColourDialogDensity, RowsAndCaptionsHaveTheRoomOfTheirFont) {
  for (const int ppi : {96, 144}) {
    SCOPED_TRACE(ppi);
    testsupport::HeadlessUi ui;
    // Set before the form is made, because the form measures its fonts and lays itself out for the
    // density it finds.
    ui.backend.SetPixelsPerInch(ppi);
    testsupport::ScriptedDialogs dialogs;
    std::vector<ColourPair> favorites{{clMaroon, clYellow}};
    WindowPlace place{0, 0, 200, 300};
    TColorForm form{ui.app, dialogs, favorites, place};
    const auto lineHeight = [&](const ui::Control& control, std::string_view text) {
      return ui.backend.MeasureText(control.Font(), text, 0).height;
    };
    // The 6 pixels around a row grow with the density, to 9 at 144.
    EXPECT_GE(form.FavList.ItemHeight(), lineHeight(form.FavList, "Ap") + form.Scale(6)) << "a favourite's row";
    for (const ui::Control* control : std::initializer_list<const ui::Control*>{
             &form.TextColourLabel, &form.TextColor, &form.ButtonColourLabel, &form.ButtonColor, &form.AddButton,
             &form.ResetButton, &form.OkButton, &form.CancelButton, &form.FavoritesLabel}) {
      // The combo boxes have no caption of their own, so "Ap" stands in: it has both a tall letter
      // and one that goes below the line.
      EXPECT_GE(control->Height(), lineHeight(*control, control->Caption().empty() ? "Ap" : control->Caption()))
          << control->Name();
      // Larger text must make the window grow as well; controls tall enough for their font would
      // be no help if they ran past its edge.
      EXPECT_LE(control->Left() + control->Width(), form.ClientWidth()) << control->Name();
      EXPECT_LE(control->Top() + control->Height(), form.ClientHeight()) << control->Name();
    }
  }
}

}  // namespace
}  // namespace qlr
