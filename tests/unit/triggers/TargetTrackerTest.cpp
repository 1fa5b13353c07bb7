#include "triggers/TargetTracker.h"

#include <gtest/gtest.h>

#include <map>

namespace qlr {
namespace {

constexpr std::uint32_t kOwnThread = 7;

// A few windows with titles, programs and threads; enough for the poll.
class TrackingDesktop : public Desktop {
public:
  struct Window {
    std::string title, program, className;
    std::uint32_t thread = 1;
    bool iconic = false;
  };
  std::map<WindowHandle, Window> windows;
  WindowHandle foreground = 0;

  WindowHandle GetForegroundWindow() override { return foreground; }
  bool SetForegroundWindow(WindowHandle window) override {
    foreground = window;
    return true;
  }
  WindowHandle FindWindowA(const char* className, const char*) override {
    for (const auto& [handle, w] : windows)
      if (className && w.className == className) return handle;
    return 0;
  }
  bool IsIconic(WindowHandle window) override { return windows.count(window) && windows[window].iconic; }
  std::string GetWindowTextA(WindowHandle window) override { return windows.count(window) ? windows[window].title : ""; }
  std::uint32_t GetWindowThreadProcessId(WindowHandle window, std::uint32_t*) override {
    return windows.count(window) ? windows[window].thread : 0;
  }
  std::uint32_t GetCurrentThreadId() override { return kOwnThread; }
  std::string GetWindowProgramName(WindowHandle window) override {
    return windows.count(window) ? windows[window].program : "";
  }
};

class RecordingHost : public TrackerHost {
public:
  bool advanced = false;
  bool paused = false;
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
    desktop.windows[10] = {"Untitled - Editor", "editor.exe", "EditorWnd"};
    desktop.windows[11] = {"Inbox - Mail", "mail.exe", "MailWnd"};
    desktop.windows[12] = {"", "explorer.exe", "Shell_TrayWnd"};
    desktop.windows[13] = {"Minimised", "other.exe", "Other", 1, true};
    desktop.windows[20] = {"Quillora", "quillora.exe", "TMainForm", kOwnThread};
  }
  void Front(WindowHandle window) {
    desktop.foreground = window;
    tracker.Tick(watches);
  }

  TrackingDesktop desktop;
  RecordingHost host;
  WatchList watches;
  TargetTracker tracker{desktop, host};
};

TEST_F(TargetTrackerTest, TaskbarMinimisedAndOwnWindowsAreIgnored) {
  Front(10);
  EXPECT_EQ(tracker.TargetWindow(), 10u);
  for (WindowHandle ignored : {WindowHandle{12}, WindowHandle{13}, WindowHandle{20}, WindowHandle{0}}) {
    Front(ignored);
    EXPECT_EQ(tracker.TargetWindow(), 10u) << ignored;
  }
  EXPECT_TRUE(host.log.empty());
}

TEST_F(TargetTrackerTest, AutomaticWatchPressesOncePerTitleExamination) {
  watches.AddButtonWatch("mail\xFB\xFD", 2, 3);
  watches.Sort();
  Front(11);
  Front(11);  // same title: not examined again
  EXPECT_EQ(host.log, (std::vector<std::string>{"offer 2,3 auto", "press 2,3"}));

  Front(20);  // our own window in between empties the remembered title
  Front(11);
  EXPECT_EQ(host.log.size(), 4u);

  desktop.windows[11].title = "Outbox - Mail";  // a title change inside the same window
  Front(11);
  EXPECT_EQ(host.log.size(), 6u);
}

TEST_F(TargetTrackerTest, OfferedWatchIsNotPressed) {
  watches.AddButtonWatch("inbox\xFA", 1, 1);
  watches.Sort();
  Front(11);
  EXPECT_EQ(host.log, (std::vector<std::string>{"offer 1,1"}));
}

TEST_F(TargetTrackerTest, TitleMonitoringComesBeforeApplicationMonitoring) {
  watches.AddGroupMonitor("inbox", 4);
  watches.Sort();
  host.appGroups["MAIL.EXE"] = {2, 5};
  host.appGroups["EDITOR.EXE"] = {2, 5};
  Front(11);
  EXPECT_EQ(host.log, (std::vector<std::string>{"select 4"}));
  host.log.clear();
  Front(10);  // both groups of the application are selected; the last one stays
  EXPECT_EQ(host.log, (std::vector<std::string>{"select 2", "select 5"}));
}

TEST_F(TargetTrackerTest, LeavingAHidingGroupClosesTheWindow) {
  watches.AddGroupMonitor("inbox", 4);
  watches.Sort();
  host.hideFlags[4] = true;
  Front(11);
  Front(10);
  EXPECT_EQ(host.log, (std::vector<std::string>{"select 4", "close"}));
  EXPECT_TRUE(tracker.HideWhenLeft());
}

TEST_F(TargetTrackerTest, OpenEditorPausesMonitoringButNotTracking) {
  watches.AddButtonWatch("mail\xFD", 2, 3);
  watches.Sort();
  host.paused = true;
  Front(11);
  EXPECT_EQ(tracker.TargetWindow(), 11u);
  EXPECT_TRUE(host.log.empty());
}

TEST_F(TargetTrackerTest, AdvancedTrackingFollowsTheForegroundNotification) {
  host.advanced = true;
  tracker.NoteForeground(20);  // our own window is not a target
  tracker.NoteForeground(11);
  Front(11);
  EXPECT_EQ(tracker.PrevTargetWindow(), 11u);
  host.advanced = false;
  tracker.NoteForeground(10);
  Front(10);
  EXPECT_EQ(tracker.PrevTargetWindow(), 11u);  // changes only while advanced tracking is on
  EXPECT_EQ(tracker.TargetWindow(), 10u);
}

}  // namespace
}  // namespace qlr
