#pragma once
#include <windows.h>

#include <string>

namespace qlr::tools {

// Waits up to timeoutMs for a top-level window with exactly this title; nullptr if none came.
HWND WaitForWindow(const std::string& title, DWORD timeoutMs);

// Brings the window to the foreground and waits until it is there; false after timeoutMs.
bool MakeForeground(HWND window, DWORD timeoutMs);

// Asks the window to close and waits until it is gone; false after timeoutMs.
bool CloseAndWait(HWND window, DWORD timeoutMs);

}  // namespace qlr::tools
