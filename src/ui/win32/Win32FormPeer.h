#pragma once
#include <windows.h>

namespace qlr::ui {

// The window procedure of every form's window class.
LRESULT CALLBACK FormWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace qlr::ui
