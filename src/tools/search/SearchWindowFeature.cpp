#include "tools/search/SearchWindowFeature.h"

namespace qlr {

SearchWindowFeature::~SearchWindowFeature() = default;

void SearchWindowFeature::ShowSearchWindow() {
  if (buttons_ == nullptr) return;
  if (!form_) form_ = std::make_unique<TSearchForm>(app_, dialogs_, clock_, options_, *buttons_);
  // Opened again from a window it opened (Alt+F in the edit window it started) it is already up.
  if (form_->IsModal()) return form_->BringToForeground();
  form_->ShowSearch();
}

}  // namespace qlr
