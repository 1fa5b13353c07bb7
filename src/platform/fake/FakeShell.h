/*
 * Stands in for the shell by appending each request to a public list in call order, so a test can
 * preset the launch result and read the requests back.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/Shell.h"

namespace qlr {

// Records what the program asks of the shell.
class FakeShell : public Shell {
public:
  struct Execution {
    // Owned copies, since the text behind the string views need not outlive the call.
    std::string verb, file, parameters, directory;
    int showCommand = 0;
  };

  std::intptr_t ShellExecuteA(WindowHandle owner, std::string_view verb, std::string_view file,
                              std::string_view parameters, std::string_view directory, int showCommand) override;
  void SHChangeNotify(long eventId) override { notifications.push_back(eventId); }
  void BroadcastSettingChange(std::string_view area) override { settingChanges.emplace_back(area); }

  std::vector<Execution> executions;
  std::vector<long> notifications;
  std::vector<std::string> settingChanges;
  std::intptr_t executeResult = 42;  // what ShellExecuteA answers
};

}  // namespace qlr
