/*
 * Runs the modal dialog that picks a text and face colour pair. ChooseButtonColours presets the
 * two pick boxes, shows the form and hands the pair back after OK. Changes made through the boxes,
 * the reset button or a favourite end in UpdateExample, which repaints the example button from the
 * boxes' selections. The favourites list on screen runs parallel to the stored pairs, line for
 * pair, so both must be changed together.
 */
#include "tools/colour/ColorForm.h"

#include "platform/VirtualKeys.h"
#include "tools/colour/ColourDialogLayout.h"
#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/ColorDialog.h"

namespace qlr {
namespace {

constexpr char kFavoriteLine[] = "Favorite";

}  // namespace

// The pick boxes take references to the two combo boxes, so the combo members must be declared
// before them. MixColour also uses customColours_, which is initialised after the pick boxes; that
// works because the chooser runs only from UserChanged, not while a pick box is being built.
TColorForm::TColorForm(ui::Application& app, SharedDialogs& dialogs, std::vector<ColourPair>& favorites,
                       WindowPlace& place)
    : Form(app, "TColorForm", "ColorForm"),
      TextColourLabel(Add<ui::Label>("TextColourLabel")),
      TextColor(Add<ui::ComboBox>("TextColor")),
      ButtonColourLabel(Add<ui::Label>("ButtonColourLabel")),
      ButtonColor(Add<ui::ComboBox>("ButtonColor")),
      ExampleButton(Add<ui::Button>("ExampleButton")),
      AddButton(Add<ui::Button>("AddButton")),
      ResetButton(Add<ui::Button>("ResetButton")),
      OkButton(Add<ui::Button>("OkButton")),
      CancelButton(Add<ui::Button>("CancelButton")),
      FavoritesLabel(Add<ui::Label>("FavoritesLabel")),
      FavList(Add<ui::ListBox>("FavList")),
      StatusBar(Add<ui::StatusBar>("StatusBar")),
      ShowTimer(app, 25, false),
      dialogs_(dialogs),
      favorites_(favorites),
      place_(place),
      textBox_(TextColor, [this](std::int32_t current) { return MixColour(current); }),
      faceBox_(ButtonColor, [this](std::int32_t current) { return MixColour(current); }) {
  SetCaption("Button Color");
  SetBorderStyle(ui::BorderStyle::Dialog);
  FocusSink().SetLeft(-500);
  TextColourLabel.SetCaption("Text Color");
  ButtonColourLabel.SetCaption("Background Color");
  FavoritesLabel.SetCaption("Favorites");
  ExampleButton.SetCaption("Example Button");
  ExampleButton.SetOwnerDrawn(true);
  AddButton.SetCaption("Add to favorites");
  ResetButton.SetCaption("Reset Colors");
  OkButton.SetCaption("OK");
  OkButton.modalResult = mrOk;
  CancelButton.SetCaption("Cancel");
  CancelButton.modalResult = mrCancel;
  CancelButton.Cancel = true;
  FavList.SetOwnerDrawn(true);
  FavList.SetCentredLines(true);
  // "Ap" has both a tall letter and one that reaches below the base line, so a line fits either
  // kind; the 6 pixels are air around the text.
  FavList.SetItemHeight(app.GetBackend().MeasureText(Font(), "Ap", 0).height + Scale(6));
  StatusBar.SetSimplePanel(true);
  StatusBar.SetAutoHint(true);

  TextColor.SetHint("Button text color");
  ButtonColor.SetHint("Button background color");
  ExampleButton.SetHint("Example of selected button color combination");
  AddButton.SetHint("Add selected color combination to favorite list");
  ResetButton.SetHint("Reset to default color combination");
  OkButton.SetHint("Apply selected color combination and close window");
  CancelButton.SetHint("Cancel changes, close window");
  FavList.SetHint("Double click to apply favorite color combination. Del key to delete.");

  // Whatever the user clicks or changes, the focus goes back to the hidden button, so no control
  // keeps a focus frame.
  TextColor.OnChange = [this](ui::Control&) {
    textBox_.UserChanged();
    UpdateExample();
    DropFocus();
  };
  ButtonColor.OnChange = [this](ui::Control&) {
    faceBox_.UserChanged();
    UpdateExample();
    DropFocus();
  };
  TextColor.OnCloseUp = [this](ui::Control&) { DropFocus(); };
  ButtonColor.OnCloseUp = [this](ui::Control&) { DropFocus(); };
  ExampleButton.OnClick = [this](ui::Control&) { DropFocus(); };
  OkButton.OnClick = [this](ui::Control&) { DropFocus(); };
  ResetButton.OnClick = [this](ui::Control&) { ResetButtonClick(); };
  AddButton.OnClick = [this](ui::Control&) { AddButtonClick(); };
  FavList.OnDblClick = [this](ui::Control&) { FavListDblClick(); };
  FavList.OnKeyDown = [this](ui::Control&, ui::KeyEvent& event) { FavListKeyDown(event); };
  OnShow = [this](ui::Control&) { FormShow(); };
  OnResize = [this](ui::Control&) { FormResize(); };
  // Fires once for each showing: the timer switches itself off before the window is brought
  // forward, and FormShow starts it again.
  ShowTimer.OnTimer = [this](ui::Timer& timer) {
    timer.SetEnabled(false);
    BringToForeground();
  };

  SetSelected(ui::clBlack, ui::clBtnFace);
  // Three columns of 125 plus 32 for margins and gaps, 407 in all at scale 1; FormResize then
  // derives the height and places the controls.
  SetClientWidth(Scale(3 * 125 + 32));
  FormResize();
}

// The arguments are both the preset and the result. They are written only after OK, so a caller
// may pass its live colours and still find them unchanged after a cancel.
bool TColorForm::ChooseButtonColours(std::int32_t& textColor, std::int32_t& faceColour) {
  SetSelected(textColor, faceColour);
  SetBounds(place_.XPosition, place_.YPosition, Width(), Height());
  const bool chosen = ShowModal() == mrOk;
  // The position is kept before the result is looked at, so a window moved and then cancelled
  // still reopens where it was left.
  place_.XPosition = Left();
  place_.YPosition = Top();
  if (!chosen) return false;
  textColor = SelectedText();
  faceColour = SelectedFace();
  return true;
}

std::optional<std::int32_t> TColorForm::MixColour(std::int32_t current) {
  ui::ColorDialog dialog(App());
  // A system colour starts the mixing from black: the dialog knows only plain colours.
  dialog.Color = (static_cast<std::uint32_t>(current) & 0xFF000000u) == 0 ? current : ui::clBlack;
  dialog.CustomColors = customColours_;
  const bool chosen = dialog.Execute();
  // Taken back even after a cancel, so custom colours defined in the dialog are there the next
  // time.
  customColours_ = dialog.CustomColors;
  if (!chosen) return std::nullopt;
  return dialog.Color;
}

// Setting a pick box from code does not update the example here, so it is refreshed once after
// both colours are in.
void TColorForm::SetSelected(std::int32_t textColor, std::int32_t faceColour) {
  textBox_.SetSelected(textColor);
  faceBox_.SetSelected(faceColour);
  UpdateExample();
}

void TColorForm::UpdateExample() {
  ui::Font font = ExampleButton.Font();
  font.color = SelectedText();
  ExampleButton.SetFont(font);
  ExampleButton.SetBackColor(SelectedFace());
}

void TColorForm::FormResize() {
  // Setting the client size below can raise OnResize again; the flag stops that nested call from
  // laying out a second time.
  if (arranging_) return;
  arranging_ = true;
  const ColourDialogLayout layout = LayOutColourDialog({.clientWidth = ClientWidth(),
                                                        .labelHeight = TextColourLabel.Height(),
                                                        .comboHeight = TextColor.Height(),
                                                        .buttonHeight = AddButton.Height(),
                                                        .statusBarHeight = StatusBar.Height(),
                                                        .scale = [this](int pixels) { return Scale(pixels); }});
  const auto place = [](ui::Control& control, const Rect& r) { control.SetBounds(r.left, r.top, r.Width(), r.Height()); };
  place(TextColourLabel, layout.textLabel);
  place(TextColor, layout.textColor);
  place(ButtonColourLabel, layout.buttonLabel);
  place(ButtonColor, layout.buttonColor);
  place(ExampleButton, layout.exampleButton);
  place(AddButton, layout.addButton);
  place(ResetButton, layout.resetButton);
  place(OkButton, layout.okButton);
  place(CancelButton, layout.cancelButton);
  place(FavoritesLabel, layout.favoritesLabel);
  place(FavList, layout.favList);
  // The layout may give back a slightly smaller width than it was handed, because the columns are
  // rounded down to whole pixels.
  SetClientWidth(layout.clientWidth);
  SetClientHeight(layout.clientHeight);
  // Placed last, since it reads the client size that was set just above.
  StatusBar.SetBounds(0, ClientHeight() - StatusBar.Height(), ClientWidth(), StatusBar.Height());
  arranging_ = false;
}

// The list is rebuilt from the stored pairs at each showing, and the timer is started here because
// it stopped itself after the previous one.
void TColorForm::FormShow() {
  DropFocus();
  UpdateExample();
  ShowTimer.SetEnabled(true);
  FillFavList();
}

void TColorForm::FillFavList() {
  // Every line carries the same word; only its colours tell the favourites apart. A line's index
  // is also the index of its pair, which the double click and the Del key rely on.
  FavList.SetItems(std::vector<std::string>(static_cast<std::size_t>(favorites_.Count()), kFavoriteLine));
  for (int i = 0; i < favorites_.Count(); ++i) PaintFavorite(i);
  // An empty list has no first line to select.
  if (favorites_.Count() > 0) FavList.SetItemIndex(0);
}

void TColorForm::PaintFavorite(int index) {
  const ColourPair& pair = favorites_.Pairs()[static_cast<std::size_t>(index)];
  // A pair holds the text colour first, whereas ItemColours names the face first; swapping them
  // would show each favourite inverted.
  FavList.SetItemColours(index, ui::ItemColours{.face = pair.second, .text = pair.first});
}

void TColorForm::ResetButtonClick() {
  SetSelected(ui::clBlack, ui::clBtnFace);
  DropFocus();
}

void TColorForm::AddButtonClick() {
  DropFocus();
  // The list on screen grows only when the pair was really stored. On the two refusals it stays as
  // it is, so lines and pairs keep the same count.
  switch (favorites_.Add({SelectedText(), SelectedFace()})) {
    case AddFavoriteResult::Full:
      dialogs_.MyMessageDlg(kFavoritesFullText, MsgDlgType::mtError, mbOK);
      return;
    case AddFavoriteResult::AlreadyThere:
      dialogs_.MyMessageDlg(kFavoriteExistsText, MsgDlgType::mtError, mbOK);
      return;
    case AddFavoriteResult::Added:
      FavList.AddItem(kFavoriteLine);
      // A new pair goes to the end, so its line is the last one: with 4 pairs after adding, index
      // 3 is painted.
      PaintFavorite(favorites_.Count() - 1);
      return;
  }
}

void TColorForm::FavListDblClick() {
  const int index = FavList.ItemIndex();
  // With no line selected the index is negative, and there is nothing to apply.
  if (index < 0 || index >= favorites_.Count()) return;
  const ColourPair& pair = favorites_.Pairs()[static_cast<std::size_t>(index)];
  SetSelected(pair.first, pair.second);
  DropFocus();
}

// Other keys pass through untouched. The index is checked before the question, so the user is not
// asked about a favourite that isn't there.
void TColorForm::FavListKeyDown(ui::KeyEvent& event) {
  if (event.key != vk::Delete) return;
  const int index = FavList.ItemIndex();
  if (index < 0 || index >= favorites_.Count()) return;
  if (dialogs_.MyMessageDlg(kDeleteFavoriteQuestion, MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
  // Both deletions use the same index; leaving one out would shift each later line against its
  // pair.
  favorites_.Delete(index);
  FavList.DeleteItem(index);
}

}  // namespace qlr
