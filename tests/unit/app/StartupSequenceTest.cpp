/*
 * Checks in which order RunStartup calls its steps and which ones it leaves out. RecordingSteps
 * turns each step into a log entry and answers the questions from a table, which a test fills
 * before the run. Afterwards At gives the place of a step in the log and Ran tells whether it is
 * there, so order and absence are tested without any real startup work. The last test covers
 * NextFreeNumberedName, which needs no steps.
 */
#include "app/lifecycle/StartupSequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace qlr {
namespace {

// Records every step in the order it ran; questions are answered from a table.
class RecordingSteps : public StartupSteps {
public:
  std::vector<std::string> log;
  // LoadSettings starts out as true because a false answer ends the run at RefuseDataFile. A
  // question that is not in the table is answered with false, so a test sets only the answers it
  // needs.
  std::map<std::string, bool> answers{{"LoadSettings", true}};

  void InstallErrorLog() override { log.push_back("InstallErrorLog"); }
  void MakeWindowTopmostHidden() override { log.push_back("MakeWindowTopmostHidden"); }
  void PrepareOtherWindows() override { log.push_back("PrepareOtherWindows"); }
  void FindUnlockItem() override { log.push_back("FindUnlockItem"); }
  void BuildSystemMenu() override { log.push_back("BuildSystemMenu"); }
  void PlaceSelectorControls() override { log.push_back("PlaceSelectorControls"); }
  void ResetRunState() override { log.push_back("ResetRunState"); }
  void CreateHintWindow() override { log.push_back("CreateHintWindow"); }
  void ResolveFoldersAndAdminFile() override { log.push_back("ResolveFoldersAndAdminFile"); }
  void ApplyAdminLockDown() override { log.push_back("ApplyAdminLockDown"); }
  // A question is logged before it is answered, so its place can be compared like that of any
  // other step; the order table does so with IsFirstRun.
  bool IsFirstRun() override { log.push_back("IsFirstRun"); return answers.count("IsFirstRun") ? answers["IsFirstRun"] : false; }
  void GreetFirstRun() override { log.push_back("GreetFirstRun"); }
  bool IsReadOnlyMode() override { log.push_back("IsReadOnlyMode"); return answers.count("IsReadOnlyMode") ? answers["IsReadOnlyMode"] : false; }
  void CheckFileReadOnly() override { log.push_back("CheckFileReadOnly"); }
  bool LoadSettings() override { log.push_back("LoadSettings"); return answers.count("LoadSettings") ? answers["LoadSettings"] : false; }
  void LoadStatistics() override { log.push_back("LoadStatistics"); }
  void LoadVariables() override { log.push_back("LoadVariables"); }
  void RefuseDataFile() override { log.push_back("RefuseDataFile"); }
  void CreateShortcutKeyWindow() override { log.push_back("CreateShortcutKeyWindow"); }
  void ApplyAdminExchangeFolders() override { log.push_back("ApplyAdminExchangeFolders"); }
  void TakePendingDataFolder() override { log.push_back("TakePendingDataFolder"); }
  void StartKeyHook() override { log.push_back("StartKeyHook"); }
  void ApplyAdvancedTrackingStyle() override { log.push_back("ApplyAdvancedTrackingStyle"); }
  void SaveExStyle() override { log.push_back("SaveExStyle"); }
  void AllowClipboardCapture() override { log.push_back("AllowClipboardCapture"); }
  void ProcessMessages() override { log.push_back("ProcessMessages"); }
  void SeedRandom() override { log.push_back("SeedRandom"); }
  void StartMainTimer() override { log.push_back("StartMainTimer"); }
  void EnsureClipboardGroup() override { log.push_back("EnsureClipboardGroup"); }
  void StartCopyTimer() override { log.push_back("StartCopyTimer"); }
  void JoinClipboardNotifications() override { log.push_back("JoinClipboardNotifications"); }
  void Display() override { log.push_back("Display"); }
  void StartForegroundHook() override { log.push_back("StartForegroundHook"); }
  void StartPictureLoader() override { log.push_back("StartPictureLoader"); }
  void UpdateGroupMenus() override { log.push_back("UpdateGroupMenus"); }
  bool ShowWindowOnStart() override { log.push_back("ShowWindowOnStart"); return answers.count("ShowWindowOnStart") ? answers["ShowWindowOnStart"] : false; }
  bool IsSessionLocked() override { log.push_back("IsSessionLocked"); return answers.count("IsSessionLocked") ? answers["IsSessionLocked"] : false; }
  void ShowAfterUnlock() override { log.push_back("ShowAfterUnlock"); }
  void ShowButtonWindow() override { log.push_back("ShowButtonWindow"); }
  void AddTrayIcon() override { log.push_back("AddTrayIcon"); }
  void SetFileAssociations() override { log.push_back("SetFileAssociations"); }
  void StartMinuteTimer() override { log.push_back("StartMinuteTimer"); }
  void WatchShareFolder() override { log.push_back("WatchShareFolder"); }
  void ResetFadeTimer() override { log.push_back("ResetFadeTimer"); }

