#pragma once
#include <array>

namespace qlr::helpcontext {

// The help contexts that message boxes pass with their Help button: each opens its own topic of
// the help file. The numbers are fixed; none is 0, which stands for no topic.
inline constexpr int PasswordWarning = 44;
inline constexpr int MonitorApplication = 53;
inline constexpr int MonitorWindow = 63;

// Every help context the program passes.
inline constexpr std::array All = {PasswordWarning, MonitorApplication, MonitorWindow};

}  // namespace qlr::helpcontext
