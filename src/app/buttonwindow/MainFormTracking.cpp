// The button window's 50 ms poll: button hints, then target tracking, monitoring and window watch.
#include "app/features/FeatureServices.h"
#include "app/buttonwindow/ButtonGridLayout.h"
#include "app/buttonwindow/MainForm.h"
#include "app/buttonwindow/MainFormHosts.h"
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

void TMainForm::Timer1Timer() {
  try {
    if (OfferFadeRestore()) return;
    ButtonHintTick();
    tracker_.Tick(ctx_.table.WatchList);
    engine_->TargetWindow = tracker_.TargetWindow();
  } catch (...) {
    // A failing tick is dropped; the next one starts afresh.
  }
}

void TMainForm::ButtonHintTick() {
  if (!groupUnlocked_ || !ctx_.options.ShowHint) return;
  grid_.HintTick(ShownGroup());
}

void TMainForm::ShowButtonHint(int x, int y, std::string_view text) { grid_.ShowHint(x, y, text); }

void TMainForm::ShowHintOverWindow(WindowHandle window, std::string_view text) {
  const Rect r = ctx_.platform.desktop.GetWindowRect(window);
  const Size size = phraseHint_.CalcHintRect(r.Width() - 100, text);
  const int height = App().GetBackend().MeasureText(phraseHint_.Font(), "Xg", 0).height + 6;
  const int left = r.left + (r.Width() - size.width) / 2;
  phraseHint_.ActivateHint(Rect::FromBounds(left, r.top + 2, size.width, std::max(height, size.height)), text);
}

void TMainForm::HidePhraseHint() {
  phraseHint_.ReleaseHandle();
  phraseHintKeyword_.clear();
}

void TMainForm::DismissButtonHint(int control) { grid_.DismissHint(control); }
void TMainForm::HideButtonHint() { grid_.HideHint(); }

bool MainFormTrackerHost::AdvancedTracking() { return form_.Opts().AdvTrack; }
bool MainFormTrackerHost::MonitoringPaused() { return otherWindowOpen && otherWindowOpen(); }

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
  if (form_.Opts().VerifyOnTop && !backend.IsTopmost(form_)) backend.MakeTopmost(form_);
}

bool MainFormTrackerHost::SelectMonitoredGroup(int group, WindowHandle foreground) {
  ProgramContext& ctx = form_.Context();
  if (form_.chrome_.RolledUp()) form_.RollUp();
  const std::string& name = form_.Table().Groups[static_cast<std::size_t>(group)].Name;
  GroupSelector& selector = form_.Selector();
  if (selector.Selected() != name) {
    const int index = selector.IndexOf(name);
    if (index >= 0) {
      selector.SetItemIndex(index);
      form_.GroupListChange();
      ctx.platform.desktop.SetForegroundWindow(foreground);
    }
  }
  // Shown as the tray icon shows it, from the message loop.
  if (!form_.Visible()) form_.App().GetBackend().PostToForm(form_, ui::WindowMessage{wm::SysCommand, kShowCommand, 0, 0});
  form_.ResetFadeTimer();
  return form_.ShownGroup().HideOnFocusLoss;
}

void MainFormTrackerHost::CloseButtonWindow() { form_.Close(); }

void MainFormTrackerHost::OfferWatch(const WatchRec& entry, bool automatic, WindowHandle window) {
  form_.TypingEngine().TargetWindow = window;
  const GroupTable& table = form_.Table();
  // The list is rebuilt after every save; until then it may name buttons that are gone.
  if (entry.WatchGroup < 1 || entry.WatchGroup > table.GroupCount() || entry.WatchButton < 1 ||
      entry.WatchButton > table.Groups[static_cast<std::size_t>(entry.WatchGroup)].NumButtons()) {
    return;
  }
  const GroupRec& group = table.Groups[static_cast<std::size_t>(entry.WatchGroup)];
  std::string text = group.Name + " - " + group.Buttons[static_cast<std::size_t>(entry.WatchButton)].Name;
  if (automatic) text += " [Auto]";
  form_.HidePhraseHint();
  form_.ShowHintOverWindow(window, text);
  form_.phraseHintKeyword_ = std::to_string(entry.WatchGroup) + "," + std::to_string(entry.WatchButton);
}

void MainFormTrackerHost::PressButton(int group, int button) { form_.PressButton(group, button, ""); }
void MainFormTrackerHost::HideWatchOffer() { form_.HidePhraseHint(); }

}  // namespace qlr
