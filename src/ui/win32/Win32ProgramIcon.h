#pragma once
#include <windows.h>

namespace qlr::ui {

// The program file's own icon (resource 1) at the system's size for captions and the notification
// area (small) or for large icons; the system's icon for programs when the file has none.
HICON ProgramIcon(HINSTANCE program, bool small);

}  // namespace qlr::ui