  // Gives the place of the first entry with this name, counted from 0. For a step that did not run
  // it reports a failure and returns the log size, which is greater than any real place: a missing
  // second step would pass the "less than" comparison, and only the failure reported here reveals
  // it.
  std::size_t At(const std::string& step) const {
    const auto it = std::find(log.begin(), log.end(), step);
    // The fatal ASSERT macros work only in functions that return void, so this one records the
    // failure and goes on.
    EXPECT_NE(it, log.end()) << step << " did not run";
    return static_cast<std::size_t>(it - log.begin());
  }
  // Unlike At, this reports no failure for a missing step, so it suits tests that expect a step to
  // be absent.
  bool Ran(const std::string& step) const { return std::find(log.begin(), log.end(), step) != log.end(); }
};

// Only the listed dependencies are fixed. Steps that appear in no pair can change places without
// failing this test, except that ResetFadeTimer must stay last.
TEST(StartupSequence, StepsDependOnEachOtherInThisOrder) {
  RecordingSteps steps;
  // Without this answer ShowButtonWindow would not run, and the four pairs that name it would
  // fail. IsSessionLocked stays unanswered, so the window is shown directly and not after an
  // unlock.
  steps.answers["ShowWindowOnStart"] = true;
  EXPECT_TRUE(RunStartup(steps));
  // Each pair names a step and one that must come later, not necessarily next. Pairs link into
  // chains: LoadSettings, LoadStatistics, LoadVariables, CreateShortcutKeyWindow and StartKeyHook
  // are held in this order by four pairs.
  const std::pair<const char*, const char*> before[] = {
      {"InstallErrorLog", "ResolveFoldersAndAdminFile"},
      {"ResolveFoldersAndAdminFile", "ApplyAdminLockDown"},
      {"ApplyAdminLockDown", "IsFirstRun"},
      {"LoadSettings", "LoadStatistics"},
      {"LoadStatistics", "LoadVariables"},
      {"LoadVariables", "CreateShortcutKeyWindow"},
      {"CreateShortcutKeyWindow", "StartKeyHook"},
      {"AllowClipboardCapture", "JoinClipboardNotifications"},
      {"EnsureClipboardGroup", "JoinClipboardNotifications"},
      {"StartCopyTimer", "JoinClipboardNotifications"},
      {"StartMainTimer", "EnsureClipboardGroup"},
      {"Display", "ShowButtonWindow"},
      {"StartForegroundHook", "ShowButtonWindow"},
      {"ShowButtonWindow", "AddTrayIcon"},
      {"ShowButtonWindow", "SetFileAssociations"},
      {"SetFileAssociations", "StartMinuteTimer"},
      {"WatchShareFolder", "ResetFadeTimer"},
  };
  for (const auto& [first, second] : before) EXPECT_LT(steps.At(first), steps.At(second)) << first << " before " << second;
  // Stronger than a pair: no step at all may follow ResetFadeTimer.
  EXPECT_EQ(steps.log.back(), "ResetFadeTimer");
  // IsFirstRun and IsSessionLocked were answered with false, so the steps that depend on them must
  // be absent.
  EXPECT_FALSE(steps.Ran("GreetFirstRun"));
  EXPECT_FALSE(steps.Ran("ShowAfterUnlock"));
}

TEST(StartupSequence, RefusedDataFilePasswordEndsTheStartAtOnce) {
  RecordingSteps steps;
  steps.answers["LoadSettings"] = false;
  // With the option on, a missing ShowButtonWindow can be put down to the refusal and not to the
  // option.
  steps.answers["ShowWindowOnStart"] = true;
  EXPECT_FALSE(RunStartup(steps));
  EXPECT_EQ(steps.log.back(), "RefuseDataFile");
  // The check of the last entry already rules out steps after RefuseDataFile; this loop also
  // catches one that ran too early, before the refusal.
  for (const char* never : {"LoadStatistics", "CreateShortcutKeyWindow", "TakePendingDataFolder", "StartKeyHook",
                            "SetFileAssociations", "ShowButtonWindow", "StartMainTimer", "AddTrayIcon"}) {
    EXPECT_FALSE(steps.Ran(never)) << never;
  }
}

// Goes through all four combinations of the two answers. The lock matters only if the window is to
// be shown: with show and locked both true, ShowAfterUnlock takes the place of ShowButtonWindow;
// with show false, neither runs.
TEST(StartupSequence, ShowingDependsOnTheOptionAndTheSession) {
  struct Case {
    bool show, locked;
    bool shown, afterUnlock;
  };
  const Case cases[] = {{false, false, false, false}, {false, true, false, false}, {true, false, true, false}, {true, true, false, true}};
  for (const auto& c : cases) {
    // A new recorder for each case, since the log is never cleared and steps of an earlier case
    // would still be found.
    RecordingSteps steps;
    steps.answers["ShowWindowOnStart"] = c.show;
    steps.answers["IsSessionLocked"] = c.locked;
    RunStartup(steps);
    EXPECT_EQ(steps.Ran("ShowButtonWindow"), c.shown);
    EXPECT_EQ(steps.Ran("ShowAfterUnlock"), c.afterUnlock);
    // Whether the window shows or not, the icon comes: hidden, the window is reached through it.
    EXPECT_TRUE(steps.Ran("AddTrayIcon"));
  }
}

TEST(StartupSequence, FirstRunAndReadOnly) {
  RecordingSteps steps;
  steps.answers["IsFirstRun"] = true;
  steps.answers["IsReadOnlyMode"] = true;
  RunStartup(steps);
  EXPECT_TRUE(steps.Ran("GreetFirstRun"));
  // In read-only mode the check of the file is left out.
  EXPECT_FALSE(steps.Ran("CheckFileReadOnly"));
  // The greeting has to come before the settings are loaded, not merely somewhere in the run.
  EXPECT_LT(steps.At("GreetFirstRun"), steps.At("LoadSettings"));
}

TEST(StartupSequence, NextFreeNumberedName) {
  // The gap at 2 is deliberate: the search takes the lowest free number, so "Clipboard2" is
  // expected and not "Clipboard4".
  const std::set<std::string> taken{"Clipboard", "Clipboard1", "Clipboard3"};
  const auto exists = [&](std::string_view n) { return taken.count(std::string(n)) > 0; };
  EXPECT_EQ(NextFreeNumberedName("Clipboard", exists), "Clipboard2");
  // The number is added even when the plain name is free, so "Other" becomes "Other1".
  EXPECT_EQ(NextFreeNumberedName("Other", exists), "Other1");
}

}  // namespace
}  // namespace qlr
