/*
 * Opens the help file that lies in the program's folder. The path is built once in the
 * constructor, so IsPresent and OpenHelp refer to the same file. OpenHelp does not check for the
 * file first; a failed shell call ends in a warning.
 */
#include "app/ShellHelpFile.h"

#include "BuildSettings.h"
#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"
#include "platform/Shell.h"

namespace qlr {

namespace {
// ShellExecute answers a value above this on success.
constexpr std::intptr_t kLastShellError = 32;
}  // namespace

ShellHelpFile::ShellHelpFile(FileSystem& files, Shell& shell, SharedDialogs& dialogs, const std::string& programPath)
    : files_(files), shell_(shell), dialogs_(dialogs), path_(ExtractFilePath(programPath) + build::HelpFileName) {}

bool ShellHelpFile::IsPresent() { return FileExists(files_, path_); }

void ShellHelpFile::OpenHelp() {
  if (shell_.ShellExecuteA(0, "open", path_, "", "c:\\", showcmd::Normal) <= kLastShellError) {
    dialogs_.MyMessageDlg("Unable to open the Quillora help file.", MsgDlgType::mtWarning, mbOK);
  }
}

}  // namespace qlr
