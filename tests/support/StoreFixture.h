#pragma once
#include <string>
#include <vector>

#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFileSystem.h"
#include "platform/fake/FakeSystemInfo.h"
#include "store/DataStore.h"
#include "support/ScriptedDialogs.h"

namespace qlr::testsupport {

// Records which of the store's calls into the rest of the program happened.
class RecordingStoreHooks : public StoreHooks {
public:
  void ClearGroupLists() override { calls.push_back("ClearGroupLists"); }
  void SetTrayIconEnabled(bool enabled) override { calls.push_back(enabled ? "TrayOn" : "TrayOff"); }
  void RestoreBackup() override { calls.push_back("RestoreBackup"); }
  void FindDataDirButtonClick() override { calls.push_back("FindDataDir"); }
  void GroupListChange() override { calls.push_back("GroupListChange"); }
  void BuildGroupListAndMenus() override { calls.push_back("BuildGroupListAndMenus"); }
  void FillWatchList() override { calls.push_back("FillWatchList"); }
  void TakeWindowPlaces(Options&) override { calls.push_back("TakeWindowPlaces"); }
  bool StageShortcutKeys(FileTransaction&, std::string&) override { return true; }
  bool StageStatistics(FileTransaction&, std::string&) override { return true; }
  bool StageVariables(FileTransaction&, std::string&) override { return true; }
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
  std::vector<std::string> calls;
};

// A machine with a data folder and one program that loads and saves through the store: build a
// second StoreFixture::Program on the same files to see what a restart reads.
struct StoreMachine {
  StoreMachine() {
    clock.SetNow(45458.5);  // 15 June 2024, noon
    files.MakeFolder("C:\\Program Files\\Quillora");
    files.MakeFolder(dataDir);
    system.userName = "tester";
  }
  FakeFileSystem files;
  FakeClock clock;
  FakeSystemInfo system;
  std::string dataDir = "C:\\Users\\tester\\AppData\\Local\\Quillora\\";
};

struct StoreProgram {
  explicit StoreProgram(StoreMachine& machine)
      : store({machine.files, dialogs, machine.clock, machine.system, hooks}, table, options, folders) {
    folders.ProgramDir = "C:\\Program Files\\Quillora\\";
    folders.DefaultDataDir = folders.DataDir = folders.VarDir = folders.StatDir = machine.dataDir;
  }
  ScriptedDialogs dialogs;
  RecordingStoreHooks hooks;
  GroupTable table;
  Options options;
  StoreFolders folders;
  DataStore store;
};

}  // namespace qlr::testsupport
