#pragma once
#include <string>

#include "ui/Application.h"

// Opens and closes a window with a string grid and a list view the given number of times; writes
// the process's GDI and USER object counts before and after (Windows gives them; Wine answers 0).
int RunGridLifecycle(qlr::ui::Application& app, const std::string& resultPath, int rounds);
