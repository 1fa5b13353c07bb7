/*
 * Runs modal text queries in one window that is reused. Each public query calls Prepare, which
 * resets the texts, mask and check box and lays the window out, then moves the window if it
 * belongs at the cursor, and ends in Ask. Ask shows the window and copies the answer out only when
 * the result is mrOk. State from the last query stays in the controls, so Prepare has to set
 * whatever a query relies on.
 */
#include "ui/InputForm.h"

#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/DialogPlacement.h"
#include "ui/Edit.h"
#include "ui/Label.h"

namespace qlr::ui {

InputForm::InputForm(Application& app)
    : Form(app, "TInputForm", "InputForm"),
      Label1(Add<Label>("Label1")),
      EditBox(Add<Edit>("EditBox")),
      CheckBox1(Add<CheckBox>("CheckBox")),
      OkButton(Add<Button>("OkButton")),
      CancelButton(Add<Button>("CancelButton")) {
  SetBorderStyle(BorderStyle::ToolWindow);
  SetStayOnTop(true);
  Label1.SetWordWrap(true);
  // ArrangeItems derives the client width and the other controls' widths from the edit box, so
  // this width must be set before it runs.
  EditBox.SetWidth(Scale(249));
  CheckBox1.SetVisible(false);
  OkButton.SetCaption("OK");
  OkButton.modalResult = mrOk;
  CancelButton.SetCaption("Cancel");
  CancelButton.modalResult = mrCancel;
  CancelButton.Cancel = true;
  OnShow = [this](Control&) { FormShow(); };
  EditBox.OnKeyPress = [this](Control&, CharEvent& event) { EditBoxKeyPress(event); };
  ArrangeItems();
}

// At a scale of 1 the edit box is 249 wide, the client area 265, and the tops are 8 for the label,
// 40 for the edit box and 72 for the check box. The buttons go to 100 with the check box visible,
// otherwise to 72 in its place.
void InputForm::ArrangeItems() {
  SetClientWidth(EditBox.Width() + Scale(16));
  Label1.SetBounds(Scale(8), Scale(8), EditBox.Width(), Scale(36));
  EditBox.SetBounds(Scale(8), Label1.Top() + Scale(32), EditBox.Width(), EditBox.Height());
  CheckBox1.SetBounds(Scale(8), EditBox.Top() + Scale(32), EditBox.Width(), CheckBox1.Height());
  const int buttonTop = CheckBox1.Visible() ? CheckBox1.Top() + Scale(28) : EditBox.Top() + Scale(32);
  const int buttonWidth = OkButton.Width();
  // Centres the pair of buttons with a gap of 21: buttons 75 wide in 265 give (265 - 150 - 21) / 2
  // = 47 on either side.
  const int okLeft = (ClientWidth() - 2 * buttonWidth - Scale(21)) / 2;
  OkButton.SetBounds(okLeft, buttonTop, buttonWidth, OkButton.Height());
  CancelButton.SetBounds(okLeft + buttonWidth + Scale(21), buttonTop, buttonWidth, CancelButton.Height());
  SetClientHeight(OkButton.Top() + OkButton.Height() + Scale(10));
  // Width and Height are read after the client size is set, so the centring uses the new outer
  // size.
  const Point centred = CentreOnScreen(Size{Width(), Height()}, App().Monitors());
  SetBounds(centred.x, centred.y, Width(), Height());
}

void InputForm::Prepare(std::string_view caption, std::string_view prompt, const std::string& text, bool masked,
                        bool withCheckBox) {
  SetCaption(std::string(caption));
  Label1.SetCaption(std::string(prompt));
  EditBox.SetText(text);
  // Set on both paths, since a mask from an earlier password query would otherwise remain.
  EditBox.SetPasswordChar(masked ? '*' : '\0');
  if (BringProgramForward) BringProgramForward();
  // Must precede ArrangeItems, which reads the visibility to place the buttons.
  CheckBox1.SetVisible(withCheckBox);
  ArrangeItems();
}

bool InputForm::Ask(std::string& text, bool* checked) {
  if (ShowModal() != mrOk) return false;
  text = EditBox.Text();
  if (checked != nullptr) *checked = CheckBox1.Checked();
  return true;
}

bool InputForm::InputQuery(std::string_view caption, std::string_view prompt, std::string& text) {
  Prepare(caption, prompt, text, true, false);
  return Ask(text, nullptr);
}

bool InputForm::PlainQuery(std::string_view caption, std::string_view prompt, std::string& text) {
  Prepare(caption, prompt, text, false, false);
  return Ask(text, nullptr);
}

bool InputForm::InputQueryPos(std::string_view caption, std::string_view prompt, std::string& text) {
  Prepare(caption, prompt, text, false, false);
  // Placement follows Prepare because ArrangeItems has just fixed the size and centred the window;
  // that centred rectangle is also passed on here.
  const Point at =
      PlaceBelowCursor(Size{Width(), Height()}, App().CursorPos(), BoundsRect(), App().Monitors());
  SetBounds(at.x, at.y, Width(), Height());
  return Ask(text, nullptr);
}

bool InputForm::InputCheckPos(std::string_view caption, std::string_view prompt, std::string_view checkCaption,
                              std::string& text, bool& checked) {
  // Prepare only shows or hides the check box, so its caption and starting state are set here.
  CheckBox1.SetCaption(std::string(checkCaption));
  CheckBox1.SetChecked(checked);
  Prepare(caption, prompt, text, false, true);
  const Point at = PlaceOverCursor(Size{Width(), Height()}, App().CursorPos(), App().Monitors());
  SetBounds(at.x, at.y, Width(), Height());
  return Ask(text, &checked);
}

void InputForm::FormShow() { EditBox.SetFocus(); }

void InputForm::EditBoxKeyPress(CharEvent& event) {
  if (event.ch != '\r') return;
  // The event is accepted first so that the Enter is used up here; the click then ends the query
  // through the button's mrOk.
  event.Accept();
  OkButton.Click();
}

}  // namespace qlr::ui
