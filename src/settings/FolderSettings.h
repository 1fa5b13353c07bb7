#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qlr {

class Environment;
class FileSystem;
class SharedDialogs;
class SystemInfo;
struct StoreFolders;

// What moving the data and variable folders asks of the program.
class FolderMoves {
public:
  virtual ~FolderMoves() = default;
  // The folder picker: the chosen folder without a trailing backslash; nothing on Cancel. A folder
  // whose files match note's pattern shows the note.
  virtual std::optional<std::string> PickFolder(std::string_view caption, std::string_view start,
                                                std::string_view note, std::string_view pattern) = 0;
  // The full save into the data folder; true when written.
  virtual bool SaveAll() = 0;
  // Loads the settings and the data file of the data folder and shows them; false when the user
  // refused that data file's password.
  virtual bool LoadAll() = 0;
  virtual bool SaveVariables() = 0;
  virtual void LoadVariables() = 0;
  // [Directories] of the administrator file: both keys set to folder, and the file written.
  virtual void WriteAdminDirectories(std::string_view key, std::string_view targetKey, const std::string& folder) = 0;
};

// The Program Files folders of the system: the one for this program's kind and, on a 64-bit
// system, the other one, each with a trailing backslash.
class ProgramFilesRule {
public:
  ProgramFilesRule(SystemInfo& system, Environment& environment, SharedDialogs& dialogs)
      : system_(system), environment_(environment), dialogs_(dialogs) {}
  // True, after saying so, for a folder inside a Program Files folder (any letter case).
  bool FolderNotAllowed(std::string_view folder);

private:
  SystemInfo& system_;
  Environment& environment_;
  SharedDialogs& dialogs_;
};

// Moving the data folder and the user-variable folder: the user copies the current files there or
// loads what the folder holds. A move that cannot be finished leaves the old folder in place.
class FolderSettings {
public:
  FolderSettings(FileSystem& files, SharedDialogs& dialogs, StoreFolders& folders, ProgramFilesRule& rule,
                 FolderMoves& moves)
      : files_(files), dialogs_(dialogs), folders_(folders), rule_(rule), moves_(moves) {}

  void FindDataDirButtonClick();
  void FindVarDirButtonClick();

private:
  // The picked folder with its trailing backslash, when it may hold the program's files.
  std::optional<std::string> PickUsableFolder(std::string_view caption, const std::string& start,
                                              std::string_view note, std::string_view pattern);

  FileSystem& files_;
  SharedDialogs& dialogs_;
  StoreFolders& folders_;
  ProgramFilesRule& rule_;
  FolderMoves& moves_;
};

}  // namespace qlr
