// The button window's 50 ms poll: button hints, then target tracking, monitoring and window watch.
#include "app/features/FeatureServices.h"
#include "app/buttonwindow/ButtonGridLayout.h"
#include "app/buttonwindow/MainForm.h"
#include "app/buttonwindow/MainFormHosts.h"
#include "app/buttonwindow/OwnSystemCommands.h"
#include "base/AsciiCase.h"
#include "triggers/KeyCombo.h"
#include "triggers/WatchList.h"
#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/Monitor.h"
#include <algorithm>

namespace qlr {

namespace {
// Ticks of rest on the window before a hint shows.
constexpr int kHintRestTicks = 10;
constexpr int kHintMaxWidth = 250;
constexpr char kGroupNameHint[] = "Group List. Right click for options.";
constexpr char kEmptyClipboardEntryHint[] = "Empty entry: it is filled from the clipboard.";

void AddLine(std::string& text, const std::string& part) {
  if (part.empty()) return;
  if (!text.empty()) text += '\n';
  text += part;
}
}  // namespace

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
  if (!GroupUnlocked || !ctx_.options.ShowHint) return;
  const Point cursor = App().CursorPos();
  const Point origin = App().GetBackend().ClientOrigin(*this);
  const Point local{cursor.x - origin.x, cursor.y - origin.y};
  const bool onWindow = Visible() && BoundsRect().Contains(cursor);

  int hovered = -1;  // 0: the group name; i: button control i
  if (onWindow && CatName.Visible() && CatName.BoundsRect().Contains(local)) hovered = 0;
  const GroupRec& group = ShownGroup();
  for (int i = 1; onWindow && hovered < 0 && i <= group.NumButtons() && i < static_cast<int>(ButtonControls.size()); ++i) {
    const ui::Button& control = *ButtonControls[static_cast<std::size_t>(i)];
    if (control.Visible() && control.BoundsRect().Contains(local)) hovered = i;
  }
  const bool onOwnControl = onWindow && (hovered >= 0 || (CatButton.Visible() && CatButton.BoundsRect().Contains(local)));
  if (!onOwnControl) {
    HideButtonHint();
    HintCounter = 0;
    hintDismissedOn_ = -1;
    return;
  }
  // A press put the hint away: it stays away until the cursor moves to another control.
  if (hovered != hintDismissedOn_) hintDismissedOn_ = -1;
  if (hintDismissedOn_ >= 0) return;
  if (HintCounter < kHintRestTicks) {
    ++HintCounter;
    return;
  }
  if (hovered == 0) {
    if (ButtonHintWindow.Tag != 0 || !ButtonHintWindow.Visible()) {
      ShowButtonHint(Left() + CatName.Left() + 6, Top() + CatName.Top() + Scale(ctx_.options.ButtonHeight), kGroupNameHint);
      ButtonHintWindow.Tag = 0;
    }
    return;
  }
  if (hovered < 0) {
    HideButtonHint();
    return;
  }
  const ui::Button& control = *ButtonControls[static_cast<std::size_t>(hovered)];
  if (control.Tag == ButtonHintWindow.Tag && ButtonHintWindow.Visible()) return;
  const ButtonRec& button = group.Buttons[static_cast<std::size_t>(control.Tag)];
  std::string text;
  AddLine(text, button.Hint);
  if (ctx_.options.ShowHintKey && button.ShortcutKey != 0) AddLine(text, "Shortcut key: " + PrintKeyCombo(button.ShortcutKey));
  if (ctx_.options.ShowHintPhrase && !button.ShortcutPhrase.empty()) {
    AddLine(text, "Shortcut phrase: " + button.ShortcutPhrase);
  }
  if (ctx_.options.ShowHintWatch && !button.WindowWatch.empty()) {
    AddLine(text, "Window watch: " + WatchTextWithoutMarkers(button.WindowWatch));
  }
  if (group.IsClipboardGroup()) {
    AddLine(text, button.Text.empty() ? std::string(kEmptyClipboardEntryHint) : button.Text);
  } else if (ctx_.options.ShowHintText) {
    AddLine(text, "Button text: " + button.Text);
  }
  if (text.empty()) {
    HideButtonHint();
    return;
  }
  // Placed from the window's left and top, as the hint always was, not from the client area.
  ShowButtonHint(Left() + control.Left() + 6, Top() + control.Top() + Scale(ctx_.options.ButtonHeight), text);
  ButtonHintWindow.Tag = control.Tag;
}

void TMainForm::ShowButtonHint(int x, int y, std::string_view text) {
  const ui::MonitorList monitors = App().Monitors();
  const ui::Monitor& monitor = ui::MonitorNearest(monitors, BoundsRect().TopLeft());
  const Size size = ButtonHintWindow.CalcHintRect(kHintMaxWidth, text);
  const int left = HintLeft(x, Scale(ctx_.options.ButtonWidth), size.width, monitor.bounds.right);
  ButtonHintWindow.ActivateHint(Rect::FromBounds(left, y, size.width, size.height), text);
}

void TMainForm::ShowHintOverWindow(WindowHandle window, std::string_view text) {
  const Rect r = ctx_.platform.desktop.GetWindowRect(window);
  const Size size = PhraseHint.CalcHintRect(r.Width() - 100, text);
  const int height = App().GetBackend().MeasureText(PhraseHint.Font(), "Xg", 0).height + 6;
  const int left = r.left + (r.Width() - size.width) / 2;
  PhraseHint.ActivateHint(Rect::FromBounds(left, r.top + 2, size.width, std::max(height, size.height)), text);
}

void TMainForm::HidePhraseHint() {
  PhraseHint.ReleaseHandle();
  PhraseHintKeyword.clear();
}

void TMainForm::DismissButtonHint(int control) {
  HideButtonHint();
  hintDismissedOn_ = control;
}

void TMainForm::HideButtonHint() {
  ButtonHintWindow.ReleaseHandle();
  ButtonHintWindow.Tag = -1;
}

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
  if (form_.PhraseHintKeyword.empty()) form_.HidePhraseHint();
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
  if (form_.RolledUp) form_.RollUp();
  const std::string& name = form_.Table().Groups[static_cast<std::size_t>(group)].Name;
  if (form_.GroupList.Selected() != name) {
    const int index = form_.GroupList.IndexOf(name);
    if (index >= 0) {
      form_.GroupList.itemIndex = index;
      form_.GroupListChange();
      ctx.platform.desktop.SetForegroundWindow(foreground);
    }
  }
  // Shown as the tray icon shows it, from the message loop.
  if (!form_.Visible()) form_.App().GetBackend().PostToForm(form_, ui::WindowMessage{WM_SYSCOMMAND_ID, kShowCommand, 0, 0});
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
  form_.PhraseHintKeyword = std::to_string(entry.WatchGroup) + "," + std::to_string(entry.WatchButton);
}

void MainFormTrackerHost::PressButton(int group, int button) { form_.PressButton(group, button, ""); }
void MainFormTrackerHost::HideWatchOffer() { form_.HidePhraseHint(); }

}  // namespace qlr
