#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/SystemInfo.h"
#include "store/AdminFile.h"
#include "store/Options.h"
#include "store/StoreFolders.h"
#include "platform/SharedDialogs.h"

namespace qlr {

class DataStore;

// Replaces %NAME% references by the process's environment variables; never fails.
std::string ExpandEnvVars(Environment& environment, std::string_view text);
// A file can be made in the folder: tried with a fresh name created exclusively, so no file of
// the user's is ever touched.
bool IsDirWritable(FileSystem& files, std::string_view folder);
// The folder, created when missing, if it exists and can be written afterwards; else the fallback.
// Either way with a trailing backslash.
std::string CheckDirectory(FileSystem& files, std::string_view folder, std::string_view fallback);

struct FolderServices {
  FileSystem& files;
  Environment& environment;
  SystemInfo& system;
  SharedDialogs& dialogs;
};

// The default data folder: the program's own folder on an external drive or when it is
// read-only (then readOnly is set), else "Quillora" under the local application data.
std::string GetDefaultDataDir(FolderServices services, const std::string& programDir, bool& readOnly);

// The start-up's folder steps before the settings are loaded: default folder and read-only mode,
// the administrator file copied next to the data, the [Directories] folders checked, data copied
// from the program folder, the target folders. Folder changes are written back to the
// administrator file unless the program runs read-only.
StoreFolders ResolveFolders(FolderServices services, const std::string& programPath);

// Clears the read-only attribute of the settings and data files, telling the user once.
void CheckFileReadOnly(FolderServices services, const StoreFolders& folders);

// The variable folder's step of every full save: a variable target the administrator file names
// now (none: the folder stays) that differs from the variable folder and exists becomes the
// variable folder, and the administrator file is written back then only. True when it moved.
bool FollowVariableTarget(FolderServices services, StoreFolders& folders);

// The data moves to the administrator's target folder: saved there first, and only a save that
// succeeded makes it the data folder for good.
bool MoveToTargetFolder(FolderServices services, StoreFolders& folders, DataStore& store);

// The administrator's backup folder, when it exists, replaces the user's at every start; nothing
// is written back.
void ApplyBackupTarget(FileSystem& files, const StoreFolders& folders, Options& options);

// The administrator file as start-up reads it, with an interval of an older version converted and
// written back (except in read-only mode).
AdminConfig ReadAdminFileAtStartup(FolderServices services, const StoreFolders& folders, char decimalSeparator);

// The administrator's export and import folders replace the remembered ones at start; one equal
// to the program folder means the data folder.
void ApplyAdminExchangeFolders(const AdminConfig& config, const StoreFolders& folders, Options& options);

// Registers the five file types for the current user; one change notification when anything
// changed. Answers whether anything changed.
bool SetFileAssociations(Registry& registry, Shell& shell, const std::string& programPath);

}  // namespace qlr
