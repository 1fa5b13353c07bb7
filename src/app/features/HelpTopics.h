#pragma once
#include <array>
#include <string_view>

#include "platform/HelpContexts.h"

namespace qlr {

// A page of the help file that a help context opens.
struct HelpTopic {
  int context;
  std::string_view page;
};

inline constexpr std::array<HelpTopic, 3> kHelpTopics = {{
    {helpcontext::PasswordWarning, "password-warning.htm"},
    {helpcontext::MonitorApplication, "monitor-application.htm"},
    {helpcontext::MonitorWindow, "monitor-window.htm"},
}};

// The page of a help context; empty when it has none, and the help file opens at its first page.
std::string_view HelpTopicPage(int helpContext);

}  // namespace qlr
