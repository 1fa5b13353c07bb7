/*
 * Turns a list of texts into radio buttons and mirrors the checked one in an index. A user's click
 * checks the button first and then reaches ItemClicked through its OnClick, which records the
 * index and runs OnChange. SetItemIndex goes through SetChecked instead, which runs no OnClick, so
 * the program's own changes stay silent.
 */
#include "ui/RadioGroup.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/Form.h"

namespace qlr::ui {

namespace {
constexpr int kSideMargin = 8;
constexpr int kBottomMargin = 4;
}  // namespace

RadioGroup::RadioGroup(Form& owner, std::string name) : GroupBox(owner, std::move(name)) {}

void RadioGroup::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // Buttons are added but not removed, since the form owns them. Their positions never change, so
  // the index captured by each OnClick stays right across later lists.
  while (buttons_.size() < items_.size()) {
    RadioButton& button = Owner().Add<RadioButton>(Name() + "Item" + std::to_string(buttons_.size()));
    button.SetParent(this);
    button.SetEnabled(Enabled());
    const int index = static_cast<int>(buttons_.size());
    button.OnClick = [this, index](Control&) { ItemClicked(index); };
    buttons_.push_back(&button);
  }
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const bool used = i < items_.size();
    if (used) buttons_[i]->SetCaption(items_[i]);
    buttons_[i]->SetVisible(used);
  }
  // With item 3 checked, a new list of 2 texts leaves none checked; a list of 5 keeps item 3. This
  // also unchecks a button that has just been hidden.
  SetItemIndex(itemIndex_ < Count() ? itemIndex_ : -1);
  LayOutButtons();
}

void RadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= Count()) index = -1;
  itemIndex_ = index;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const bool checked = static_cast<int>(i) == index;
    if (checked || buttons_[i]->Checked()) buttons_[i]->SetChecked(checked);
  }
}

void RadioGroup::SetColumns(int columns) {
  columns_ = std::max(1, columns);
  LayOutButtons();
}

RadioButton* RadioGroup::Button(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return buttons_[static_cast<std::size_t>(index)];
}

void RadioGroup::SetBounds(int left, int top, int width, int height) {
  GroupBox::SetBounds(left, top, width, height);
  LayOutButtons();
}

void RadioGroup::SetEnabled(bool enabled) {
  GroupBox::SetEnabled(enabled);
  for (RadioButton* button : buttons_) button->SetEnabled(enabled);
}

void RadioGroup::LayOutButtons() {
  if (items_.empty()) return;
  // Below the caption's line; the items fill the rest in rows, column by column.
  const int captionHeight = App().GetBackend().MeasureText(Font(), "Ag", 0).height;
  // No more columns than items; with the return for an empty list above, neither division below
  // can be by zero.
  const int columns = std::min(columns_, Count());
  // Rounded up: 5 items in 2 columns make 3 rows, with items 0 to 2 in the first column and 3 and
  // 4 in the second.
  const int rows = (Count() + columns - 1) / columns;
  const int columnWidth = std::max(1, (Width() - kSideMargin) / columns);
  const int rowHeight = std::max(1, (Height() - captionHeight - kBottomMargin) / rows);
  for (int i = 0; i < Count(); ++i) {
    const int column = i / rows, row = i % rows;
    buttons_[static_cast<std::size_t>(i)]->SetBounds(kSideMargin + column * columnWidth, captionHeight + row * rowHeight,
                                                     std::max(1, columnWidth - kSideMargin), rowHeight);
  }
}

void RadioGroup::ItemClicked(int index) {
  // A click on the item that is already checked is no change and runs no OnChange.
  if (index == itemIndex_) return;
  itemIndex_ = index;
  if (OnChange) OnChange(*this);
}

}  // namespace qlr::ui
