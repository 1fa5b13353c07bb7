/*
 * Turns a typing run's requests about the button window into calls on the main form.
 * SetWindowCaption changes just the title shown, while ChangeWindowCaption also stores the text in
 * windowCaption_, from which RestoreWindowCaption brings it back. Requests for the focus, the
 * topmost place or the rectangle have no effect, or give no value, while the window is hidden.
 */
#include "app/buttonwindow/MainFormWindowView.h"

#include "app/buttonwindow/MainForm.h"
#include "base/AsciiCase.h"
#include "ui/Application.h"
#include "ui/Backend.h"

namespace qlr {

void MainFormWindowView::HideButtonWindow() { form_.Close(); }
void MainFormWindowView::ShowButtonWindow() { form_.Show(); }
void MainFormWindowView::SetWindowCaption(std::string_view caption) { form_.SetCaption(std::string(caption)); }
void MainFormWindowView::RestoreWindowCaption() { form_.SetCaption(form_.windowCaption_); }

void MainFormWindowView::ChangeWindowCaption(std::string_view caption) {
  form_.windowCaption_ = std::string(caption);
  form_.SetCaption(form_.windowCaption_);
}

void MainFormWindowView::BringButtonWindowToFront() { form_.BringToForeground(); }

void MainFormWindowView::FocusSinkWhenVisible() {
  if (form_.Visible()) form_.dummy_.SetFocus();
}

std::optional<Rect> MainFormWindowView::VisibleButtonWindowRect() const {
  if (!form_.Visible()) return std::nullopt;
  return form_.BoundsRect();
}

void MainFormWindowView::PutButtonWindowOnTop() {
  if (form_.Visible()) form_.App().GetBackend().MakeTopmost(form_);
}

void MainFormWindowView::RollUpButtonWindow() { form_.RollupCommand(); }
std::string MainFormWindowView::ShownGroupName() const { return form_.selector_.Selected(); }

// The first entry that SameTextAscii accepts is selected, as list positions count from 0. Without
// a match the selection stays as it was.
bool MainFormWindowView::ShowGroup(std::string_view name) {
  const std::vector<std::string>& items = form_.selector_.GroupList().items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!SameTextAscii(items[i], name)) continue;
    form_.SelectGroupListEntry(static_cast<int>(i));
    return true;
  }
  return false;
}

bool MainFormWindowView::ShownGroupUnlocked() const { return form_.groupUnlocked_; }

// The flag and the menu's caption change together, so that the menu shows the state
// ShownGroupUnlocked reports.
void MainFormWindowView::UnlockShownGroup() {
  form_.groupUnlocked_ = true;
  form_.groupMenu_.ShowLockCaption(true);
}

void MainFormWindowView::SetMainTimer(bool enabled) { form_.timer1_.SetEnabled(enabled); }

}  // namespace qlr
