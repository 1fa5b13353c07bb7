#include "app/features/ShellOpen.h"

#include "platform/Shell.h"

namespace qlr {

namespace {
// ShellExecute answers a value above this on success.
constexpr std::intptr_t kLastShellError = 32;
}  // namespace

bool OpenWithShell(Shell& shell, const std::string& file) {
  return shell.ShellExecuteA(0, "open", file, "", "c:\\", showcmd::Normal) > kLastShellError;
}

}  // namespace qlr
