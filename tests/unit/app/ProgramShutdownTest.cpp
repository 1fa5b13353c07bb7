// The order of what the program does when it ends: by the user's exit, or with the Windows session.
#include "app/lifecycle/ProgramShutdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qlr {
namespace {

// Writes down each call in order, so a test can compare a whole shutdown with one list. The two
// ways of saving get different entries.
class RecordingShutdownHost : public ShutdownHost {
public:
  std::vector<std::string> log;
  bool backupOnExit = false;

  void CloseCompanion() override { log.push_back("CloseCompanion"); }
  void CloseEditWindow() override { log.push_back("CloseEditWindow"); }
  void SaveSettings(bool forceDataDir) override { log.push_back(forceDataDir ? "SaveIntoDataDir" : "Save"); }
  bool BackupOnExitChosen() override { return backupOnExit; }
  void MakeExitBackup() override { log.push_back("Backup"); }
  void HaltTyping() override { log.push_back("HaltTyping"); }
  // Closing the main form runs its close query, as the real one does.
  void EndProgram() override {
    log.push_back("EndProgram");
    if (shutdown) shutdown->CloseQuery();
  }
  // The host has to exist before the ProgramShutdown that refers to it, so this link back is set
  // afterwards. While it is null, EndProgram is recorded without a close query.
  ProgramShutdown* shutdown = nullptr;
};

// On an exit the close query does the work, and the backup comes after saving so that it can hold
// the new settings. At a session end the work is done in EndSession, which then ends the program;
// the close query this triggers must add nothing, so the list stops at "EndProgram".
TEST(ProgramShutdown, AnExitSavesIntoTheDataFolderAndTheSessionsEndSavesWithoutCompanionOrBackup) {
  struct Case {
    const char* name;
    bool sessionEnds;
    bool backupOnExit;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"exit", false, false, {"CloseCompanion", "CloseEditWindow", "SaveIntoDataDir"}},
      {"exit with the exit backup", false, true, {"CloseCompanion", "CloseEditWindow", "SaveIntoDataDir", "Backup"}},
      {"session end", true, false, {"HaltTyping", "CloseEditWindow", "Save", "EndProgram"}},
      {"session end with the exit backup", true, true, {"HaltTyping", "CloseEditWindow", "Save", "EndProgram"}},
  };
  for (const Case& c : cases) {
    RecordingShutdownHost host;
    ProgramShutdown shutdown(host);
    host.shutdown = &shutdown;
    host.backupOnExit = c.backupOnExit;
    if (c.sessionEnds) {
      EXPECT_TRUE(shutdown.QueryEndSession()) << c.name << ": the session may always end";
      EXPECT_TRUE(host.log.empty()) << c.name << ": the question alone writes nothing";
      shutdown.EndSession(true);
    } else {
      host.EndProgram();
      // Drops the "EndProgram" entry, which comes from the test's own call, and leaves what the
      // close query did.
      host.log.erase(host.log.begin());
    }
    EXPECT_EQ(host.log, c.expected) << c.name;
  }
}

// Windows asks first and then reports whether the session really ends; false means it goes on. The
// earlier question must then leave no trace, or the next exit would skip its own saving.
TEST(ProgramShutdown, ASessionEndThatWasCalledOffLeavesTheNextExitSavingAsUsual) {
  RecordingShutdownHost host;
  ProgramShutdown shutdown(host);
  shutdown.QueryEndSession();
  shutdown.EndSession(false);
  EXPECT_FALSE(shutdown.SessionEnding());
  shutdown.CloseQuery();
  EXPECT_EQ(host.log, (std::vector<std::string>{"CloseCompanion", "CloseEditWindow", "SaveIntoDataDir"}));
}

}  // namespace
}  // namespace qlr
