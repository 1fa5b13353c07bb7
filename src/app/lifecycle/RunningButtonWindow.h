#pragma once
#include "platform/Desktop.h"
#include "platform/ProgramModule.h"

namespace qlr {

// The button window's class: its form's.
inline constexpr char kButtonWindowClass[] = "TMainForm";

// The running program's button window: of that class, titled with the product's name, and made by a
// program file of our own name, so that another program's window of the same class and title never
// takes a command line. 0 while there is none.
WindowHandle FindOwnButtonWindow(Desktop& desktop, ProgramModule& module);

}  // namespace qlr
