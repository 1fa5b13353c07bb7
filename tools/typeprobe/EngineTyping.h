#pragma once
#include <windows.h>

#include <string>

namespace qlr::tools {

// One run of the typing engine on the real Win32 platform, with the window as its target.
void TypeWithEngine(const std::string& text, HWND target, int typeDelay);

}  // namespace qlr::tools
