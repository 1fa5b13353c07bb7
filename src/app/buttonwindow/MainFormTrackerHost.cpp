// The tracking poll's view of the button window: monitored groups, the watch offer and the press.
#include "app/buttonwindow/MainFormTrackerHost.h"

#include "app/features/FeatureServices.h"
#include "app/buttonwindow/ButtonGridLayout.h"
#include "app/buttonwindow/MainForm.h"
#include "app/buttonwindow/OwnSystemCommands.h"
#include "base/AsciiCase.h"
#include "platform/WindowMessages.h"
#include "triggers/KeyCombo.h"
#include "triggers/WatchList.h"
#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/Monitor.h"
#include <algorithm>

namespace qlr {

bool MainFormTrackerHost::AdvancedTracking() { return form_.Opts().AdvTrack; }
// An unset callback means that monitoring is not paused; it is tested first because calling an
// empty function would throw.
bool MainFormTrackerHost::MonitoringPaused() { return otherWindowOpen && otherWindowOpen(); }

// The caller must pass the name in upper case already, since only the table's side is converted: a
// stored "Notepad" matches "NOTEPAD". A group with no application is never returned, not even for
// an empty name. Several groups may match, and they come in table order.
std::vector<int> MainFormTrackerHost::GroupsMonitoringApplication(std::string_view upperApp) {
  std::vector<int> groups;
  const GroupTable& table = form_.Table();
  for (int g = 1; g <= table.GroupCount(); ++g) {
    const std::string& app = table.Groups[static_cast<std::size_t>(g)].MonitorApplication;
    if (!app.empty() && AsciiUpperCase(app) == upperApp) groups.push_back(g);
  }
  return groups;
}

void MainFormTrackerHost::ForegroundLeftTarget() {
  form_.HidePhraseHint();
  form_.Phrases().ClearBuffer();
}

void MainFormTrackerHost::TrackedWindowMoved() {
  // A phrase offer goes; a watch offer stays.
  if (form_.phraseHintKeyword_.empty()) form_.HidePhraseHint();
  form_.Phrases().ClearBuffer();
}

void MainFormTrackerHost::TargetChanged() {
  // The engine types only into the window the tracker found.
  form_.TypingEngine().TargetWindow = form_.Tracker().TargetWindow();
  ui::Backend& backend = form_.App().GetBackend();
  // The window is raised again only when the option asks for it and the topmost state was lost,
  // which avoids needless calls on each change of target.
  if (form_.Opts().VerifyOnTop && !backend.IsTopmost(form_)) backend.MakeTopmost(form_);
}

// The group number must be valid, as it indexes the table unchecked.
bool MainFormTrackerHost::SelectMonitoredGroup(int group, WindowHandle foreground) {
  ProgramContext& ctx = form_.Context();
  if (form_.chrome_.RolledUp()) form_.RollUp();
  const std::string& name = form_.Table().Groups[static_cast<std::size_t>(group)].Name;
  GroupSelector& selector = form_.Selector();
  // A group that is already selected is not loaded again.
  if (selector.Selected() != name) {
    const int index = selector.IndexOf(name);
    if (index >= 0) {
      selector.SetItemIndex(index);
      form_.GroupListChange();
      // Changing the group may disturb which window is in front, so the monitored one is put back
      // there.
      ctx.platform.desktop.SetForegroundWindow(foreground);
    }
  }
  // Shown as the tray icon shows it, from the message loop.
  if (!form_.Visible()) form_.App().GetBackend().PostToForm(form_, ui::WindowMessage{wm::SysCommand, kShowCommand, 0, 0});
  form_.ResetFadeTimer();
  // Read from the group now shown, not from the number passed in.
  return form_.ShownGroup().HideOnFocusLoss;
}

void MainFormTrackerHost::CloseButtonWindow() { form_.Close(); }

void MainFormTrackerHost::OfferWatch(const WatchRec& entry, bool automatic, WindowHandle window) {
  // Set before the entry is checked, so the engine's target changes even when no offer appears.
  form_.TypingEngine().TargetWindow = window;
  const GroupTable& table = form_.Table();
  // The list is rebuilt after every save; until then it may name buttons that are gone.
  if (entry.WatchGroup < 1 || entry.WatchGroup > table.GroupCount() || entry.WatchButton < 1 ||
      entry.WatchButton > table.Groups[static_cast<std::size_t>(entry.WatchGroup)].NumButtons()) {
    return;
  }
  const GroupRec& group = table.Groups[static_cast<std::size_t>(entry.WatchGroup)];
  // Group Mail with button Greeting reads "Mail - Greeting"; an automatic entry adds " [Auto]".
  std::string text = group.Name + " - " + group.Buttons[static_cast<std::size_t>(entry.WatchButton)].Name;
  if (automatic) text += " [Auto]";
  form_.HidePhraseHint();
  form_.ShowHintOverWindow(window, text);
  // Stored last, because HidePhraseHint above empties it. Group 2, button 5 gives "2,5"; a text
  // here is what tells TrackedWindowMoved to leave the hint standing.
  form_.phraseHintKeyword_ = std::to_string(entry.WatchGroup) + "," + std::to_string(entry.WatchButton);
}

void MainFormTrackerHost::PressButton(int group, int button) { form_.PressButton(group, button, ""); }
void MainFormTrackerHost::HideWatchOffer() { form_.HidePhraseHint(); }

}  // namespace qlr
