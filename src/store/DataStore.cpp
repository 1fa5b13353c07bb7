#include "store/DataStore.h"

#include <algorithm>

#include "BuildSettings.h"
#include "base/AsciiCase.h"
#include "base/FormatDateTime.h"
#include "base/IniFile.h"
#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"
#include "platform/FileReadStream.h"
#include "platform/FileTransaction.h"
#include "store/Colours.h"
#include "store/DataFileFormat.h"
#include "store/exchange/ExportDialogSettings.h"

namespace qlr {
namespace {

constexpr const char* kDataFile = "datafile.enc";
constexpr const char* kLegacyDataFile = "datafile.txt";
constexpr const char* kSettingsFile = "quillora.ini";
constexpr const char* kAdminFile = "qlrconfig.ini";
constexpr const char* kKeyFile = "keyfile.dat";
constexpr const char* kDelayFile = "delays.ini";
constexpr const char* kVariableFile = "quillora.var";
constexpr const char* kExcludeKeyFile = "ExKeyFile.dat";
constexpr const char* kStatisticsFile = "StatFile.dat";

std::string TrimBlanksAndControls(const std::string& text) {
  std::size_t first = 0, last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  return text.substr(first, last - first);
}

}  // namespace

DataStore::DataStore(Services services, GroupTable& table, Options& options, StoreFolders& folders)
    : s_(services), table_(table), options_(options), folders_(folders) {}

std::vector<std::string> DataStore::FilesSavedInTransactions() {
  std::vector<std::string> paths;
  const auto add = [&](const std::string& folder, std::initializer_list<const char*> names) {
    if (folder.empty()) return;
    for (const char* name : names) {
      const std::string path = folder + name;
      if (std::none_of(paths.begin(), paths.end(), [&](const std::string& p) { return SameTextAscii(p, path); })) {
        paths.push_back(path);
      }
    }
  };
  for (const std::string& folder : {LoadFolder(), folders_.DataDir, SaveFolder(false)}) {
    add(folder, {kDataFile, kSettingsFile, kKeyFile, kExcludeKeyFile, kStatisticsFile});
  }
  add(folders_.DefaultDataDir, {kAdminFile});
  add(folders_.VarDir, {kVariableFile});
  return paths;
}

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

bool DataStore::LoadSettings(PasswordRefusal refusal) {
  // Nothing is saved until this load has finished: an exit or a session end that arrives while a
  // start-up message is open must not write a partial or example data set over the files.
  loading_ = true;
  passDataFileBy_ = false;
  refusal_ = refusal;
  const std::string passwordInUse = cipher_.DataFilePassword;
  if (!folders_.ReadOnlyMode) RecoverInterruptedSaves(s_.files, FilesSavedInTransactions());
  for (;;) {
    switch (LoadOnce()) {
      case LoadOutcome::Loaded: loading_ = false; return true;
      case LoadOutcome::Refused:
        loading_ = false;
        if (refusal == PasswordRefusal::PutsFilesBack) {
          // The files the caller puts back are read under the password they had.
          cipher_.DataFilePassword = passwordInUse;
          s_.hooks.SetTrayIconEnabled(true);
        }
        return false;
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
  const IniFile settingsFile = ReadIniFile(s_.files, folder + kSettingsFile);
  LoadedSettings loaded = ReadUserSettings(settingsFile, context);
  options_ = loaded.options;
  groupOrder_ = loaded.groups.GroupOrder;
  dataEncrypted_ = loaded.groups.DataEncrypted;
  const int storedCount = std::max(loaded.groups.GroupCount, 0);

  // Room for the groups the settings file names, no more than the data file could hold and the
  // group limit allows: the readers add any further group the file really has.
  const std::string dataPath = folder + kDataFile;
  const std::string legacyPath = folder + kLegacyDataFile;
  const bool dataFileThere = !passDataFileBy_ && FileExists(s_.files, dataPath);
  const std::uint64_t dataSize = FileSize(dataFileThere ? dataPath : legacyPath);
  const std::size_t room = std::min({static_cast<std::size_t>(storedCount), MostGroupsIn(dataSize),
                                     static_cast<std::size_t>(std::max(table_.MaxGroups, 1))});
  table_.SetGroupCount(static_cast<std::int32_t>(room));
  table_.CurGroup = options_.StartGroup > 0 ? options_.StartGroup : loaded.groups.CurGroup;

  dataFileHeader_ = DataFileHeaderFor(cipher_);
  LoadDamage damage;
  if (dataFileThere) {
    const LoadOutcome outcome = ReadDataFile(folder, storedCount, damage);
    if (outcome != LoadOutcome::Loaded) return outcome;
  } else if (const auto legacy = ReadFileText(s_.files, legacyPath)) {
    const DataFileReadResult read = ReadLegacyDataFile(*legacy, table_, storedCount, dataEncrypted_);
    damage.groupsLost = read.endedEarly;
  } else {
    CreateExampleGroup();
    // A first start saves its example group at once; a data file that is still there (read
    // around) or that went missing while the settings name groups is never replaced by it.
    const bool firstStart = !passDataFileBy_ && settingsFile.ReadInteger("Groups", "NumGroups", 0) <= 0;
    if (firstStart) {
      SaveAll(false);
    } else if (!passDataFileBy_) {
      damage.groupsLost = true;
    }
  }
  if (!dataFileThere && !passDataFileBy_ && damage.groupsLost) damage.keep = {kSettingsFile};
  FinishLoad(folder, damage);
  return LoadOutcome::Loaded;
}

std::uint64_t DataStore::FileSize(const std::string& path) { return FileSizeOf(s_.files, path); }

DataStore::LoadOutcome DataStore::ReadDataFile(const std::string& folder, int storedCount, LoadDamage& damage) {
  const LineCipher::FileSession session(cipher_);
  // Read a piece at a time: a large file is never held whole beside the groups made of it.
  FileReadStream file(s_.files, folder + kDataFile);
  LineReader lines(file.Size(), [&file](char* into, std::size_t most) { return file.Read(into, most); });
  dataFileHeader_ = std::string(lines.Next());
  if (dataFileHeader_.size() < 16) {
    file.Close();  // it is moved aside next
    return CorruptFilePath(folder);
  }

  while (cipher_.Decrypt(dataFileHeader_) != DataFileMarker()) {
    s_.hooks.SetTrayIconEnabled(false);
    cipher_.DataFilePassword.clear();
    std::string answer;
    if (!s_.dialogs.InputQuery("Quillora Data File Encryption", "Please Enter Password:", answer)) {
      file.Close();  // a new data file may take its place
      if (refusal_ == PasswordRefusal::PutsFilesBack) return LoadOutcome::Refused;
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
  const DataFileReadResult read = ReadDataFileGroups(lines, table_, cipher_, screen.desktop, screen.primary);
  // A file whose last line has no line break was cut short: its last field may be cut too. One
  // that could not be read to its end may have lost groups after the place it failed.
  const bool cutShort = lines.LastLineUnended();
  damage.groupsLost = read.endedEarly || read.groupsRead < storedCount || file.Failed();
  damage.repaired = read.repaired || read.groupsRead > storedCount || cutShort;
  if (damage.groupsLost || damage.repaired) damage.keep = {kDataFile, kSettingsFile};
  return LoadOutcome::Loaded;
}

std::string DataStore::CopyAside(const std::string& folder, const char* name, const std::string& prefix) {
  const std::string copy = FreeName(folder + prefix + name + "." + Today());
  return s_.files.CopyFileA(folder + name, copy, true) ? copy : std::string();
}

std::string DataStore::MoveAside(const std::string& folder, const char* name, const std::string& prefix) {
  const std::string moved = FreeName(folder + prefix + name + "." + Today());
  return s_.files.MoveFileExA(folder + name, moved, 0) ? moved : std::string();
}

std::string DataStore::KeptSentence(const std::vector<std::string>& copies) {
  if (copies.empty()) return {};
  std::string sentence = "\n\nThe files as they were are kept as \"" + copies[0] + "\"";
  for (std::size_t i = 1; i < copies.size(); ++i) sentence += (i + 1 == copies.size() ? " and \"" : ", \"") + copies[i] + "\"";
  return sentence + ".";
}

bool DataStore::KeepPendingCopies(std::string& error) {
  std::vector<std::string> kept;
  while (!pendingCopies_.empty()) {
    const PendingCopy& pending = pendingCopies_.front();
    if (FileExists(s_.files, pending.folder + pending.name)) {
      const std::string copy = CopyAside(pending.folder, pending.name, pending.prefix);
      if (copy.empty()) {
        error = "Unable to save Data Files.\n\nA copy of \"" + pending.folder + pending.name +
                "\" must be kept before it is replaced, and it cannot be read now. Close any program that uses it and "
                "try again.";
        return false;
      }
      kept.push_back(copy);
    }
    pendingCopies_.erase(pendingCopies_.begin());
  }
  if (!kept.empty()) {
    s_.dialogs.MyMessageDlg("Your data files are saved now." + KeptSentence(kept), MsgDlgType::mtInformation, mbOK);
  }
  return true;
}

DataStore::LoadOutcome DataStore::CorruptFilePath(const std::string& folder) {
  // The damaged files are moved aside, never deleted: they may still be worth something.
  std::vector<std::string> kept;
  if (!folders_.ReadOnlyMode) {
    for (const char* name : {kSettingsFile, kKeyFile, kDelayFile, kDataFile}) {
      if (s_.files.GetFileAttributesA(folder + name) == fileattr::Invalid) continue;
      std::string moved = MoveAside(folder, name, "corrupt.");
      // A file that another program holds open may still be copied; else it is copied before the
      // first save that would replace it.
      if (moved.empty()) moved = CopyAside(folder, name, "corrupt.");
      if (moved.empty()) pendingCopies_.push_back({folder, name, "corrupt."});
      if (!moved.empty()) kept.push_back(moved);
    }
  }
  // A data file that is still there is read around from now on: asking again would only bring
  // the same question back for ever.
  passDataFileBy_ = FileExists(s_.files, folder + kDataFile);
  if (s_.dialogs.MyMessageDlg("It appears your Quillora data files have been corrupted.\nQuillora will automatically "
                              "create a new (empty) data file." + KeptSentence(kept) +
                                  "\n\nDo you want to restore files from a backup if available?",
                              MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes) {
    s_.hooks.RestoreBackup();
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
  const std::string backupDir = IncludeTrailingBackslash(options_.BackupDir.empty() ? folders_.DataDir : options_.BackupDir);
  const std::string varDir = folders_.VarDir.empty() ? folder : folders_.VarDir;
  const struct {
    std::string folder;
    const char* name;
  } files[] = {{folder, kSettingsFile}, {folder, kDataFile}, {folder, kKeyFile}, {varDir, kVariableFile}};
  // A file is deleted only once its safety copy exists; one that could be neither copied nor
  // moved stays where it is, and a data file left so is read around.
  std::vector<std::string> kept;
  bool settingsKept = true;
  for (const auto& file : files) {
    const std::string source = file.folder + file.name;
    if (!FileExists(s_.files, source)) continue;
    const std::string prefix = "password.";
    const std::string copy = FreeName(backupDir + prefix + file.name + "." + Today());
    if (s_.files.CopyFileA(source, copy, true)) {
      kept.push_back(copy);
      if (file.name != std::string(kSettingsFile)) s_.files.DeleteFileA(source);
      continue;
    }
    if (file.name == std::string(kSettingsFile)) {
      settingsKept = false;
      continue;
    }
    const std::string moved = MoveAside(file.folder, file.name, prefix);
    if (!moved.empty()) {
      kept.push_back(moved);
    } else if (file.name == std::string(kDataFile)) {
      passDataFileBy_ = true;
      pendingCopies_.push_back({folder, kDataFile, prefix});
    }
  }
  s_.files.DeleteFileA(folder + kDelayFile);
  if (settingsKept) {
    IniFile settings = ReadIniFile(s_.files, folder + kSettingsFile);
    EraseDataFileSections(settings);
    ReplaceFile(s_.files, folder + kSettingsFile, settings.Text());
  }
  if (!kept.empty()) {
    s_.dialogs.MyMessageDlg("A new (empty) data file will be created." + KeptSentence(kept), MsgDlgType::mtInformation, mbOK);
  }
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
}

void DataStore::FinishLoad(const std::string& folder, const LoadDamage& damage) {
  table_.ReindexNames();
  bool renamed = false;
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
    // Trimmed in place and indexed once: renamed one by one, groups that share a name would have
    // the whole table indexed again for every group.
    for (int g = 1; g <= table_.GroupCount(); ++g) table_.Groups[g].Name = TrimBlanksAndControls(table_.Groups[g].Name);
    table_.ReindexNames();
  }
  // A group without a name (it did not decipher, or was only blanks) would end the group section
  // of the next load: it gets a name the user can see instead.
  for (int g = 1; g <= table_.GroupCount(); ++g) {
    if (!TrimBlanksAndControls(table_.Groups[g].Name).empty()) continue;
    table_.RenameGroup(g, UnusedGroupName());
    renamed = true;
  }
  if (!orderNamesEveryGroup || renamed) {
    groupOrder_.clear();
    for (int g = 1; g <= table_.GroupCount(); ++g) groupOrder_.push_back(table_.Groups[g].Name);
    std::stable_sort(groupOrder_.begin(), groupOrder_.end(),
                     [](const std::string& a, const std::string& b) { return AsciiUpperCase(a) < AsciiUpperCase(b); });
  }
  ReportDamage(folder, damage, renamed);
  if (table_.CurGroup < 1 || table_.CurGroup > table_.GroupCount()) table_.CurGroup = 1;
  s_.hooks.BuildGroupListAndMenus();
  s_.hooks.FillWatchList();
  groupUnlocked_ = table_.Groups[table_.CurGroup].Password.empty();
  dataEncrypted_ = true;
}

std::string DataStore::UnusedGroupName() const {
  for (int n = 1;; ++n) {
    std::string name = "Group " + std::to_string(n);
    if (table_.FindGroup(name) == 0) return name;
  }
}

void DataStore::ReportDamage(const std::string& folder, const LoadDamage& damage, bool renamed) {
  if (!damage.groupsLost && !damage.repaired && !renamed) return;
  // The files as they were are copied aside before anything can be written over them.
  std::vector<std::string> kept;
  std::vector<const char*> keep = damage.keep;
  if (keep.empty() && renamed) keep = {kDataFile, kSettingsFile};
  if (!folders_.ReadOnlyMode) {
    for (const char* name : keep) {
      if (!FileExists(s_.files, folder + name)) continue;
      const std::string copy = CopyAside(folder, name, "damaged.");
      if (copy.empty()) {
        pendingCopies_.push_back({folder, name, "damaged."});
      } else {
        kept.push_back(copy);
      }
    }
  }
  if (damage.groupsLost) {
    table_.CurGroup = 1;
    s_.dialogs.MyMessageDlg("There was a problem loading your data files. One or more groups may be lost." + KeptSentence(kept),
                            MsgDlgType::mtError, mbOK);
  } else {
    s_.dialogs.MyMessageDlg("Part of your data files could not be read; what could not be read was left empty or renamed." +
                                KeptSentence(kept),
                            MsgDlgType::mtWarning, mbOK);
  }
}

bool DataStore::StageSave(FileTransaction& transaction, const std::string& folder, std::string& error) {
  // One key set-up for the check and the whole file.
  const LineCipher::FileSession session(cipher_);
  if (DataFileHeaderFor(cipher_).empty()) {
    error = "Unable to save Data Files.\n\nThe data file password cannot be used for encryption: it must have 1 to 255 characters.";
    return false;
  }
  const std::string owner = OwnerText();
  const auto writeData = [&](const FileTransaction::PieceWriter& write) { return WriteDataFile(table_, cipher_, owner, write); };
  if (!transaction.Stage(folder + kDataFile, writeData)) return error = transaction.Error(), false;
  // The settings file follows the program-folder option even at exit, when the data file goes into
  // the data folder: the loader then finds both where it looks.
  const std::string settingsPath = SaveFolder(false) + kSettingsFile;
  IniFile settings = ReadIniFile(s_.files, settingsPath);
  s_.hooks.TakeWindowPlaces(options_);
  WriteFullSettings(settings, options_, GroupSettings{table_.GroupCount(), table_.CurGroup, groupOrder_, true}, locale);
  if (!transaction.Stage(settingsPath, settings.Text())) return error = transaction.Error(), false;
  if (stageAdminFile && !stageAdminFile(transaction, error)) return false;
  return s_.hooks.StageShortcutKeys(transaction, error) && s_.hooks.StageStatistics(transaction, error) &&
         s_.hooks.StageVariables(transaction, error);
}

bool DataStore::PasswordIsRight(std::string_view typed) const {
  const std::string key = typed.empty() ? std::string(build::EmptyPasswordSubstitute) : std::string(typed);
  return DecryptWithKey(dataFileHeader_, key).find(DataFileMarker()) != std::string::npos;
}

void DataStore::SetDataFilePassword(const std::string& password) {
  cipher_.DataFilePassword = password;
  dataFileHeader_ = DataFileHeaderFor(cipher_);
}

bool DataStore::SaveSettings(bool forceDataDir) {
  if (!MaySave()) return false;
  return SaveAll(forceDataDir);
}

bool DataStore::MaySave() const {
  // Before the first load the table is empty: there is nothing of the user's to write yet.
  return !loading_ && table_.GroupCount() > 0;
}

bool DataStore::SaveAll(bool forceDataDir) {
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
    saved = KeepPendingCopies(error) && StageSave(transaction, folder, error) && transaction.Commit();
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
  std::string error;
  if (folders_.ReadOnlyMode || loading_ || !KeepPendingCopies(error)) return false;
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

bool DataStore::SaveCatalogueSettings() {
  return RewriteSettingsFile([this](IniFile& settings) { WriteCatalogueSettings(settings, options_); });
}

bool DataStore::SaveSearchSettings() {
  return RewriteSettingsFile([this](IniFile& settings) { WriteSearchSettings(settings, options_); });
}

WindowPlace DataStore::ShortCutWindowPlace(Size clientSize) {
  return ReadShortCutWindowPlace(ReadIniFile(s_.files, SaveFolder(false) + kSettingsFile), screen, clientSize);
}

std::optional<Point> DataStore::ExportDialogPlace() {
  return ReadExportDialogPlace(ReadIniFile(s_.files, SaveFolder(false) + kSettingsFile));
}

bool DataStore::SaveExportDialogState(Point place, const ExportChoices& choices) {
  return RewriteSettingsFile([&](IniFile& settings) { WriteExportDialogState(settings, place, choices); });
}

bool DataStore::SaveShortCutWindowPlace(const WindowPlace& place) {
  return RewriteSettingsFile([&place](IniFile& settings) { WriteShortCutWindowPlace(settings, place); });
}

}  // namespace qlr
