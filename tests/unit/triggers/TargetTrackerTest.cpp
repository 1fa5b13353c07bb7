/*
 * Moves windows of a fake desktop to the front and checks which one TargetTracker takes as its
 * target and what it asks of its host. Front sets the foreground window and runs one Tick with the
 * current watch list, while NoteForeground plays the system's notification, which matters when
 * advanced tracking is on. The recording host answers the tracker's questions from plain fields
 * and logs the group selections, offers, presses and closings that follow.
 */
#include "triggers/TargetTracker.h"

#include <gtest/gtest.h>

#include <map>

#include "base/AsciiCase.h"
#include "platform/fake/FakeDesktop.h"

namespace qlr {
namespace {

class RecordingHost : public TrackerHost {
public:
  bool advanced = false;
  bool paused = false;
  // Keyed by the program's file name in upper case, such as "MAIL.EXE". The lookup is exact, so a
  // lower-case key would never be found.
  std::map<std::string, std::vector<int>> appGroups;
  std::map<int, bool> hideFlags;
  std::vector<std::string> log;

  bool AdvancedTracking() override { return advanced; }
  bool MonitoringPaused() override { return paused; }
  std::vector<int> GroupsMonitoringApplication(std::string_view app) override {
    const auto it = appGroups.find(std::string(app));
    return it == appGroups.end() ? std::vector<int>{} : it->second;
  }
  void ForegroundLeftTarget() override {}
  void TrackedWindowMoved() override {}
  void TargetChanged() override {}
  bool SelectMonitoredGroup(int group, WindowHandle) override {
    log.push_back("select " + std::to_string(group));
    // The answer tells the tracker whether to close the button window once this target is left. A
    // group without an entry gets false.
    return hideFlags[group];
  }
  void CloseButtonWindow() override { log.push_back("close"); }
  void OfferWatch(const WatchRec& e, bool automatic, WindowHandle) override {
    log.push_back("offer " + std::to_string(e.WatchGroup) + "," + std::to_string(e.WatchButton) + (automatic ? " auto" : ""));
  }
  void PressButton(int group, int button) override {
    log.push_back("press " + std::to_string(group) + "," + std::to_string(button));
  }
  void HideWatchOffer() override {}
};

class TargetTrackerTest : public ::testing::Test {
protected:
  TargetTrackerTest() {
    editor = desktop.AddWindow("Untitled - Editor", "EditorWnd", "editor.exe").handle;
    mail = desktop.AddWindow("Inbox - Mail", "MailWnd", "mail.exe").handle;
    taskbar = desktop.AddWindow("", "Shell_TrayWnd", "explorer.exe").handle;
    FakeWindow& minimised = desktop.AddWindow("Minimised", "Other", "other.exe");
    minimised.iconic = true;
    iconic = minimised.handle;
    FakeWindow& self = desktop.AddWindow("Quillora", "TMainForm", "quillora.exe");
    // The thread id is what marks this window as the program's own.
    self.threadId = FakeDesktop::OwnThreadId;
    own = self.handle;
  }
  void Front(WindowHandle window) {
    // A handle of 0 leaves the foreground as it is and just runs a Tick.
    if (window) desktop.SetForegroundWindow(window);
    tracker.Tick(watches);
  }

