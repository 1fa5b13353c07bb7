/*
 * Hands the address to the shell; only a failed launch brings up the warning, which repeats the
 * address.
 */
#include "app/features/MakerWebSite.h"

#include "app/features/ShellOpen.h"

namespace qlr {

void OpenMakerWebSite(Shell& shell, SharedDialogs& dialogs, const std::string& url) {
  if (OpenWithShell(shell, url)) return;
  dialogs.MyMessageDlg("Unable to start browser. Please visit\n" + url + "\nfor more information.",
                       MsgDlgType::mtWarning, mbOK);
}

}  // namespace qlr
