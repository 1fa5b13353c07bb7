/*
 * Works out which folders the program reads and writes, from the program's path, the drive it lies
 * on and the [Directories] keys of the admin file. ResolveFolders fills the StoreFolders that the
 * other folder functions take, and a folder that cannot be used gives way to a fallback. A Dir key
 * names the folder in use and its Target key the one wanted; a change that must outlast this start
 * is written back to the admin file. MoveToTargetFolder saves through the DataStore, so it needs a
 * finished first load. The rest registers file types for the current user and carries admin file
 * values into the options.
 */
#include "store/Folders.h"

#include "base/IniFile.h"
#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"
#include "platform/FileTransaction.h"
#include "store/DataStore.h"

namespace qlr {
namespace {

// Looked up in DefaultDataDir, which is found without reading this file; the folders named inside
// it can therefore be resolved afterwards.
constexpr const char* kAdminFile = "qlrconfig.ini";

// Reads the file afresh and changes only the given keys, so whatever else it holds is kept. Does
// nothing in read-only mode.
void WriteBack(FolderServices s, const StoreFolders& folders, std::initializer_list<std::pair<const char*, std::string>> keys) {
  if (folders.ReadOnlyMode) return;
  const std::string path = folders.DefaultDataDir + kAdminFile;
  IniFile admin = ReadIniFile(s.files, path);
  for (const auto& [key, value] : keys) admin.WriteString("Directories", key, value);
  ReplaceFile(s.files, path, admin.Text());
}

bool Exists(FileSystem& files, const std::string& folder) { return DirectoryExists(files, folder); }

// Reports no failure: callers test Exists afterwards and choose their fallback from that.
void MakeIfMissing(FileSystem& files, const std::string& folder) {
  if (!folder.empty() && !Exists(files, folder)) ForceDirectories(files, folder);
}

}  // namespace

std::string ExpandEnvVars(Environment& environment, std::string_view text) {
  if (text.empty()) return {};
  return environment.ExpandEnvironmentStringsA(text);
}

// Tries a real write, because a folder's attributes do not show whether the user's permissions
// allow one. CreateNew refuses a name already taken, so no existing file is overwritten or deleted
// by the probe.
bool IsDirWritable(FileSystem& files, std::string_view folder) {
  const std::string base = IncludeTrailingBackslash(folder) + "~quillora-write-test-";
  for (int n = 0; n < 50; ++n) {
    const std::string probe = base + std::to_string(n) + ".tmp";
    const FileHandle file = files.CreateFileA(probe, FileAccess::Write, FileCreation::CreateNew);
    if (file) {
      files.CloseHandle(file);
      files.DeleteFileA(probe);
      return true;
    }
    // Only a taken name is worth another number; any other error, such as denied access, would
    // come back for each of the 50 names.
    if (files.GetLastError() != fileerror::FileExists) return false;
  }
  return false;
}

// Creates the folder when it is missing, then probes it. The fallback is returned untested, so the
// caller must pass one that is already settled.
std::string CheckDirectory(FileSystem& files, std::string_view folder, std::string_view fallback) {
  std::string result(folder);
  if (result.empty() || !ForceDirectories(files, result) || !IsDirWritable(files, result)) result = std::string(fallback);
  return IncludeTrailingBackslash(result);
}

// The external drive is asked about first, so data there stays beside the program and readOnly is
// left alone. Otherwise a read-only program folder sets readOnly, and the local profile folder is
// used when it can be made. readOnly is only ever set to true here, so the caller initialises it.
std::string GetDefaultDataDir(FolderServices s, const std::string& programDir, bool& readOnly) {
  if (s.system.IsExternalDrive(programDir)) return programDir;
  const std::uint32_t attributes = s.files.GetFileAttributesA(programDir);
  if (attributes != fileattr::Invalid && (attributes & fileattr::ReadOnly)) {
    readOnly = true;
    return programDir;
  }
  const std::string local = s.system.GetSpecialFolder(csidl::LocalAppData);
  if (local.empty()) return programDir;
  const std::string folder = IncludeTrailingBackslash(local) + "Quillora\\";
  return ForceDirectories(s.files, folder) ? folder : programDir;
}

// Rereads VarTarget, so a change made since the start is picked up. The target must already exist,
// as it is not created here. True only when VarDir changed, which tells the caller that the folder
// in use is now another one.
bool FollowVariableTarget(FolderServices s, StoreFolders& f) {
  if (f.ReadOnlyMode) return false;
  const IniFile admin = ReadIniFile(s.files, f.DefaultDataDir + kAdminFile);
  const std::string target = admin.ReadString("Directories", "VarTarget", "");
  if (target.empty()) return false;
  const std::string folder = IncludeTrailingBackslash(ExpandEnvVars(s.environment, target));
  if (SamePath(folder, f.VarDir) || !Exists(s.files, folder)) return false;
  f.VarDir = f.VarTarget = folder;
  WriteBack(s, f, {{"VarDir", f.VarDir}});
  return true;
}

// The order matters: DefaultDataDir locates the admin file, DataDir is the fallback for the
// folders after it, and the Target folders are compared last, once the folders in use are known to
// exist.
StoreFolders ResolveFolders(FolderServices s, const std::string& programPath) {
  StoreFolders f;
  f.ProgramDir = ExtractFilePath(programPath);
  f.DefaultDataDir = GetDefaultDataDir(s, f.ProgramDir, f.ReadOnlyMode);
  if (!f.ReadOnlyMode && !FileExists(s.files, f.DefaultDataDir + kAdminFile) && FileExists(s.files, f.ProgramDir + kAdminFile)) {
    s.files.CopyFileA(f.ProgramDir + kAdminFile, f.DefaultDataDir + "QlrConfig.ini", false);
  }
  const IniFile admin = ReadIniFile(s.files, f.DefaultDataDir + kAdminFile);
  // The fallback serves twice: for a missing key and for a folder that cannot be made or written.
  const auto folder = [&](const char* key, const std::string& fallback) {
    return CheckDirectory(s.files, ExpandEnvVars(s.environment, admin.ReadString("Directories", key, fallback)), fallback);
  };
  // CheckDirectory would create folders and write probe files, so read-only mode skips it. With
  // all folders equal, none of the moves to a Target folder below applies.
  if (f.ReadOnlyMode) {
    f.DataDir = f.VarDir = f.VarTarget = f.StatDir = f.StatTarget = f.TargetDir = f.DefaultDataDir;
  } else {
    // Each fallback is a folder settled before it. With only DataDir=E:\Q in the file, and that
    // folder writable, all six become E:\Q\, and equal pairs mean that no move is wanted.
    f.DataDir = folder("DataDir", f.DefaultDataDir);
    f.TargetDir = folder("TargetDir", f.DataDir);
    f.VarDir = folder("VarDir", f.DataDir);
    f.VarTarget = folder("VarTarget", f.VarDir);
    f.StatDir = folder("StatDir", f.DataDir);
    f.StatTarget = folder("StatTarget", f.StatDir);
  }
  // Only expanded here; ApplyBackupTarget checks that it exists before using it.
  f.BackupTarget = ExpandEnvVars(s.environment, admin.ReadString("Directories", "BackupTarget", ""));
  f.UseProgDir = admin.ReadBool("Directories", "UseProgDir", false);

  f.DataDir = IncludeTrailingBackslash(f.DataDir);
  MakeIfMissing(s.files, f.DataDir);
  if (!Exists(s.files, f.DataDir)) {
    // Read-only mode was decided above, so the second answer is thrown away.
    bool ignored = false;
    f.DataDir = GetDefaultDataDir(s, f.ProgramDir, ignored);
    WriteBack(s, f, {{"DataDir", f.DataDir}});
  }
  MakeIfMissing(s.files, f.StatDir);
  if (!Exists(s.files, f.StatDir)) {
    f.StatDir = f.DataDir;
    WriteBack(s, f, {{"StatDir", f.StatDir}});
  }
  MakeIfMissing(s.files, f.VarDir);
  if (!Exists(s.files, f.VarDir)) {
    bool ignored = false;
    f.VarDir = GetDefaultDataDir(s, f.ProgramDir, ignored);
    WriteBack(s, f, {{"VarDir", f.VarDir}});
  }
  // Copied only as a complete set into a folder that has none of the three. A lone keyfile.dat in
  // DataDir makes noneHere false and stops the copy, so files of two different sets are never
  // mixed.
  const char* dataFiles[] = {"quillora.ini", "datafile.enc", "keyfile.dat"};
  bool noneHere = true, allInProgram = true;
  for (const char* name : dataFiles) {
    noneHere = noneHere && !FileExists(s.files, f.DataDir + name);
    allInProgram = allInProgram && FileExists(s.files, f.ProgramDir + name);
  }
  if (!f.ReadOnlyMode && noneHere && allInProgram && !SamePath(f.DataDir, f.ProgramDir)) {
    for (const char* name : dataFiles) s.files.CopyFileA(f.ProgramDir + name, f.DataDir + name, false);
    s.dialogs.MyMessageDlg("Quillora has copied your button information to a new directory.\n\nOld directory: " +
                               f.ProgramDir + "\nNew directory: " + f.DataDir + "\n\nAdjust your backup strategy if required.",
                           MsgDlgType::mtInformation, mbOK);
  }
  // A target that already holds both files is simply taken over. Without them DataDir stays, and
  // the move is left to MoveToTargetFolder, which writes the files there.
  if (!SamePath(f.TargetDir, f.DataDir) && Exists(s.files, f.TargetDir) && FileExists(s.files, f.TargetDir + "quillora.ini") &&
      FileExists(s.files, f.TargetDir + "datafile.enc")) {
    f.DataDir = f.TargetDir;
    WriteBack(s, f, {{"DataDir", f.DataDir}});
  }
  if (!SamePath(f.StatTarget, f.StatDir)) {
    MakeIfMissing(s.files, f.StatTarget);
    if (Exists(s.files, f.StatTarget)) f.StatDir = f.StatTarget;
    if (!Exists(s.files, f.StatDir)) f.StatDir = f.DataDir;
  }
  // Runs after DataDir may have switched to its target, so the last fallback is the final data
  // folder.
  if (!SamePath(f.VarTarget, f.VarDir)) {
    MakeIfMissing(s.files, f.VarTarget);
    if (Exists(s.files, f.VarTarget)) f.VarDir = f.VarTarget;
    if (!Exists(s.files, f.VarDir)) f.VarDir = f.DataDir;
    WriteBack(s, f, {{"VarDir", f.VarDir}});
  }
  return f;
}

// Clears just the read-only bit: attributes 0x21 become 0x20, keeping the archive flag. One
// message covers both files, and it appears only if at least one was changed.
void CheckFileReadOnly(FolderServices s, const StoreFolders& folders) {
  bool changed = false;
  for (const char* name : {"quillora.ini", "datafile.enc"}) {
    const std::string path = folders.DataDir + name;
    const std::uint32_t attributes = s.files.GetFileAttributesA(path);
    // Invalid is tested before the bit, since the value for a missing file is not a set of
    // attributes.
    if (attributes == fileattr::Invalid || !(attributes & fileattr::ReadOnly)) continue;
    // The call stands left of the ||, so the second file is still handled when the first has
    // already set changed.
    changed = s.files.SetFileAttributesA(path, attributes & ~fileattr::ReadOnly) || changed;
  }
  if (changed) {
    s.dialogs.MyMessageDlg("Quillora data files were marked read-only, possibly due to backup and restore from a CD.\n\n"
                           "Files have been marked non read-only for Quillora to be able to access them properly.",
                           MsgDlgType::mtInformation, mbOK);
  }
}

// Both folders are switched before the save, since the save is what puts the files in the new
// place, and both are put back if it fails. SaveSettings writes nothing before the first load or
// during one, so a call then changes nothing. Files in the old folder are not deleted.
bool MoveToTargetFolder(FolderServices s, StoreFolders& folders, DataStore& store) {
  if (SamePath(folders.TargetDir, folders.DataDir)) return false;
  MakeIfMissing(s.files, folders.TargetDir);
  if (!Exists(s.files, folders.TargetDir)) return false;
  const std::string oldDataDir = folders.DataDir;
  const std::string oldBackupDir = store.StoreOptions().BackupDir;
  folders.DataDir = folders.TargetDir;
  store.StoreOptions().BackupDir = folders.TargetDir;
  // Only a save that reached the target folder makes the move lasting.
  if (!store.SaveSettings(false)) {
    folders.DataDir = oldDataDir;
    store.StoreOptions().BackupDir = oldBackupDir;
    return false;
  }
  WriteBack(s, folders, {{"DataDir", folders.DataDir}});
  return true;
}

namespace {

struct FileType {
  const char* extension;
  const char* progId;
  const char* description;
  bool openCommand;
};

constexpr FileType kFileTypes[] = {
    {".enc", "QuilloraData", "Quillora Data", false},       {".qsf", "QuilloraShare", "Quillora Share", false},
    {".var", "QuilloraVariable", "Quillora Variables", false}, {".qgf", "QuilloraGroup", "Quillora Group", true},
    {".qgl", "QuilloraList", "Quillora List", false},
};

// A missing value reads as empty text, which does not match the program's path, so
// SetFileAssociations writes it.
std::string DefaultValue(Registry& registry, const std::string& key) {
  const auto value = registry.RegQueryValueExA(RegistryRoot::CurrentUser, key, "");
  return value ? value->data : std::string();
}

bool SetDefault(Registry& registry, const std::string& key, const std::string& value) {
  return registry.RegCreateKeyExA(RegistryRoot::CurrentUser, key) &&
         registry.RegSetValueExA(RegistryRoot::CurrentUser, key, "", RegistryValue{RegistryType::String, value});
}

}  // namespace

// Writes under the current user's classes, which needs no administrator rights. A missing
// extension gets the full set of keys. An existing one keeps the type it points to, and only the
// icon and open command are corrected, as after the program moved to another folder.
bool SetFileAssociations(Registry& registry, Shell& shell, const std::string& programPath) {
  // Both parts are quoted so that paths with spaces stay single arguments: "C:\My Apps\q.exe"
  // "%1".
  const std::string command = "\"" + programPath + "\" \"%1\"";
  bool changed = false;
  for (const FileType& type : kFileTypes) {
    const std::string extensionKey = std::string("Software\\Classes\\") + type.extension;
    const std::string progKey = std::string("Software\\Classes\\") + type.progId;
    const std::string iconKey = progKey + "\\DefaultIcon";
    const std::string commandKey = progKey + "\\shell\\open\\command";
    // A failed write is skipped silently; the next start tries again.
    if (!registry.RegKeyExists(RegistryRoot::CurrentUser, extensionKey)) {
      SetDefault(registry, extensionKey, type.progId);
      SetDefault(registry, progKey, type.description);
      SetDefault(registry, iconKey, programPath);
      if (type.openCommand) SetDefault(registry, commandKey, command);
      changed = true;
      continue;
    }
    if (DefaultValue(registry, iconKey) != programPath) changed = SetDefault(registry, iconKey, programPath) || changed;
    if (type.openCommand && DefaultValue(registry, commandKey) != command) {
      changed = SetDefault(registry, commandKey, command) || changed;
    }
  }
  // Sent once after the loop, so the shell rereads its associations a single time and not at all
  // when nothing changed.
  if (changed) shell.SHChangeNotify(shellevent::AssocChanged);
  return changed;
}

// A target that does not exist, such as an unplugged drive, leaves the user's backup folder as it
// was.
void ApplyBackupTarget(FileSystem& files, const StoreFolders& folders, Options& options) {
  if (folders.BackupTarget.empty() || SamePath(options.BackupDir, folders.BackupTarget)) return;
  if (DirectoryExists(files, folders.BackupTarget)) options.BackupDir = IncludeTrailingBackslash(folders.BackupTarget);
}

// When the reading converted a value, CheckInterval is put into the text already read and the file
// is replaced, so its other keys stay. In read-only mode the converted value is used but not
// stored.
AdminConfig ReadAdminFileAtStartup(FolderServices s, const StoreFolders& folders, char decimalSeparator) {
  const std::string path = folders.DefaultDataDir + kAdminFile;
  IniFile ini = ReadIniFile(s.files, path);
  bool converted = false;
  AdminConfig config = ReadAdminFile(ini, s.environment, folders.ReadOnlyMode, converted, decimalSeparator);
  if (converted && !folders.ReadOnlyMode) {
    ini.WriteInteger("Groups", "CheckInterval", config.CheckInterval);
    ReplaceFile(s.files, path, ini.Text());
  }
  return config;
}

// Needs the final DataDir, so it belongs after ResolveFolders: a value naming the program's folder
// is turned into the data folder. An empty value leaves the user's own choice.
void ApplyAdminExchangeFolders(const AdminConfig& config, const StoreFolders& folders, Options& options) {
  const auto folder = [&](const std::string& value) {
    return SamePath(value, folders.ProgramDir) ? folders.DataDir : value;
  };
  if (!config.DefaultSaveDir.empty()) options.SaveDir = folder(config.DefaultSaveDir);
  if (!config.DefaultLoadDir.empty()) options.LoadDir = folder(config.DefaultLoadDir);
}

}  // namespace qlr
