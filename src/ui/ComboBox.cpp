/*
 * Keeps a combo box's items, choice and dropped-list state. Choices made by index, key, row click
 * or letter meet in Choose, which reports code's choices through Changed and the user's through
 * OnChange. DropDown starts a dropped list with fresh scroll state, and UserClosedList ends it; in
 * between, the first row in view and the row count decide which item a clicked row means. Typed
 * text takes its own path and looks up the matching item itself.
 */
#include "ui/ComboBox.h"

#include <algorithm>

#include "base/AsciiCase.h"
#include "ui/Form.h"
#include "ui/KeyRules.h"
#include "ui/PeerFactory.h"
#include "platform/VirtualKeys.h"

namespace qlr::ui {

ComboBox::ComboBox(Form& owner, std::string name) : Control(owner.App(), &owner, std::move(name)) {
  SetTabStop(true);
  SetBackColor(clWindow);
  SetBounds(0, 0, Scale(145), Scale(23));
  CreatePeer();
}

std::unique_ptr<ControlPeer> ComboBox::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

void ComboBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // The colours stay as long as the items, because ColoursOf checks an index against Count()
  // alone.
  colours_.assign(items_.size(), ItemColours{});
  itemIndex_ = -1;
  Changed(Change::Items);
}

void ComboBox::AddItem(std::string item) {
  items_.push_back(std::move(item));
  colours_.push_back(ItemColours{});
  Changed(Change::Items);
}

void ComboBox::SetItemIndex(int index) { Choose(index, false); }

// Any index outside the list becomes -1. A user's choice raises OnChange only when the index
// differs, so choosing the same item again is silent; a choice from code calls Changed even then
// and never raises OnChange.
void ComboBox::Choose(int index, bool byUser) {
  if (index < -1 || index >= Count()) index = -1;
  const bool changed = index != itemIndex_;
  itemIndex_ = index;
  // The text follows the chosen item. With no choice, a DropDownList clears it, while an editable
  // combo keeps what was typed.
  if (index >= 0) KeepUserText(items_[static_cast<std::size_t>(index)]);
  else if (style_ == ComboStyle::DropDownList) KeepUserText({});
  if (!byUser) {
    Changed(Change::Selection);
    return;
  }
  if (changed && OnChange) OnChange(*this);
}

namespace {
// What a toolkit list without a row count of its own shows: eight rows, as a new combo box.
constexpr int kDefaultRows = 8;
constexpr int kWheelNotch = 120;
constexpr int kRowsPerNotch = 3;
}  // namespace

void ComboBox::DropDown() {
  droppedDown_ = true;
  indexAtDrop_ = itemIndex_;
  topIndex_ = 0;
  wheelRest_ = 0;
  ScrollToChoice();
  Changed(Change::DropDown);
}

int ComboBox::VisibleRows() const { return std::min(Count(), dropDownCount_ > 0 ? dropDownCount_ : kDefaultRows); }

// Scrolls no further than needed. With 8 visible rows, top row 0 and item 10 chosen, the top
// becomes 10 - 8 + 1 = 3, so rows 3 to 10 show.
void ComboBox::ScrollToChoice() {
  if (itemIndex_ < 0) return;
  if (itemIndex_ < topIndex_) topIndex_ = itemIndex_;
  if (itemIndex_ >= topIndex_ + VisibleRows()) topIndex_ = itemIndex_ - VisibleRows() + 1;
}

// Small deltas add up until they make a notch: two of -60 give -120, one notch, and the list moves
// three rows down. The remainder keeps its sign for the next turn.
void ComboBox::TurnWheel(int delta) {
  if (!droppedDown_) return;
  wheelRest_ += delta;
  // Towards the user (a negative delta) brings later rows up.
  const int notches = -(wheelRest_ / kWheelNotch);
  wheelRest_ %= kWheelNotch;
  // VisibleRows() is at most Count(), so the upper bound is not below zero, as clamp requires.
  topIndex_ = std::clamp(topIndex_ + notches * kRowsPerNotch, 0, Count() - VisibleRows());
}

void ComboBox::UserClosedList() {
  droppedDown_ = false;
  if (OnCloseUp) OnCloseUp(*this);
}

void ComboBox::UserClickedRow(int row) {
  if (!droppedDown_ || row < 0 || row >= VisibleRows()) return;
  // Chosen before the list closes, so OnChange runs before OnCloseUp.
  Choose(topIndex_ + row, true);
  UserClosedList();
}

void ComboBox::FocusLeft() {
  if (OnExit) OnExit(*this);
}

void ComboBox::SetStyle(ComboStyle style) { Assign(style_, style, Change::Style); }

void ComboBox::SetOwnerDrawn(bool ownerDrawn) { Assign(ownerDrawn_, ownerDrawn, Change::Style); }

ComboBox::ItemColours ComboBox::ColoursOf(int index) const {
  if (index < 0 || index >= Count()) return {};
  return colours_[static_cast<std::size_t>(index)];
}

void ComboBox::SetItemColours(int index, ItemColours colours) {
  if (index < 0 || index >= Count()) return;
  colours_[static_cast<std::size_t>(index)] = colours;
  Changed(Change::Color);
}

bool ComboBox::MoveByKey(std::uint16_t key) {
  if (droppedDown_) {
    // A page is one row less than the view, 7 for 8 rows, but at least 1 so that a one-row list
    // still moves.
    const int page = std::max(VisibleRows() - 1, 1);
    switch (key) {
      case vk::Return:
        UserClosedList();
        return true;
      case vk::Escape:
        // This raises OnChange again if the keys had moved the choice since the drop.
        Choose(indexAtDrop_, true);
        UserClosedList();
        return true;
      case vk::Prior:
        Choose(std::max(itemIndex_ - page, 0), true);
        ScrollToChoice();
        return true;
      case vk::Next:
        Choose(std::min(itemIndex_ + page, Count() - 1), true);
        ScrollToChoice();
        return true;
      default:
        break;
    }
  }
  const std::optional<int> index = ListIndexAfterKey(key, itemIndex_, Count());
  if (!index) return false;
  Choose(*index, true);
  if (droppedDown_) ScrollToChoice();
  return true;
}

void ComboBox::TypeChar(char ch) {
  if (style_ == ComboStyle::DropDownList) {
    // The next item after the chosen one that starts with the letter, round to the top.
    for (int step = 1; step <= Count(); ++step) {
      // With three items and item 2 chosen, step 1 gives (2 + 1 + 3) % 3 = 0. With nothing chosen
      // (-1), step 1 gives item 0. The last step comes back to the chosen item itself.
      const int index = (itemIndex_ + step + Count()) % Count();
      const std::string& item = items_[static_cast<std::size_t>(index)];
      if (!item.empty() && AsciiUpperOf(item[0]) == AsciiUpperOf(ch)) {
        Choose(index, true);
        return;
      }
    }
    return;
  }
  std::string text = Text();
  if (TypeAtEnd(text, ch)) UserEdited(std::move(text));
}

void ComboBox::UserSelected(int index) { Choose(index, true); }

void ComboBox::UserEdited(std::string text) {
  if (text == Text()) return;
  // Stored first, since the search below reads Text(). The match is exact, case included, and the
  // first of equal items wins.
  KeepUserText(std::move(text));
  // A typed text that is an item chooses it, as a real combo's list follows.
  const auto found = std::find(items_.begin(), items_.end(), Text());
  itemIndex_ = found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
  if (OnChange) OnChange(*this);
}

}  // namespace qlr::ui
