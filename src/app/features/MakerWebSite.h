#pragma once
#include <string>

#include "platform/SharedDialogs.h"

namespace qlr {

class Shell;

// Opens the maker's web site in the browser; when that fails the user is told where to go.
void OpenMakerWebSite(Shell& shell, SharedDialogs& dialogs, const std::string& url);

}  // namespace qlr
