/*
 * Turns the choices of the sharing box into dialogs, imports, a restart of the folder watch and
 * flags in the group table. The mode decides the route: Monitor works with a group list file,
 * other modes with a share file in a folder. The methods that act on a path or a mode read the
 * stored admin settings, so a new choice must be stored before they are called. The group methods
 * change only ShareChanges in the table and save nothing themselves.
 */
#include "app/features/SettingsShareBox.h"

#include "app/features/GroupFilesFeature.h"
#include "app/features/SettingsFolderPicker.h"
#include "app/features/SharingFeature.h"
#include "app/lifecycle/DataStoreAccess.h"
#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"
#include "platform/Platform.h"
#include "platform/SharedDialogs.h"
#include "settings/FolderSettings.h"
#include "store/GroupTable.h"
#include "store/exchange/ShareFileApply.h"
#include "triggers/ShortcutKeyTable.h"
#include "ui/FileDialog.h"

namespace qlr {

std::optional<std::string> SettingsShareBox::ChooseSharingPath(SharingMode mode) {
  return mode == SharingMode::Monitor ? ChooseListFile() : ChooseShareFolder();
}

std::optional<std::string> SettingsShareBox::ChooseListFile() {
  ui::FileDialog dialog(p_.app, ui::FileDialogKind::Open);
  dialog.Title = "Load Quillora Group List File";
  dialog.Filter = "Group List files (*.qgl)|*.qgl|All files (*.*)|*.*";
  dialog.DefaultExt = "qgl";
  dialog.InitialDir = ExtractFilePath(p_.store.Admin().GroupFile);
  if (!dialog.Execute()) return std::nullopt;
  return dialog.FileName;
}

// Cancel, an empty choice and a folder the program-files rule refuses all give nothing, so the
// caller keeps its old path in each case.
std::optional<std::string> SettingsShareBox::ChooseShareFolder() {
  const std::string current = ExtractFilePath(p_.store.Admin().GroupFile);
  // A folder that is gone, such as one on a share that dropped out, is no use as a start; the
  // dialog then opens at the data folder.
  const std::string start =
      !current.empty() && DirectoryExists(p_.platform.files, current) ? current : p_.store.Folders().DataDir;
  const auto picked = PickSettingsFolder(p_.app, p_.platform.files, "Select Share Folder:", start,
                                         "  (Share File Found)", std::string("\\") + kShareFileName);
  if (!picked || picked->empty()) return std::nullopt;
  const std::string folder = IncludeTrailingBackslash(*picked);
  if (p_.programFiles.FolderNotAllowed(folder)) return std::nullopt;
  return ShareFileIn(folder);
}

// Outside Monitor the watch is started anew, which forgets the file last seen, so a share file
// already in the new folder is applied as well. In Monitor nothing is imported until the user says
// yes.
void SettingsShareBox::SharingPathTaken(SharingMode mode) {
  if (mode != SharingMode::Monitor) {
    p_.sharing.WatchShareFolder();
    return;
  }
  const std::string& list = p_.store.Admin().GroupFile;
  const std::string question =
      "Do you want to import the buttons from the \"" + ExtractFileName(list) + "\" Group File now?";
  if (p_.dialogs.MyMessageDlg(question, MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes) {
    p_.groupFiles.ProcessGroupListFile(true);
  }
}

// The watch enables or stops its timer by the stored mode, so this call also ends the watching
// when share mode was left.
void SettingsShareBox::SharingModeChanged() { p_.sharing.WatchShareFolder(); }

void SettingsShareBox::ProcessSharingNow(SharingMode mode) {
  if (mode != SharingMode::Monitor) {
    // The timer runs once, after 50 ms: its handler switches it off first, then applies the share
    // file unless an edit window or a typing run holds it back.
    p_.sharing.ShareTimer.SetEnabled(true);
    return;
  }
  const std::string& list = p_.store.Admin().GroupFile;
  if (!FileExists(p_.platform.files, list)) {
    p_.dialogs.MyMessageDlg("Unable to import Group files.\n\n" + list + "\n\nFile not found.", MsgDlgType::mtError,
                            mbOK);
    return;
  }
  p_.groupFiles.ProcessGroupListFile(true);
}

std::vector<CheckedItem> SettingsShareBox::SharedGroups() {
  std::vector<CheckedItem> groups;
  for (const std::int32_t group : GroupsInListOrder(p_.table, p_.store.GroupOrder())) {
    const GroupRec& rec = p_.table.Groups[static_cast<std::size_t>(group)];
    groups.push_back({rec.Name, rec.ShareChanges});
  }
  return groups;
}

void SettingsShareBox::SetGroupShared(const std::string& name, bool shared) {
  // Groups are numbered from 1, so a result of 0 or below means no group has this name, and
  // nothing is changed.
  if (const std::int32_t group = p_.table.FindGroup(name); group > 0) {
    p_.table.Groups[static_cast<std::size_t>(group)].ShareChanges = shared;
  }
}

void SettingsShareBox::ShareAllGroups(bool shared) {
  for (std::int32_t group = 1; group <= p_.table.GroupCount(); ++group) {
    p_.table.Groups[static_cast<std::size_t>(group)].ShareChanges = shared;
  }
}

}  // namespace qlr