  FakeDesktop desktop;
  WindowHandle editor = 0, mail = 0, taskbar = 0, iconic = 0, own = 0;
  RecordingHost host;
  std::vector<WatchRec> watches{WatchRec{}};
  void Watch(const char* stored, int g, int b) { watches.push_back(DecodeWindowWatch(stored, g, b)); SortWatchList(watches); }
  // Button 0 makes the entry select a group instead of offering a button. The title is stored in
  // upper case, and the list is sorted again after the addition, as in Watch.
  void MonitorTitle(const char* title, int g) { watches.push_back({AsciiUpperCase(title), g, 0, 0}); SortWatchList(watches); }
  TargetTracker tracker{desktop, host};
};

TEST_F(TargetTrackerTest, TaskbarMinimisedOwnAndDesktopWindowsAreIgnored) {
  host.advanced = true;
  tracker.NoteForeground(editor);
  Front(editor);
  EXPECT_EQ(tracker.TargetWindow(), editor);
  for (WindowHandle ignored : {taskbar, iconic, own, FakeDesktop::DesktopWindow}) {
    // Each window is reported both ways, by notification and by Tick, and neither may move the
    // current or the previous target away from the editor.
    tracker.NoteForeground(ignored);
    if (ignored == FakeDesktop::DesktopWindow) {
      desktop.MoveForegroundToDesktopWindow();
      tracker.Tick(watches);
    } else {
      Front(ignored);
    }
    EXPECT_EQ(tracker.TargetWindow(), editor) << ignored;
    EXPECT_EQ(tracker.PrevTargetWindow(), editor) << ignored;
  }
  EXPECT_TRUE(host.log.empty());
}

TEST_F(TargetTrackerTest, AutomaticWatchPressesOncePerTitleExamination) {
  Watch("mail\xFB\xFD", 2, 3);
  Front(mail);
  Front(mail);  // same title: not examined again
  // One examination logs two entries, the offer and the press. That is why the size below grows
  // from 2 to 4 and then to 6.
  EXPECT_EQ(host.log, (std::vector<std::string>{"offer 2,3 auto", "press 2,3"}));

  Front(own);  // our own window in between empties the remembered title
  Front(mail);
  EXPECT_EQ(host.log.size(), 4u);

  desktop.Find(mail)->title = "Outbox - Mail";  // a title change inside the same window
  Front(mail);
  EXPECT_EQ(host.log.size(), 6u);
}

TEST_F(TargetTrackerTest, OfferedWatchIsNotPressed) {
  Watch("inbox\xFA", 1, 1);
  Front(mail);
  EXPECT_EQ(host.log, (std::vector<std::string>{"offer 1,1"}));
}

TEST_F(TargetTrackerTest, TitleMonitoringComesBeforeApplicationMonitoring) {
  MonitorTitle("inbox", 4);
  // Mail matches by title and by application, yet only the title's group 4 is selected. The editor
  // matches no title and falls through to its application's groups.
  host.appGroups["MAIL.EXE"] = {2, 5};
  host.appGroups["EDITOR.EXE"] = {2, 5};
  Front(mail);
  EXPECT_EQ(host.log, (std::vector<std::string>{"select 4"}));
  host.log.clear();
  Front(editor);  // both groups of the application are selected; the last one stays
  EXPECT_EQ(host.log, (std::vector<std::string>{"select 2", "select 5"}));
}

TEST_F(TargetTrackerTest, LeavingAHidingGroupClosesTheWindow) {
  MonitorTitle("inbox", 4);
  // Makes selecting group 4 ask for closing on leave. The editor has no monitored group of its
  // own, so moving to it triggers the close.
  host.hideFlags[4] = true;
  Front(mail);
  Front(editor);
  EXPECT_EQ(host.log, (std::vector<std::string>{"select 4", "close"}));
  EXPECT_TRUE(tracker.HideWhenLeft());
}

TEST_F(TargetTrackerTest, OpenEditorPausesMonitoringButNotTracking) {
  Watch("mail\xFD", 2, 3);
  // The watch would match Mail, so the empty log comes from the pause, while the target is still
  // followed.
  host.paused = true;
  Front(mail);
  EXPECT_EQ(tracker.TargetWindow(), mail);
  EXPECT_TRUE(host.log.empty());
}

TEST_F(TargetTrackerTest, AdvancedTrackingFollowsTheForegroundNotification) {
  host.advanced = true;
  tracker.NoteForeground(own);  // our own window is not a target
  tracker.NoteForeground(mail);
  Front(mail);
  EXPECT_EQ(tracker.PrevTargetWindow(), mail);
  host.advanced = false;
  tracker.NoteForeground(editor);
  // With advanced tracking off, Tick still moves the current target to the editor, but the
  // previous one stays at Mail.
  Front(editor);
  EXPECT_EQ(tracker.PrevTargetWindow(), mail);  // changes only while advanced tracking is on
  EXPECT_EQ(tracker.TargetWindow(), editor);
}

}  // namespace
}  // namespace qlr
