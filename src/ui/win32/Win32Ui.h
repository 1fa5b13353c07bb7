#pragma once
#include <memory>

#include "ui/Backend.h"

namespace qlr::ui {

// The backend of real Win32 windows (common controls 6, "Segoe UI", sized for the screen's DPI).
// The executable must carry the common-controls manifest (ui/win32/CommonControls.rc).
std::unique_ptr<Backend> CreateWin32Backend();

}  // namespace qlr::ui
