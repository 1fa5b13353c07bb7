/*
 * Passes itself to the application's backend and returns that call's answer.
 */
#include "ui/ColorDialog.h"

#include "ui/Application.h"
#include "ui/Backend.h"

namespace qlr::ui {

bool ColorDialog::Execute() { return app_.GetBackend().RunColourDialog(*this); }

}  // namespace qlr::ui
