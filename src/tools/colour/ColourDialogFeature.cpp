/*
 * Makes the colour dialog at first use, unless CreateForm already has, and keeps the same window
 * for later calls.
 */
#include "tools/colour/ColourDialogFeature.h"

namespace qlr {

void ColourDialogFeature::CreateForm() {
  form_ = std::make_unique<TColorForm>(app_, dialogs_, options_.Favorites, options_.ColorWindow);
}

bool ColourDialogFeature::ChooseButtonColours(std::int32_t& textColor, std::int32_t& faceColour) {
  if (!form_) CreateForm();
  return form_->ChooseButtonColours(textColor, faceColour);
}

}  // namespace qlr
