/*
 * Runs one folder dialog per call, with a callback that searches the selected folder for matching
 * files.
 */
#include "app/features/SettingsFolderPicker.h"

#include "base/WindowsPath.h"
#include "platform/FileSystem.h"
#include "ui/FolderDialog.h"

namespace qlr {

std::optional<std::string> PickSettingsFolder(ui::Application& app, FileSystem& files, std::string_view caption,
                                              std::string_view start, std::string_view note, std::string_view pattern) {
  ui::FolderDialog picker(app);
  picker.Caption = std::string(caption);
  picker.StartFolder = std::string(start);
  if (!note.empty()) {
    // The pattern brings its own leading backslash: "C:\Data\" and "\*.dat" search for
    // "C:\Data\*.dat". Both texts are copied, so the callback holds no view of the caller's.
    picker.NoteFor = [&files, note = std::string(note), pattern = std::string(pattern)](const std::string& folder) {
      return files.FindFiles(ExcludeTrailingBackslash(folder) + pattern).empty() ? std::string() : note;
    };
  }
  if (!picker.Execute()) return std::nullopt;
  return picker.Folder();
}

}  // namespace qlr
