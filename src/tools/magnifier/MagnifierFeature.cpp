/*
 * Each pick runs a fresh modal zoom form; cancelling or an unreadable pixel yields no value.
 */
#include "tools/magnifier/MagnifierFeature.h"

#include "tools/magnifier/ZoomForm.h"

namespace qlr {

std::optional<std::string> MagnifierFeature::SelectPixel() {
  TZoomForm form(app_, dialogs_, desktop_, keyboard_);
  if (form.ShowModal() != mrOk || form.PixelText.empty()) return std::nullopt;
  return form.PixelText;
}

}  // namespace qlr
