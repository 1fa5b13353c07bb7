#pragma once
#include <string>
#include <string_view>

namespace qlr {

struct Platform;

// The value of an environment variable of the program's process; "" when it does not exist.
std::string GetEnvVar(Platform& platform, std::string_view name);

// Stores the variable for the current user (or, with user false, for the machine) in the
// registry, sets it in the program's own environment and tells all windows. False when the
// registry key could not be opened or the value not written; nothing else is changed then.
bool SetEnvVar(Platform& platform, std::string_view name, std::string_view value, bool user);

}  // namespace qlr
