#include "store/DataStore.h"

#include <algorithm>

#include "BuildSettings.h"
#include "base/AsciiCase.h"
#include "base/FormatDateTime.h"
#include "base/IniFile.h"
#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"
#include "platform/FileTransaction.h"
#include "store/Colours.h"
#include "store/DataFileFormat.h"

namespace qlr {
namespace {

constexpr const char* kDataFile = "datafile.enc";
constexpr const char* kLegacyDataFile = "datafile.txt";
constexpr const char* kSettingsFile = "quillora.ini";
constexpr const char* kAdminFile = "qlrconfig.ini";
constexpr const char* kKeyFile = "keyfile.dat";
constexpr const char* kDelayFile = "delays.ini";
constexpr const char* kVariableFile = "quillora.var";

std::string TrimBlanksAndControls(const std::string& text) {
  std::size_t first = 0, last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  return text.substr(first, last - first);
}

}  // namespace

DataStore::DataStore(Services services, GroupTable& table, Options& options, StoreFolders& folders)
    : s_(services), table_(table), options_(options), folders_(folders) {}

std::string DataStore::Today() { return FormatDateTime("yymmdd", s_.clock.Now(), locale); }

std::string DataStore::FreeName(const std::string& path) {
  std::string candidate = path;
  for (int n = 1; s_.files.GetFileAttributesA(candidate) != fileattr::Invalid; ++n) candidate = path + "." + std::to_string(n);
  return candidate;
}

std::string DataStore::LoadFolder() {
  if (folders_.UseProgDir && !folders_.ProgramDir.empty() &&
      (FileExists(s_.files, folders_.ProgramDir + kDataFile) || FileExists(s_.files, folders_.ProgramDir + kSettingsFile))) {
    return folders_.ProgramDir;
  }
  return folders_.DataDir;
}

std::string DataStore::SaveFolder(bool forceDataDir) const {
  return (folders_.UseProgDir && !forceDataDir) ? folders_.ProgramDir : folders_.DataDir;
}

std::string DataStore::OwnerText() {
  const std::string program = folders_.ProgramDir;
  if (!program.empty() && s_.system.IsExternalDrive(program)) return std::to_string(s_.system.GetVolumeSerial(program[0]));
  return s_.system.GetWinUserName();
}

bool DataStore::LoadSettings() {
  passDataFileBy_ = false;
  for (;;) {
    switch (LoadOnce()) {
      case LoadOutcome::Loaded:
      case LoadOutcome::Unreadable: return true;
      case LoadOutcome::Refused: return false;
      case LoadOutcome::Restart: break;
    }
  }
}

DataStore::LoadOutcome DataStore::LoadOnce() {
  s_.hooks.ClearGroupLists();
  const std::string folder = LoadFolder();
  SettingsReadContext context;
  context.screen = screen;
  context.dataDir = folders_.DataDir;
  context.defaultBackup = ReadIniFile(s_.files, folders_.DefaultDataDir + kAdminFile).ReadInteger("Backup", "DefaultBackup", 2);
  context.now = s_.clock.Now();
  context.locale = locale;
  context.folderExists = [this](std::string_view path) { return DirectoryExists(s_.files, path); };
  LoadedSettings loaded = ReadUserSettings(ReadIniFile(s_.files, folder + kSettingsFile), context);
  options_ = loaded.options;
  groupOrder_ = loaded.groups.GroupOrder;
  dataEncrypted_ = loaded.groups.DataEncrypted;

  // A count the data could never fill is not believed: each group takes several lines.
  const std::string dataPath = folder + kDataFile;
  std::uint64_t dataSize = 0;
  if (FileExists(s_.files, dataPath) || FileExists(s_.files, folder + kLegacyDataFile)) {
    for (const char* name : {kDataFile, kLegacyDataFile}) {
      const FileHandle file = s_.files.CreateFileA(folder + name, FileAccess::Read, FileCreation::OpenExisting);
      if (file) {
        dataSize = std::max(dataSize, s_.files.GetFileSize(file));
        s_.files.CloseHandle(file);
      }
    }
  }
  const int groupCount = static_cast<int>(std::clamp<std::int64_t>(loaded.groups.GroupCount, 0, static_cast<std::int64_t>(dataSize / 2 + 1)));
  table_.SetGroupCount(groupCount);
  table_.CurGroup = options_.StartGroup > 0 ? options_.StartGroup : loaded.groups.CurGroup;
  if (table_.CurGroup > groupCount) table_.CurGroup = 1;

  dataFileHeader_ = DataFileHeaderFor(cipher_);
  int groupsRead = 0;
  if (!passDataFileBy_ && FileExists(s_.files, dataPath)) {
    const LoadOutcome outcome = ReadDataFile(folder, groupsRead);
    if (outcome != LoadOutcome::Loaded && outcome != LoadOutcome::Unreadable) return outcome;
  } else if (const auto legacy = ReadFileText(s_.files, folder + kLegacyDataFile)) {
    groupsRead = ReadLegacyDataFile(*legacy, table_, groupCount, dataEncrypted_).groupsRead;
  } else {
    CreateExampleGroup();
    groupsRead = table_.GroupCount();
  }
  FinishLoad(groupsRead);
  return LoadOutcome::Loaded;
}

DataStore::LoadOutcome DataStore::ReadDataFile(const std::string& folder, int& groupsRead) {
  const LineCipher::FileSession session(cipher_);
  const auto text = ReadFileText(s_.files, folder + kDataFile);
  LineReader lines(text ? std::string_view(*text) : std::string_view());
  dataFileHeader_ = std::string(lines.Next());
  if (dataFileHeader_.size() < 16) return CorruptFilePath(folder);

  while (cipher_.Decrypt(dataFileHeader_) != DataFileMarker()) {
    s_.hooks.SetTrayIconEnabled(false);
    cipher_.DataFilePassword.clear();
    std::string answer;
    if (!s_.dialogs.InputQuery("Quillora Data File Encryption", "Please Enter Password:", answer)) {
      if (s_.dialogs.MyMessageDlg("Do you want to create a new (empty) data file?", MsgDlgType::mtConfirmation,
                                  mbYes | mbNo) == mrYes) {
        return NewFilePath(folder);
      }
      loadRefused_ = true;
      return LoadOutcome::Refused;
    }
    cipher_.DataFilePassword = answer.empty() ? std::string(build::EmptyPasswordSubstitute) : answer;
  }
  s_.hooks.SetTrayIconEnabled(true);
  groupsRead = ReadDataFileGroups(lines, table_, table_.GroupCount(), cipher_, screen.desktop, screen.primary).groupsRead;
  return LoadOutcome::Loaded;
}

DataStore::LoadOutcome DataStore::CorruptFilePath(const std::string& folder) {
  // The damaged files are moved aside, never deleted: they may still be worth something.
  const std::string date = Today();
  passDataFileBy_ = folders_.ReadOnlyMode;
  for (const char* name : {kSettingsFile, kKeyFile, kDelayFile, kDataFile}) {
    const std::string path = folder + name;
    if (passDataFileBy_ || s_.files.GetFileAttributesA(path) == fileattr::Invalid) continue;
    s_.files.MoveFileExA(path, FreeName(folder + "corrupt." + name + "." + date), 0);
  }
  if (s_.dialogs.MyMessageDlg("It appears your Quillora data files have been corrupted.\nQuillora will automatically "
                              "create a new (empty) data file.\n\nDo you want to restore files from a backup if available?",
                              MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes) {
    s_.hooks.RestoreBackup();
  }
  // A file that could be neither read nor moved (held open by another program) would bring the
  // same question back for ever: go on without its groups instead.
  if (!passDataFileBy_ && FileExists(s_.files, folder + kDataFile) && !ReadFileText(s_.files, folder + kDataFile)) {
    return LoadOutcome::Unreadable;
  }
  return LoadOutcome::Restart;
}

DataStore::LoadOutcome DataStore::NewFilePath(const std::string& folder) {
  if (folders_.ReadOnlyMode) {
    // Nothing here may be written: the new data set lives in memory only.
    passDataFileBy_ = true;
    s_.hooks.SetTrayIconEnabled(true);
    cipher_.DataFilePassword = DefaultDataFilePassword();
    return LoadOutcome::Restart;
  }
  const std::string date = Today();
  const std::string backupDir = IncludeTrailingBackslash(options_.BackupDir.empty() ? folders_.DataDir : options_.BackupDir);
  const std::string varDir = folders_.VarDir.empty() ? folder : folders_.VarDir;
  const struct {
    std::string folder;
    const char* name;
  } safetyCopies[] = {{folder, kSettingsFile}, {folder, kDataFile}, {folder, kKeyFile}, {varDir, kVariableFile}};
  for (const auto& copy : safetyCopies) {
    const std::string source = copy.folder + copy.name;
    if (!FileExists(s_.files, source)) continue;
    const std::string target = std::string("password.") + copy.name + "." + date;
    if (!s_.files.CopyFileA(source, FreeName(backupDir + target), true) && copy.name != std::string(kSettingsFile)) {
      // Without a safety copy the file is moved aside instead of being deleted below.
      s_.files.MoveFileExA(source, FreeName(copy.folder + target), 0);
    }
  }
  for (const std::string& path : {folder + kKeyFile, folder + kDelayFile, folder + kDataFile, varDir + kVariableFile}) {
    s_.files.DeleteFileA(path);
  }
  IniFile settings = ReadIniFile(s_.files, folder + kSettingsFile);
  EraseDataFileSections(settings);
  ReplaceFile(s_.files, folder + kSettingsFile, settings.Text());
  s_.hooks.SetTrayIconEnabled(true);
  cipher_.DataFilePassword = DefaultDataFilePassword();
  return LoadOutcome::Restart;
}

void DataStore::AddExampleButton(std::string name, std::string hint, std::string text, std::int32_t textColor) {
  ButtonRec button = MakeNewButton(std::move(name), std::move(hint), std::move(text), s_.clock.Now());
  button.TextColor = textColor;
  button.ButtonColor = clBtnFace;
  table_.Groups[1].AddButton(std::move(button));
}

void DataStore::CreateExampleGroup() {
  table_.SetGroupCount(0);
  table_.AppendGroup(MakeNewGroup("Examples", s_.clock.Now()));
  table_.CurGroup = 1;
  groupOrder_ = {"Examples"};
  AddExampleButton("Notepad", "Run Notepad. Right click to edit.",
                   "{Run Notepad}{Delay 250}{Speed 1}Thank you for using Quillora!{Enter}", clBlack);
  AddExampleButton(build::ExampleSiteCaption, build::ExampleSiteHint, std::string("{Run ") + build::ExampleSiteUrl + "}", clRed);
  AddExampleButton("How to use", "YouTube how-to videos", std::string("{Run ") + build::ExamplePlaylistUrl + "}", clBlue);
  s_.hooks.GroupListChange();
  SaveSettings(false);
}

void DataStore::FinishLoad(int groupsRead) {
  table_.ReindexNames();
  if (groupsRead != table_.GroupCount()) {
    s_.dialogs.MyMessageDlg("There was a problem loading your data files. One or more groups may be lost.",
                            MsgDlgType::mtError, mbOK);
    table_.SetGroupCount(groupsRead);
    table_.CurGroup = 1;
  }
  if (table_.GroupCount() == 0) {
    // Nothing survived: start again from the example group rather than from no group at all.
    CreateExampleGroup();
  }
  // The order is kept as key names of the settings file, which cannot hold every group name (an
  // equals sign ends the key): a list that names no group is rebuilt like one of the wrong length.
  const bool orderNamesEveryGroup =
      static_cast<int>(groupOrder_.size()) == table_.GroupCount() &&
      std::all_of(groupOrder_.begin(), groupOrder_.end(), [this](const std::string& name) { return table_.FindGroup(name) != 0; });
  if (!orderNamesEveryGroup) {
    groupOrder_.clear();
    for (int g = 1; g <= table_.GroupCount(); ++g) {
      table_.RenameGroup(g, TrimBlanksAndControls(table_.Groups[g].Name));
      groupOrder_.push_back(table_.Groups[g].Name);
    }
    std::stable_sort(groupOrder_.begin(), groupOrder_.end(),
                     [](const std::string& a, const std::string& b) { return AsciiUpperCase(a) < AsciiUpperCase(b); });
  }
  if (table_.CurGroup < 1 || table_.CurGroup > table_.GroupCount()) table_.CurGroup = 1;
  s_.hooks.BuildGroupListAndMenus();
  s_.hooks.FillWatchList();
  groupUnlocked_ = table_.Groups[table_.CurGroup].Password.empty();
  dataEncrypted_ = true;
}

bool DataStore::StageSave(FileTransaction& transaction, const std::string& folder, std::string& error) {
  const auto data = WriteDataFile(table_, cipher_, OwnerText());
  if (!data) {
    error = "Unable to save Data Files.\n\nThe data file password cannot be used for encryption: it must have 1 to 255 characters.";
    return false;
  }
  if (!transaction.Stage(folder + kDataFile, *data)) return error = transaction.Error(), false;
  IniFile settings = ReadIniFile(s_.files, folder + kSettingsFile);
  WriteFullSettings(settings, options_, GroupSettings{table_.GroupCount(), table_.CurGroup, groupOrder_, true}, locale);
  if (!transaction.Stage(folder + kSettingsFile, settings.Text())) return error = transaction.Error(), false;
  if (stageAdminFile && !stageAdminFile(transaction, error)) return false;
  return s_.hooks.StageShortcutKeys(transaction, error) && s_.hooks.StageStatistics(transaction, error) &&
         s_.hooks.StageVariables(transaction, error);
}

bool DataStore::SaveSettings(bool forceDataDir) {
  if (loadRefused_ || folders_.ReadOnlyMode) return false;
  bool saved = false;
  const std::string folder = SaveFolder(forceDataDir);
  if (!DirectoryExists(s_.files, folder)) {
    const ModalResult answer = s_.dialogs.MyMessageDlg(
        "Unable to save Data Files.\n\nThe Data File Directory is no longer available.\n\n" + folders_.DataDir +
            "\n\nDo you want to select a new Data File Directory?\n\nClick No to try to save the Data Files again later.",
        MsgDlgType::mtWarning, mbYes | mbNo);
    if (answer == mrYes) {
      folders_.DataDir = ExtractFileDrive(folders_.ProgramDir) + "\\";
      s_.hooks.FindDataDirButtonClick();
    }
  } else {
    FileTransaction transaction(s_.files);
    std::string error;
    saved = StageSave(transaction, folder, error) && transaction.Commit();
    if (!saved) {
      if (error.empty()) error = transaction.Error();
      s_.dialogs.MyMessageDlg(error, MsgDlgType::mtError, mbOK);
    }
  }
  if (!forceDataDir) s_.hooks.FillWatchList();
  return saved;
}

template <typename Writer>
bool DataStore::RewriteSettingsFile(Writer write) {
  if (folders_.ReadOnlyMode) return false;
  const std::string path = SaveFolder(false) + kSettingsFile;
  IniFile settings = ReadIniFile(s_.files, path);
  write(settings);
  return ReplaceFile(s_.files, path, settings.Text());
}

bool DataStore::SaveSetupSettings() {
  return RewriteSettingsFile([this](IniFile& settings) {
    WriteSetupSettings(settings, options_, GroupSettings{table_.GroupCount(), table_.CurGroup, groupOrder_, true}, locale);
  });
}

bool DataStore::SaveEditSettings() {
  return RewriteSettingsFile([this](IniFile& settings) { WriteEditSettings(settings, options_); });
}

}  // namespace qlr
