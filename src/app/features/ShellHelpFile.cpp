#include "app/features/ShellHelpFile.h"

#include "BuildSettings.h"
#include "app/features/HelpTopics.h"
#include "app/features/ShellOpen.h"
#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"
#include "platform/Shell.h"

namespace qlr {

namespace {
// The system's help viewer; it lies in the Windows folder, which is on every search path.
constexpr char kHelpViewer[] = "hh.exe";
// ShellExecute answers a value above this on success.
constexpr std::intptr_t kLastShellError = 32;
}  // namespace

ShellHelpFile::ShellHelpFile(FileSystem& files, Shell& shell, SharedDialogs& dialogs, const std::string& programPath)
    : files_(files), shell_(shell), dialogs_(dialogs), path_(ExtractFilePath(programPath) + build::HelpFileName) {}

bool ShellHelpFile::IsPresent() { return FileExists(files_, path_); }

void ShellHelpFile::OpenHelp() {
  if (!OpenWithShell(shell_, path_)) ReportUnopened();
}

void ShellHelpFile::OpenTopic(int helpContext) {
  const auto page = HelpTopicPage(helpContext);
  if (page.empty()) {
    OpenHelp();
    return;
  }
  // The file and the page inside it, as one quoted address: the folder may hold spaces.
  const std::string address = "\"" + path_ + "::/" + std::string(page) + "\"";
  if (shell_.ShellExecuteA(0, "open", kHelpViewer, address, "c:\\", showcmd::Normal) <= kLastShellError) {
    ReportUnopened();
  }
}

void ShellHelpFile::ReportUnopened() {
  dialogs_.MyMessageDlg("Unable to open the Quillora help file.", MsgDlgType::mtWarning, mbOK);
}

}  // namespace qlr
