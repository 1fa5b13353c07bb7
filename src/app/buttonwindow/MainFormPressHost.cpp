#include "app/buttonwindow/GroupPasswords.h"
#include "app/buttonwindow/MainForm.h"
#include "app/buttonwindow/MainFormHosts.h"
#include "app/features/FeatureServices.h"
#include "app/lifecycle/StoreAccess.h"
#include "app/features/UsageStatistics.h"
#include "base/AsciiCase.h"
#include "editor/QlrForm.h"
#include "ui/Application.h"
#include "ui/Backend.h"

namespace qlr {

namespace {
// How far the mouse moves with the right button down before a button is dragged, in pixels.
constexpr int kButtonDragThreshold = 10;

// The groups may change while a run waits (a group switched, shrunk or deleted): a button they no
// longer have is nullptr. Group 0 is the editor's test group.
ButtonRec* ButtonOf(TMainForm& form, int group, int button) {
  GroupTable& table = form.Table();
  if (group < 0 || group > table.GroupCount()) return nullptr;
  GroupRec& rec = table.Groups[static_cast<std::size_t>(group)];
  if (button < 1 || button > rec.NumButtons()) return nullptr;
  return &rec.Buttons[static_cast<std::size_t>(button)];
}
}  // namespace

int MainFormPressHost::CurGroup() { return form_.Table().CurGroup; }
std::string MainFormPressHost::GroupPassword(int group) {
  return form_.Table().Groups[static_cast<std::size_t>(group)].Password;
}
bool MainFormPressHost::IsClipboardGroup(int group) {
  return form_.Table().Groups[static_cast<std::size_t>(group)].IsClipboardGroup();
}
std::string MainFormPressHost::ButtonText(int group, int button) {
  const ButtonRec* found = ButtonOf(form_, group, button);
  return found ? found->Text : std::string();
}
std::int32_t MainFormPressHost::ButtonTextColor(int group, int button) {
  const ButtonRec* found = ButtonOf(form_, group, button);
  return found ? found->TextColor : kBlack;
}
void MainFormPressHost::SetButtonTextColor(int group, int button, std::int32_t colour) {
  if (ButtonRec* found = ButtonOf(form_, group, button)) found->TextColor = colour;
}
void MainFormPressHost::RecordUse(int group, int button, std::int32_t keys) {
  if (ButtonRec* found = ButtonOf(form_, group, button)) {
    UpdateUsageStatistics(*found, form_.Context().platform.clock.Now(), keys, form_.Context().store.Usage());
    form_.Context().features.statistics.RecordEvent(group, button, form_.Tracker().TargetWindow());
  }
}
bool MainFormPressHost::GroupUnlocked() { return form_.groupUnlocked_; }
void MainFormPressHost::SetGroupUnlocked(bool unlocked) { form_.groupUnlocked_ = unlocked; }
bool MainFormPressHost::IsVisible() { return form_.Visible(); }
// After one of the program's dialogs closes, the button window is the one in front again; any
// window of the program in front counts as the button window.
bool MainFormPressHost::IsForeground() {
  Desktop& desktop = form_.Context().platform.desktop;
  const WindowHandle foreground = desktop.GetForegroundWindow();
  return foreground != 0 && desktop.GetWindowThreadProcessId(foreground, nullptr) == desktop.GetCurrentThreadId();
}
WindowHandle MainFormPressHost::ForegroundWindow() {
  return form_.Context().platform.desktop.GetForegroundWindow();
}
void MainFormPressHost::FocusDummy() {
  if (form_.Visible()) form_.dummy_.SetFocus();
}
void MainFormPressHost::SetBlinkTimer(bool enabled) { form_.blinkTimer_.SetEnabled(enabled); }
void MainFormPressHost::SetMainTimer(bool enabled) { form_.timer1_.SetEnabled(enabled); }

std::int32_t MainFormPressHost::ControlFontColor(int control) {
  if (control == kDummyControl) return form_.Selector().CatName().Font().color;
  return form_.Grid().FontColor(control);
}

void MainFormPressHost::SetControlFontColor(int control, std::int32_t colour) {
  if (control != kDummyControl) {
    form_.Grid().SetFontColor(control, colour);
    return;
  }
  ui::Edit& name = form_.Selector().CatName();
  ui::Font font = name.Font();
  font.color = colour;
  name.SetFont(font);
}

void MainFormPressHost::SetWindowCaption(std::string_view caption) {
  form_.windowCaption_ = std::string(caption);
  form_.SetCaption(std::string(caption));
}
void MainFormPressHost::UpdateLockItem() {
  form_.groupMenu_.ShowLockCaption(form_.groupUnlocked_);
}
void MainFormPressHost::EnableHints() { form_.hintsOn_ = true; }
void MainFormPressHost::ResetFadeTimer() { form_.ResetFadeTimer(); }
// Fading may have taken the style away; clicks must not take the focus from the target.
void MainFormPressHost::ReapplyNoActivate() { form_.SetNoActivate(true); }

void MainFormPressHost::BeginDrag(int control) {
  if (form_.Grid().Has(control)) form_.Grid().Control(control).BeginDrag(kButtonDragThreshold);
}
// The menu opens at the mouse, where the press was.
void MainFormPressHost::OpenButtonMenu(int control, int, int) {
  const Point at = form_.App().CursorPos();
  form_.ShowButtonMenu(control, at.x, at.y);
}

bool MainFormPressHost::AdvancedTracking() { return form_.Opts().AdvTrack; }
WindowHandle MainFormPressHost::TargetWindow() { return form_.Tracker().TargetWindow(); }
WindowHandle MainFormPressHost::PrevTargetWindow() { return form_.Tracker().PrevTargetWindow(); }
void MainFormPressHost::SetForegroundWindow(WindowHandle window) {
  // The focus changes of the click itself are handled first, so none of them arrives after the
  // target came back and takes the focus away again.
  form_.App().ProcessMessages();
  if (window != 0) form_.Context().platform.desktop.SetForegroundWindow(window);
}
void MainFormPressHost::Sleep(std::uint32_t milliseconds) { form_.Context().platform.clock.Sleep(milliseconds); }
std::uint32_t MainFormPressHost::StartDelay() {
  return static_cast<std::uint32_t>(std::max(0, form_.Opts().StartDelay));
}
void MainFormPressHost::ProcessMessages() { form_.App().ProcessMessages(); }
void MainFormPressHost::ShowError(std::string_view text) {
  form_.Context().dialogs.MyMessageDlg(text, MsgDlgType::mtError, mbOK);
}
void MainFormPressHost::ShowInformation(std::string_view text) {
  form_.Context().dialogs.MyMessageDlg(text, MsgDlgType::mtInformation, mbOK);
}
bool MainFormPressHost::UnlockShownGroup() {
  return AskGroupPassword(form_.Context().dialogs,
                          GroupLock{form_.ShownGroup().Password, form_.groupUnlocked_, form_.ShownGroup().Name});
}

}  // namespace qlr
