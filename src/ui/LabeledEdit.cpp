/*
 * Keeps a separate label control in step with an edit box. The overridden setters apply a change
 * to the edit first and then to the label, and PlaceLabel works out the label's rectangle from the
 * edit's current bounds.
 */
#include "ui/LabeledEdit.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/Form.h"

namespace qlr::ui {

LabeledEdit::LabeledEdit(Form& owner, std::string name)
    : Edit(owner, std::move(name)), label_(owner.Add<Label>(Name() + "Label")) {
  label_.SetFocusControl(this);
  // Virtual calls made while Edit is being constructed do not reach this class's SetBounds, so the
  // label gets its first position here.
  PlaceLabel();
}

void LabeledEdit::SetLabelPosition(LabelPosition position) {
  if (position == position_) return;
  position_ = position;
  PlaceLabel();
}

void LabeledEdit::SetLabelSpacing(int spacing) {
  spacing_ = std::max(0, spacing);
  PlaceLabel();
}

void LabeledEdit::SetBounds(int left, int top, int width, int height) {
  Edit::SetBounds(left, top, width, height);
  PlaceLabel();
}

void LabeledEdit::SetVisible(bool visible) {
  Edit::SetVisible(visible);
  label_.SetVisible(visible);
}

void LabeledEdit::SetEnabled(bool enabled) {
  Edit::SetEnabled(enabled);
  label_.SetEnabled(enabled);
}

void LabeledEdit::SetParent(Control* parent) {
  Edit::SetParent(parent);
  // Parent() is read back instead of reusing the argument, so the label gets whatever container
  // the edit ended up with.
  label_.SetParent(Parent());
}

void LabeledEdit::PlaceLabel() {
  // The label is one line of its caption high (an empty caption still takes a line).
  const Size text = App().GetBackend().MeasureText(label_.Font(), label_.Caption().empty() ? " " : label_.Caption(), 0);
  // With an edit at left 100, top 50, height 21, spacing 3 and text 40 by 13, Above puts the
  // label's top at 34, while Left puts it at 57, 54, centred on the edit's height.
  if (position_ == LabelPosition::Above) {
    label_.SetBounds(Left(), Top() - text.height - spacing_, Width(), text.height);
  } else {
    label_.SetBounds(Left() - text.width - spacing_, Top() + (Height() - text.height) / 2, text.width, text.height);
  }
}

}  // namespace qlr::ui
