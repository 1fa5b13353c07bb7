#pragma once
#include <functional>
#include <string>

namespace qlr::ui {

class Application;

// The system's folder picker: file-system folders only, the start folder selected when it opens.
// Below its caption it shows the selected folder's path and a note the caller gives for it (the
// folder already holds the program's files, say).
class FolderDialog {
public:
  explicit FolderDialog(Application& app) : app_(app) {}
  Application& App() const { return app_; }

  std::string Caption;
  // Selected when the dialog opens; a trailing backslash does not matter.
  std::string StartFolder;
  // The note for a selected folder; empty: none. Unset: never a note.
  std::function<std::string(const std::string& folder)> NoteFor;

  // True when the user chose a folder with OK; Folder is then its path without a trailing
  // backslash (a drive's root keeps it: "C:\"). Cancel: false and Folder empty.
  bool Execute();
  const std::string& Folder() const { return folder_; }

  // Called by the backends.
  std::string StartPath() const;
  // The user selected a folder: answers the note to show.
  std::string UserSelected(const std::string& folder);
  void UserChose(std::string folder);

private:
  Application& app_;
  std::string folder_;
};

}  // namespace qlr::ui
