/*
 * Shows one lazily created password dialog over the pointer and, on OK, copies its password to the
 * clipboard and returns it.
 */
#include "tools/password/PasswordGeneratorFeature.h"

#include <utility>

#include "platform/Clipboard.h"
#include "ui/DialogPlacement.h"

namespace qlr {

PasswordGeneratorFeature::~PasswordGeneratorFeature() = default;

std::optional<std::string> PasswordGeneratorFeature::GeneratePassword() {
  // The dialog keeps the user's choices from one password to the next.
  if (!form_) form_ = std::make_unique<TPassForm>(app_, random_);
  form_->PasswordText.clear();
  const Point at = ui::PlaceOverCursor(Size{form_->Width(), form_->Height()}, app_.CursorPos(), app_.Monitors());
  form_->SetBounds(at.x, at.y, form_->Width(), form_->Height());
  const bool taken = form_->ShowModal() == mrOk;
  // Empties the form's text whatever the outcome, since the form lives on until the next call.
  std::string password = std::exchange(form_->PasswordText, {});
  if (!taken || password.empty()) return std::nullopt;
  // Reached after an OK with a password, so cancelling leaves the clipboard alone.
  clipboard_.SetClipboardTextMarked(password, kExcludedFromMonitorsFormat);
  return password;
}

}  // namespace qlr
