#pragma once
#include <functional>
#include <string>
#include <vector>

namespace qlr::ui {

class Application;
class Form;

enum class FileDialogKind { Open, Save };

// One file type of a dialog's list: "Group files (*.qgf)" and "*.qgf".
struct FileFilter {
  std::string description;
  std::string pattern;
  bool operator==(const FileFilter&) const = default;
};

// The system's dialog that picks a file to open or a name to save under. The dialog never moves
// the program's current folder.
class FileDialog {
public:
  FileDialog(Application& app, FileDialogKind kind) : app_(app), kind_(kind) {}

  FileDialogKind Kind() const { return kind_; }
  Application& App() const { return app_; }

  std::string Title;
  // Descriptions and patterns alternating, each ended by "|": "Group files (*.qgf)|*.qgf|All
  // files (*.*)|*.*". A description without its pattern is left out.
  std::string Filter;
  // The chosen file type, from 1; a number outside the list opens on the first.
  int FilterIndex = 1;
  // Added (without its dot) to a typed name that has no extension.
  std::string DefaultExt;
  std::string InitialDir;
  // The name the dialog proposes; after OK the full path of the chosen file. Cancel leaves it.
  std::string FileName;
  // The window the dialog belongs to; nullptr: the application's.
  Form* Owner = nullptr;
  // The user picked another file type while the dialog is open: the handler may rewrite the name
  // shown in the name box (to give it the type's extension).
  std::function<void(FileDialog& sender, std::string& shownName)> OnTypeChange;

  // True when the user chose a file with OK.
  bool Execute();

  std::vector<FileFilter> Filters() const;
  // FilterIndex kept inside the list (1 when it lies outside).
  int ValidFilterIndex() const;

  // Called by the backends: the user picked the type at index (from 1) with shownName in the name
  // box; answers the name the box shows next.
  std::string UserTypeChanged(int index, std::string shownName);

private:
  Application& app_;
  FileDialogKind kind_;
};

}  // namespace qlr::ui
