#pragma once
#include <string>

#include "app/features/FeatureServices.h"
#include "platform/SharedDialogs.h"

namespace qlr {

class FileSystem;
class Shell;

// The help file beside the program file, opened by the shell with the program that reads it; a
// topic inside it is opened by the system's help viewer, which takes the file and the page as one
// address.
class ShellHelpFile final : public HelpFile {
public:
  // programPath: the full path of the running program file.
  ShellHelpFile(FileSystem& files, Shell& shell, SharedDialogs& dialogs, const std::string& programPath);

  // The help file's full path: the program folder and the help file name the program is built with.
  const std::string& Path() const { return path_; }
  bool IsPresent() override;
  void OpenHelp() override;
  void OpenTopic(int helpContext) override;

private:
  void ReportUnopened();

  FileSystem& files_;
  Shell& shell_;
  SharedDialogs& dialogs_;
  std::string path_;
};

}  // namespace qlr
