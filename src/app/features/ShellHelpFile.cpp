#include "app/features/ShellHelpFile.h"

#include "BuildSettings.h"
#include "app/features/ShellOpen.h"
#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"

namespace qlr {

ShellHelpFile::ShellHelpFile(FileSystem& files, Shell& shell, SharedDialogs& dialogs, const std::string& programPath)
    : files_(files), shell_(shell), dialogs_(dialogs), path_(ExtractFilePath(programPath) + build::HelpFileName) {}

bool ShellHelpFile::IsPresent() { return FileExists(files_, path_); }

void ShellHelpFile::OpenHelp() {
  if (!OpenWithShell(shell_, path_)) {
    dialogs_.MyMessageDlg("Unable to open the Quillora help file.", MsgDlgType::mtWarning, mbOK);
  }
}

}  // namespace qlr
