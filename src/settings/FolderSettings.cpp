/*
 * Moves the data folder or the user variable file to a folder the user picks. A pick first passes
 * PickUsableFolder, which rejects unsuitable folders with a message; then a question decides
 * between taking the current files along and using what the new folder holds. The current folder
 * lives in folders_, and the save and load calls are made around changes to it, so the order of
 * assignment and call decides which folder is meant. Both moves end by writing the folder then in
 * force to the admin settings.
 */
#include "settings/FolderSettings.h"

#include "base/AsciiCase.h"
#include "base/WindowsPath.h"
#include "platform/Environment.h"
#include "platform/FileHelpers.h"
#include "platform/SystemInfo.h"
#include "store/Folders.h"
#include "store/StoreFolders.h"
#include "platform/SharedDialogs.h"

namespace qlr {
namespace {
constexpr char kNotAllowed[] =
    "Data files can not be located in the Program Files folder.\n\nPlease select a different folder.";
constexpr char kSettingsFile[] = "quillora.ini";
constexpr char kDataFile[] = "datafile.enc";
constexpr char kVariableFile[] = "quillora.var";

// Ignores case for ASCII letters but compares the rest as written, so a difference in the closing
// backslash counts as another folder.
bool SameFolder(std::string_view a, std::string_view b) { return AsciiUpperCase(a) == AsciiUpperCase(b); }
}  // namespace

// Shows the error itself, so a caller that gets true has nothing more to tell the user.
bool ProgramFilesRule::FolderNotAllowed(std::string_view folder) {
  const std::string upper = AsciiUpperCase(IncludeTrailingBackslash(folder));
  // A 32-bit program on a 64-bit system is told of the 32-bit folder only; the other one is in the
  // environment.
  std::string candidates[] = {system_.GetSpecialFolder(csidl::ProgramFiles),
                              environment_.GetEnvironmentVariableA("ProgramW6432").value_or(""),
                              environment_.GetEnvironmentVariableA("ProgramFiles").value_or("")};
  for (const std::string& candidate : candidates) {
    // An unset variable or a failed query leaves an empty entry, which names no folder and must
    // stay out of the text search.
    if (candidate.empty()) continue;
    // Both sides end in a backslash, so whole folder names are compared: "C:\PROGRAM FILES\" is
    // found in "C:\PROGRAM FILES\APP\" but not in "C:\PROGRAM FILES (X86)\".
    if (upper.find(AsciiUpperCase(IncludeTrailingBackslash(candidate))) != std::string::npos) {
      dialogs_.MyMessageDlg(kNotAllowed, MsgDlgType::mtError, mbOK);
      return true;
    }
  }
  return false;
}

// Gives nothing for a cancelled pick or a folder that fails a check. Existence is tested before
// writing, so that a missing folder gets its own message.
std::optional<std::string> FolderSettings::PickUsableFolder(std::string_view caption, const std::string& start,
                                                            std::string_view note, std::string_view pattern) {
  const auto picked = moves_.PickFolder(caption, start, note, pattern);
  if (!picked || picked->empty()) return std::nullopt;
  const std::string folder = IncludeTrailingBackslash(*picked);
  if (rule_.FolderNotAllowed(folder)) return std::nullopt;
  if (!DirectoryExists(files_, folder)) {
    dialogs_.MyMessageDlg("The folder does not exist.\n\n" + folder + "\n\nPlease select a different folder.",
                          MsgDlgType::mtError, mbOK);
    return std::nullopt;
  }
  if (!IsDirWritable(files_, folder)) {
    dialogs_.MyMessageDlg("Quillora can not write to this folder.\n\n" + folder + "\n\nPlease select a different folder.",
                          MsgDlgType::mtError, mbOK);
    return std::nullopt;
  }
  // Ends in a backslash, which lets callers append a file name directly.
  return folder;
}

void FolderSettings::FindDataDirButtonClick() {
  const auto chosen = PickUsableFolder("Select Data Folder:", folders_.DataDir, "  (Data File Found)", "\\datafile.enc");
  if (!chosen) return;
  const std::string folder = *chosen;
  if (SameFolder(folder, folders_.DataDir)) return;
  // Both files must be there; a folder holding just one of them is treated as having no data.
  const bool holdsData = FileExists(files_, folder + kSettingsFile) && FileExists(files_, folder + kDataFile);
  const std::string question =
      holdsData ? folder + "\n\nThis directory already contains Quillora Data Files.\n\nDo you want to overwrite them "
                           "with your current files?\n\n(Click No to load the files in this directory into Quillora)"
                : folder + "\n\nDo you want to copy your current setup to this directory?\n\n(Click No to start with "
                           "empty Data Files in this directory)";
  const ModalResult answer = dialogs_.MyMessageDlg(question, MsgDlgType::mtWarning, mbYes | mbNo | mbCancel);
  const std::string before = folders_.DataDir;
  if (answer == mrYes) {
    // For Yes the folder is switched before saving, so that the current setup is written to the
    // new place. A failed save puts the old folder back.
    folders_.DataDir = folder;
    if (!moves_.SaveAll()) folders_.DataDir = before;
  } else if (answer == mrNo) {
    // For No the current setup is saved in the old folder before the switch, because loading
    // replaces it. If that save fails, the folder stays as it was.
    if (moves_.SaveAll()) {
      folders_.DataDir = folder;
      if (!moves_.LoadAll()) {
        // The new folder's password was refused: back to the files that were just saved.
        folders_.DataDir = before;
        moves_.LoadAll();
      }
    }
  }
  // Reached after Cancel and after failures too; DataDir then still holds the old folder, so that
  // one is written.
  moves_.WriteAdminDirectories("DataDir", "TargetDir", folders_.DataDir);
}

void FolderSettings::FindVarDirButtonClick() {
  // A variable folder that has disappeared would be no use as a starting point, so the picker
  // opens at the data folder instead.
  const std::string start = DirectoryExists(files_, folders_.VarDir) ? folders_.VarDir : folders_.DataDir;
  const auto chosen = PickUsableFolder("Select Variable Folder:", start, "  (Variable File Found)", "\\quillora.var");
  if (!chosen) return;
  const std::string folder = *chosen;
  if (SameFolder(folder, folders_.VarDir)) return;
  const std::string question =
      FileExists(files_, folder + kVariableFile)
          ? folder + "\n\nThis directory already contains a User Variable File\n\nDo you want to overwrite it with "
                     "your current file?\n\n(Click No to load the file in this directory into Quillora)"
          : folder + "\n\nDo you want to copy your current User Variable File to this directory?\n\n(Click No to start "
                     "with an empty User Variable File in this directory)";
  const ModalResult answer = dialogs_.MyMessageDlg(question, MsgDlgType::mtWarning, mbYes | mbNo | mbCancel);
  const std::string before = folders_.VarDir;
  if (answer == mrYes) {
    // Same order as for the data folder: switch, save, and switch back when the save fails.
    folders_.VarDir = folder;
    if (!moves_.SaveVariables()) folders_.VarDir = before;
  } else if (answer == mrNo) {
    // The current variables are saved to the old folder first; the switch and the load follow only
    // when that succeeded.
    if (moves_.SaveVariables()) {
      folders_.VarDir = folder;
      moves_.LoadVariables();
    }
  }
  moves_.WriteAdminDirectories("VarDir", "VarTarget", folders_.VarDir);
}

}  // namespace qlr
