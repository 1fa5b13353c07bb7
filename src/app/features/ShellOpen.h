#pragma once
#include <string>

namespace qlr {

class Shell;

// Opens a file or web address with the program the system has for it, as a double click would.
// False when the shell could not.
bool OpenWithShell(Shell& shell, const std::string& file);

}  // namespace qlr
