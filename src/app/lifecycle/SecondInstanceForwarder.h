#pragma once
#include <functional>
#include <string_view>

#include "app/lifecycle/ForwardedCommand.h"
#include "platform/Clock.h"
#include "platform/Instance.h"

namespace qlr {

// The system command that carries a second start's command line.
inline constexpr std::uint32_t kSecondInstanceCommand = 1001;
// A second start waits this long for the first one's button window while that one is still starting.
inline constexpr std::uint32_t kFindRunningWindowMs = 5000;
inline constexpr std::uint32_t kFindRetryMs = 100;

enum class ForwardResult { Delivered, TooLong, NoRunningWindow };

// Finds the running program's button window; 0 while there is none.
using ButtonWindowFinder = std::function<WindowHandle()>;

// Hands the two parameters to the running program and answers what became of them.
ForwardResult ForwardToRunningInstance(Instance& instance, Clock& clock, const ButtonWindowFinder& findButtonWindow,
                                       std::string_view first, std::string_view second);

// The running program's end of the hand-over: the parameters the system command's lParam carries.
ForwardedCommand ReceiveForwardedCommand(Instance& instance, std::intptr_t lParam);

inline constexpr char kCommandLineTooLongText[] =
    "The command line is too long to pass to the running Quillora.\n\nPlease use a shorter path or names.";
inline constexpr char kNoRunningWindowText[] =
    "Quillora is running but its button window could not be found, so the command line was not passed on.";

}  // namespace qlr
