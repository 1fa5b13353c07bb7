#pragma once
#include <windows.h>

#include <memory>

#include "ui/ControlPeer.h"

namespace qlr::ui {

class Control;
class Win32Backend;

// The real window behind a form or a control.
std::unique_ptr<ControlPeer> MakeWin32Peer(Win32Backend& backend, Control& control);
// The window procedure of every form's window class.
LRESULT CALLBACK FormWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace qlr::ui
