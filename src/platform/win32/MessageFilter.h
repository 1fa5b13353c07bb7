#pragma once
#include <windows.h>

namespace qlr {

// Lets the message reach the window also from programs of a lower integrity level (the shell's
// broadcasts reach a program run as administrator): for that window alone where the system can,
// else for the whole program; nothing on a system without such a filter. Looked up at run time,
// since older systems have neither call and Vista only the one for the whole program.
void AllowMessageThroughFilter(HWND window, UINT message);

}  // namespace qlr
