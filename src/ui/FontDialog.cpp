#include "ui/FontDialog.h"

#include "ui/Application.h"
#include "ui/Backend.h"

namespace qlr::ui {

// The backend gets this object and reports whether OK was chosen.
bool FontDialog::Execute() { return app_.GetBackend().RunFontDialog(*this); }

}  // namespace qlr::ui
