#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/FormatSettings.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/SystemInfo.h"
#include "store/GroupTable.h"
#include "store/LineCipher.h"
#include "store/Options.h"
#include "store/StoreFolders.h"
#include "store/StoreHooks.h"
#include "store/UserSettingsFile.h"
#include "platform/SharedDialogs.h"
#include "store/exchange/ExportChoices.h"

namespace qlr {

class FileTransaction;

// Loads and saves the groups and the user's settings: the data file "datafile.enc" with its
// password prompt, the paths for a damaged or refused file, the old plain file, the example group
// of a first start, and the full save that every change to groups or buttons calls.
class DataStore {
public:
  struct Services {
    FileSystem& files;
    SharedDialogs& dialogs;
    Clock& clock;
    SystemInfo& system;
    StoreHooks& hooks;
  };

  DataStore(Services services, GroupTable& table, Options& options, StoreFolders& folders);

  // What a password the user does not give means. At start the load is refused: nothing is saved
  // from then on. After a restore the restored files are the caller's to put back: no new data
  // file is offered, nothing is refused for good, and the password in use stays.
  enum class PasswordRefusal { Final, PutsFilesBack };
  // Answers false only when the user refused both the password and a new data file (or, after a
  // restore, did not give the password).
  bool LoadSettings(PasswordRefusal refusal = PasswordRefusal::Final);
  // The full save. forceDataDir: the save at exit, always into the data folder. True when the
  // files were written. Nothing is written while a load runs, nor before the first one.
  bool SaveSettings(bool forceDataDir);

  // The settings window's keys after it closed, and the edit window's after a new button was
  // edited: only those keys change. Nothing in read-only mode. True when written.
  bool SaveSetupSettings();
  bool SaveEditSettings();
  // The edit window's function catalogue ([LastUsed], [MostUsed], [Expanded]), when the window is
  // destroyed; nothing in read-only mode.
  bool SaveCatalogueSettings();
  // The search window's place and menu ticks ([SearchWindow]), when it closes; nothing in
  // read-only mode.
  bool SaveSearchSettings();
  // The shortcut-key window's size and place in the settings file: read each time it shows,
  // written when the program ends (nothing in read-only mode).
  WindowPlace ShortCutWindowPlace(Size clientSize);
  bool SaveShortCutWindowPlace(const WindowPlace& place);
  // The export options dialog's place and last states, in the settings file's [Export].
  std::optional<Point> ExportDialogPlace();
  bool SaveExportDialogState(Point place, const ExportChoices& choices);

  LineCipher& Cipher() { return cipher_; }
  Options& StoreOptions() { return options_; }
  const std::string& DataFileHeader() const { return dataFileHeader_; }
  // Whether typed is the data file's password: the header deciphers under it to the marker.
  bool PasswordIsRight(std::string_view typed) const;
  // A new password: the key of every later save, and the header enciphered under it.
  void SetDataFilePassword(const std::string& password);
  bool LoadRefused() const { return loadRefused_; }
  bool DataEncrypted() const { return dataEncrypted_; }
  bool GroupUnlocked() const { return groupUnlocked_; }
  std::vector<std::string>& GroupOrder() { return groupOrder_; }

  ScreenFacts screen;
  FormatSettings locale;
  // The administrator file's part of every full save; set by whoever keeps that file.
  std::function<bool(FileTransaction&, std::string&)> stageAdminFile;

private:
  enum class LoadOutcome { Loaded, Refused, Restart };
  // What a load could not read, and which of the load folder's files to keep as they were.
  struct LoadDamage {
    bool groupsLost = false;
    bool repaired = false;
    std::vector<const char*> keep;
  };
  // A file to copy aside before the next save replaces it: the copy could not be made at load.
  struct PendingCopy {
    std::string folder;
    const char* name;
    std::string prefix;
  };

  LoadOutcome LoadOnce();
  // storedCount: the groups the settings file counts. The room made for them is no measure: it
  // stops at the group limit, which a data file may go beyond.
  LoadOutcome ReadDataFile(const std::string& folder, int storedCount, LoadDamage& damage);
  LoadOutcome CorruptFilePath(const std::string& folder);
  LoadOutcome NewFilePath(const std::string& folder);
  void FinishLoad(const std::string& folder, const LoadDamage& damage);
  // Copies aside what the load could not read whole and tells the user where the copies are.
  void ReportDamage(const std::string& folder, const LoadDamage& damage, bool renamed);
  std::string UnusedGroupName() const;
  // The example group, shown; saved by the caller on a first start.
  void CreateExampleGroup();
  bool SaveAll(bool forceDataDir);
  bool MaySave() const;
  std::uint64_t FileSize(const std::string& path);
  // prefix + name + "." + yymmdd in folder, never over an earlier copy: the copy's path, or empty
  // when it could not be made. CopyAside keeps the original, MoveAside renames it.
  std::string CopyAside(const std::string& folder, const char* name, const std::string& prefix);
  std::string MoveAside(const std::string& folder, const char* name, const std::string& prefix);
  // The sentence that tells the user where the copies are; empty without copies.
  static std::string KeptSentence(const std::vector<std::string>& copies);
  // False, with error set, while a file that must be kept aside first still cannot be copied.
  bool KeepPendingCopies(std::string& error);
  // Where the settings and data files are read from: where the writers put them.
  std::string LoadFolder();
  std::string SaveFolder(bool forceDataDir) const;
  // Every file a full save may replace, where it may lie: the start clears what a save cut
  // short left of them, and of nothing else.
  std::vector<std::string> FilesSavedInTransactions();
  std::string OwnerText();
  std::string Today();
  // name, name.1, name.2, ...: the first that does not exist.
  std::string FreeName(const std::string& path);
  void AddExampleButton(std::string name, std::string hint, std::string text, std::int32_t textColor);
  bool StageSave(FileTransaction& transaction, const std::string& folder, std::string& error);
  template <typename Writer>
  bool RewriteSettingsFile(Writer write);

  Services s_;
  GroupTable& table_;
  Options& options_;
  StoreFolders& folders_;
  LineCipher cipher_;
  std::string dataFileHeader_;
  bool loadRefused_ = false;
  PasswordRefusal refusal_ = PasswordRefusal::Final;
  // A refused or damaged data file that could not be moved aside (read-only mode, another program
  // holds it): later loads of the same start pass it by.
  bool passDataFileBy_ = false;
  bool loading_ = false;
  std::vector<PendingCopy> pendingCopies_;
  bool dataEncrypted_ = false;
  bool groupUnlocked_ = true;
  std::vector<std::string> groupOrder_;
};

}  // namespace qlr
