/*
 * Copies each launch request into the executions list, without the window handle, and answers with
 * the preset result; nothing is started.
 */
#include "platform/fake/FakeShell.h"

namespace qlr {

std::intptr_t FakeShell::ShellExecuteA(WindowHandle, std::string_view verb, std::string_view file,
                                       std::string_view parameters, std::string_view directory, int showCommand) {
  executions.push_back({std::string(verb), std::string(file), std::string(parameters), std::string(directory), showCommand});
  return executeResult;
}

}  // namespace qlr
