/*
 * Builds the password dialog in code and turns its controls into a PasswordChoice for the
 * generator. Clicking a check box re-evaluates whether a password can be made at all, and the
 * generate button stores its result in PasswordText before the dialog's owner reads it. The form
 * can be shown again and again, so state that depends on the controls is refreshed at each show.
 */
#include "tools/password/PassForm.h"

#include "base/TextFunctions.h"

namespace qlr {
namespace {

// The captions show the characters themselves, so an "&" in them is no shortcut letter.
std::string Literally(std::string_view caption) { return ReplaceAll(caption, "&", "&&"); }

}  // namespace

TPassForm::TPassForm(ui::Application& app, RandomSource& random)
    : Form(app, "TPassForm", "PassForm"),
      PassLengthLabel(Add<ui::Label>("PassLengthLabel")),
      PassLength(Add<ui::SpinEdit>("PassLength")),
      IncludeBox(Add<ui::GroupBox>("IncludeBox")),
      UpperCaseBox(Add<ui::CheckBox>("UpperCaseBox")),
      LowerCaseBox(Add<ui::CheckBox>("LowerCaseBox")),
      NumberBox(Add<ui::CheckBox>("NumberBox")),
      Special1Box(Add<ui::CheckBox>("Special1Box")),
      Special2Box(Add<ui::CheckBox>("Special2Box")),
      ExcludeBox(Add<ui::CheckBox>("ExcludeBox")),
      GenerateButton(Add<ui::Button>("GenerateButton")),
      CancelButton(Add<ui::Button>("CancelButton")),
      random_(random) {
  SetCaption("Generate Secure Password");
  SetBorderStyle(ui::BorderStyle::Dialog);
  SetClientWidth(Scale(380));
  // Left of the client area, so the control that holds the focus when no other should is out of
  // sight.
  FocusSink().SetLeft(-1000);

  PassLengthLabel.SetCaption("Password length:");
  PassLengthLabel.SetFocusControl(&PassLength);
  PassLengthLabel.SetBounds(Scale(16), Scale(16), Scale(112), Scale(16));
  PassLength.SetRange(kMinPasswordLength, kMaxPasswordLength);
  // Taken from a default PasswordChoice (16), so that the dialog and the struct cannot drift
  // apart.
  PassLength.SetValue(PasswordChoice{}.length);
  PassLength.SetBounds(Scale(132), Scale(12), Scale(60), Scale(23));

  IncludeBox.SetCaption("Include characters");
  IncludeBox.SetBounds(Scale(8), Scale(44), ClientWidth() - Scale(16), Scale(172));
  // The order here is the order on screen. At scale 1 the six rows start at 24, 48 and so on to
  // 144, and the last ends at 163, inside the group box's height of 172; a seventh row would need
  // a taller box.
  const struct {
    ui::CheckBox& box;
    const char* caption;
    bool ticked;
  } boxes[] = {
      {UpperCaseBox, "Uppercase letters ABCDEFGHIJKLMNOPQRSTUVWXYZ", true},
      {LowerCaseBox, "Lowercase letters abcdefghijklmnopqrstuvwxyz", true},
      {NumberBox, "Numbers 0123456789", true},
      {Special1Box, "Special characters ~@#$%^&*-+=!?", true},
      {Special2Box, "Special characters \\/:;.,_(){}[]\"", false},
      {ExcludeBox, "Exclude ambiguous characters lO", false},
  };
  int top = Scale(24);
  for (const auto& row : boxes) {
    row.box.SetParent(&IncludeBox);
    row.box.SetCaption(Literally(row.caption));
    row.box.SetChecked(row.ticked);
    row.box.SetBounds(Scale(12), top, IncludeBox.Width() - Scale(24), Scale(19));
    row.box.OnClick = [this](ui::Control&) { BoxClick(); };
    top += Scale(24);
  }

  // At scale 1 this is 44 + 172 + 12 = 228, and the client height set below becomes 228 + 25 + 12
  // = 265.
  const int buttonTop = IncludeBox.Top() + IncludeBox.Height() + Scale(12);
  GenerateButton.SetCaption(Literally("Generate & Copy"));
  // GenerateButtonClick sets no modal result itself, so the OK comes from this value.
  GenerateButton.modalResult = mrOk;
  GenerateButton.SetDefault(true);
  // The two buttons side by side in the middle.
  const int generateWidth = Scale(120);
  const int cancelWidth = Scale(75);
  const int gap = Scale(12);
  // At scale 1: (380 - 120 - 12 - 75) / 2 = 86.
  const int buttonsLeft = (ClientWidth() - generateWidth - gap - cancelWidth) / 2;
  GenerateButton.SetBounds(buttonsLeft, buttonTop, generateWidth, Scale(25));
  CancelButton.SetCaption("Cancel");
  CancelButton.modalResult = mrCancel;
  CancelButton.Cancel = true;
  CancelButton.SetBounds(buttonsLeft + generateWidth + gap, buttonTop, cancelWidth, Scale(25));
  SetClientHeight(buttonTop + Scale(25) + Scale(12));

  GenerateButton.OnClick = [this](ui::Control&) { GenerateButtonClick(); };
  CancelButton.OnClick = [this](ui::Control&) { CancelButtonClick(); };
  OnShow = [this](ui::Control&) { FormShow(); };
}

// Reads the controls afresh at each call and keeps no copy. The length is passed on as the control
// gives it; GeneratePassword clamps it.
PasswordChoice TPassForm::Choice() const {
  return PasswordChoice{.upperCase = UpperCaseBox.Checked(),
                        .lowerCase = LowerCaseBox.Checked(),
                        .numbers = NumberBox.Checked(),
                        .special1 = Special1Box.Checked(),
                        .special2 = Special2Box.Checked(),
                        .excludeAmbiguous = ExcludeBox.Checked(),
                        .length = PassLength.Value()};
}

// With no set ticked GeneratePassword would return an empty text, so the button is off then.
// ExcludeBox alone does not switch it on.
void TPassForm::UpdateGenerateButton() { GenerateButton.SetEnabled(AnyCharacterSet(Choice())); }

void TPassForm::FormShow() {
  UpdateGenerateButton();
  DropFocus();
}

void TPassForm::BoxClick() {
  // The focus is moved only while the window is shown; the button's state is brought up to date
  // either way.
  if (Visible()) DropFocus();
  UpdateGenerateButton();
}

void TPassForm::GenerateButtonClick() {
  // A generator that fails leaves no password behind rather than the last one.
  PasswordText.clear();
  PasswordText = GeneratePassword(Choice(), random_);
  if (Visible()) DropFocus();
}

// Leaves PasswordText alone: the caller empties it after the dialog and drops it unless the result
// was OK.
void TPassForm::CancelButtonClick() {
  if (Visible()) DropFocus();
  SetModalResult(mrCancel);
}

}  // namespace qlr
