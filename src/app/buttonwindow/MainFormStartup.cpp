// The button window's start-up and its counterpart at exit.
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <utility>

#include "app/features/FeatureServices.h"
#include "app/buttonwindow/MainForm.h"
#include "app/lifecycle/StartupSequence.h"
#include "app/lifecycle/StoreAccess.h"
#include "platform/HookMessageNames.h"
#include "ui/Application.h"
#include "ui/Monitor.h"

namespace qlr {

namespace {
constexpr char kFirstRunGreeting[] =
    "Thank you for using Quillora! \nRight click on the keyboard icon to access Settings.";
constexpr int kGreetingSeconds = 30;
constexpr char kRefusedPasswordText[] = "Invalid data file password, Quillora will now exit.";

}  // namespace

// The start-up's steps on the button window and the program's services.
class MainFormStartup final : public StartupSteps {
public:
  explicit MainFormStartup(TMainForm& form) : form_(form), ctx_(form.Context()) {}

  void InstallErrorLog() override {
    // The start-up ends long before the program does: the handler holds the log itself.
    ctx_.app.OnException = [&log = ctx_.features.errorLog](const std::exception& error, std::string_view sender) {
      log.LogError(error, sender);
    };
  }
  void MakeWindowTopmostHidden() override {
    form_.SetStayOnTop(true);
    form_.Hide();
  }
  void PrepareOtherWindows() override { ctx_.features.otherWindows.PrepareOtherWindows(); }
  // The item is found by its caption, so this has to run while the menu still shows that text.
  void FindUnlockItem() override { form_.unlockItemIndex_ = form_.GroupMenu().IndexOf("Unlock Group"); }
  void BuildSystemMenu() override { form_.BuildSystemMenu(); }
  void PlaceSelectorControls() override {
    ui::Edit& name = form_.Selector().CatName();
    name.SetBounds(0, 0, name.Width(), name.Height());
    form_.Selector().CatButton().SetTop(0);
    // Moved left rather than hidden: the control must still be able to take the focus that
    // FocusSinkWhenVisible and FocusDummy give it.
    form_.dummy_.SetLeft(-100);
  }
  void ResetRunState() override {
    form_.Tracker().SetTargetWindow(0);
    form_.displayRunning_ = false;
    form_.chrome_.SetRolledUp(false);
    Engine& engine = form_.TypingEngine();
    // No modifier counts as held and no key as typed before the first run.
    engine.AltHeld = engine.CtrlHeld = engine.ShiftHeld = false;
    engine.TypedKeyCount = 0;
    ctx_.options.ButtonHeight = 22;
  }
  // Creates nothing itself; it asks the grid to hide its hint, so the start begins with none
  // showing.
  void CreateHintWindow() override { form_.HideButtonHint(); }
  void ResolveFoldersAndAdminFile() override { ctx_.store.ResolveFoldersAndAdminFile(); }
  void ApplyAdminLockDown() override { form_.ApplyLockDown(); }
  bool IsFirstRun() override { return ctx_.store.IsFirstRun(); }
  void GreetFirstRun() override {
    // A first start without the help file greets without an error about it.
    if (ctx_.features.help.IsPresent()) ctx_.features.help.OpenHelp();
    ctx_.features.tray.ShowBalloon(kProductName, kFirstRunGreeting, TrayIcon::BalloonIcon::Information,
                              kGreetingSeconds);
  }
  bool IsReadOnlyMode() override { return ctx_.store.IsReadOnlyMode(); }
  void CheckFileReadOnly() override { ctx_.store.CheckFileReadOnly(); }
  // The screen facts go to the store before its load, so that they are there while the settings
  // are read. The window takes over the loaded values only on success; on false it keeps its state
  // and the caller learns of the failure.
  bool LoadSettings() override {
    const ui::MonitorList monitors = ctx_.app.Monitors();
    // Without a monitor there is no primary one to ask for, so the store then gets no new facts
    // and the load runs all the same.
    if (!monitors.empty()) {
      const Rect primary = ui::PrimaryMonitor(monitors).bounds;
      ScreenFacts screen;
      screen.desktop = ui::DesktopRect(monitors);
      // Only the size of the primary monitor is passed on; its position is dropped, while the
      // desktop goes over as a full rectangle.
      screen.primary = Size{primary.Width(), primary.Height()};
      screen.clientSizes = WindowClientSizes();
      ctx_.store.SetScreenFacts(screen);
    }
    if (!ctx_.store.LoadSettings()) return false;
    ApplySettings();
    return true;
  }
  void LoadStatistics() override { ctx_.features.statistics.LoadStatistics(); }
  void LoadVariables() override { ctx_.features.userVariables.LoadVariables(); }
  void RefuseDataFile() override {
    ctx_.dialogs.MyMessageDlg(kRefusedPasswordText, MsgDlgType::mtError, mbOK);
    ctx_.app.Terminate();
  }
  void CreateShortcutKeyWindow() override { ctx_.features.shortcutKeys.CreateShortcutKeyWindow(); }
  void ApplyAdminExchangeFolders() override { ctx_.store.ApplyAdminExchangeFolders(); }
  void TakePendingDataFolder() override { ctx_.store.TakePendingDataFolder(); }
  void StartKeyHook() override { ctx_.hooks.StartKeyHook(); }
  // The style follows the loaded option, so the settings have to be in place before this step.
  void ApplyAdvancedTrackingStyle() override { form_.SetNoActivate(ctx_.options.AdvTrack); }
  void SaveExStyle() override { form_.SaveExStyle(); }
  void AllowClipboardCapture() override { ctx_.features.clipboard.AllowClipboardCapture(); }
  void ProcessMessages() override { ctx_.app.ProcessMessages(); }
  // The seed is the clock in whole seconds: two starts within the same second get the same
  // sequence.
  void SeedRandom() override { std::srand(static_cast<unsigned>(std::time(nullptr))); }
  void StartMainTimer() override { form_.timer1_.SetEnabled(true); }
  void EnsureClipboardGroup() override { ctx_.features.clipboard.EnsureClipboardGroup(ctx_.table); }
  void StartCopyTimer() override { ctx_.features.clipboard.StartCopyTimer(); }
  void JoinClipboardNotifications() override { ctx_.features.clipboard.JoinClipboardNotifications(); }
  void Display() override {
    // Groups count from 1, so a CurGroup of 0 means that there is nothing to display.
    if (ctx_.table.CurGroup > 0) form_.Display();
  }
  void StartForegroundHook() override {
    // The start-up steps end with the start; the notification goes to the form, which stays.
    TMainForm& form = form_;
    ctx_.foregroundEvents.SetWinEventHook([&form](WindowHandle window) { form.Tracker().NoteForeground(window); });
  }
  void StartPictureLoader() override { ctx_.features.pictures.StartPictureLoader(); }
  void UpdateGroupMenus() override {
    // ShownGroup needs a current group; without one the menus stay as they are.
    if (ctx_.table.CurGroup <= 0) return;
    const GroupRec& group = form_.ShownGroup();
    form_.EnableForgetPosition(group.RememberPosition);
    form_.groupMenu_.ShowMonitoring(group);
  }
  bool ShowWindowOnStart() override { return ctx_.options.ShowWindowOnStart; }
  bool IsSessionLocked() override { return ctx_.platform.systemInfo.IsSessionLocked(); }
  // Only notes that the window is wanted and closes it if it is already up; nothing here shows it
  // again.
  void ShowAfterUnlock() override {
    form_.showAfterUnlock_ = true;
    if (form_.Visible()) form_.Close();
  }
  void ShowButtonWindow() override {
    form_.Show();
    // Showing the group unrolled it; the settings may have left it rolled up.
    if (rolledUpAtLoad_) form_.RollupCommand();
  }
  void AddTrayIcon() override { ctx_.features.tray.AddIcon(); }
  void SetFileAssociations() override { ctx_.store.SetFileAssociations(); }
  void StartMinuteTimer() override { form_.minute_.SetEnabled(true); }
  void WatchShareFolder() override { ctx_.features.sharing.WatchShareFolder(); }
  void ResetFadeTimer() override { form_.ResetFadeTimer(); }

private:
  // The windows that exist now, by the settings section that keeps their places.
  std::map<std::string, Size, std::less<>> WindowClientSizes() const {
    // Each pair is a form's name and the settings section for it. A form named QlrForm with a
    // client area of 300 by 200 gives the entry TypeWindow = 300 x 200.
    static constexpr std::pair<const char*, const char*> kSections[] = {
        {"MainForm", "Window"},         {"QlrForm", "TypeWindow"},     {"ListForm", "ListWindow"},
        {"SetupForm", "SetupWindow"},   {"SearchForm", "SearchWindow"}, {"ColorForm", "ColorWindow"},
    };
    std::map<std::string, Size, std::less<>> sizes;
    // Forms whose names are not in the table are passed over, and a section whose form does not
    // exist gets no entry, so a reader of the map must expect gaps.
    for (const auto& form : ctx_.app.Forms()) {
      for (const auto& [formName, section] : kSections) {
        if (form->Name() == formName) sizes[section] = Size{form->ClientWidth(), form->ClientHeight()};
      }
    }
    return sizes;
  }

  // What the settings file gave the button window: its place, cell size and font; the shown group.
  void ApplySettings() {
    Options& o = ctx_.options;
    // Only the position comes from the settings here; width and height stay as the form has them.
    form_.SetBounds(o.WindowX, o.WindowY, form_.Width(), form_.Height());
    // Starting from the control's present font keeps the attributes that the options do not name,
    // its colour among them.
    ui::Font font = form_.dummy_.Font();
    font.name = o.FontName;
    font.size = o.FontSize;
    font.bold = o.FontBold;
    font.italic = o.FontItalic;
    form_.dummy_.SetFont(font);
    // Set after dummy_ took the font, so only the group-name box gets colour 0 and dummy_ keeps
    // its own.
    font.color = 0;
    form_.Selector().CatName().SetFont(font);
    // Remembered apart from the chrome's state, which showing the group resets; ShowButtonWindow
    // reads it afterwards to roll the window up again.
    rolledUpAtLoad_ = o.RolledUp;
    form_.chrome_.SetRolledUp(o.RolledUp);
    // The load built the watch list, the group list and its menus already.
    if (ctx_.table.GroupCount() == 0) return;
    // A stored number outside the table falls back to the first group: with five groups, 0 and 6
    // both become 1, while 5 stays. ShownGroup below relies on this.
    if (ctx_.table.CurGroup < 1 || ctx_.table.CurGroup > ctx_.table.GroupCount()) ctx_.table.CurGroup = 1;
    GroupSelector& selector = form_.Selector();
    const int entry = selector.IndexOf(form_.ShownGroup().Name);
    // IndexOf gives a negative number for a name that the selector lacks; the first entry is taken
    // then.
    selector.SetItemIndex(entry < 0 ? 0 : entry);
    // Comes last, once the selector stands on an entry, so that the window follows that selection.
    form_.GroupListChange();
  }

  TMainForm& form_;
  ProgramContext& ctx_;
  // Stays false when no settings were loaded, and ShowButtonWindow then leaves the window
  // unrolled.
  bool rolledUpAtLoad_ = false;
};

// The three message numbers are registered before the start-up steps run, because one of those
// steps starts the key hook. Windows gives the same number for the same name to every program in
// the session, so sender and receiver need to share only the name. The steps object lives only for
// this call; callbacks installed by it must hold the form or a service, not the steps. The result
// of the sequence is returned unchanged.
bool TMainForm::FormCreate() {
  hookMessage_ = ctx_.hooks.RegisterWindowMessageA(hookmsg::HookMessageName);
  keyMessage_ = ctx_.hooks.RegisterWindowMessageA(hookmsg::KeyMessageName);
  ratMessage_ = ctx_.hooks.RegisterWindowMessageA(hookmsg::RatMessageName);
  MainFormStartup steps(*this);
  return RunStartup(steps);
}

// Undoes what the start-up switched on, while the form's members still exist. The timers stop
// first, so no further poll starts work during the rest. The foreground hook has to go before the
// form does, because its callback holds a reference to the form and would otherwise reach a
// destroyed object.
void TMainForm::FormDestroy() {
  ctx_.features.clipboard.LeaveClipboardNotifications();
  timer1_.SetEnabled(false);
  minute_.SetEnabled(false);
  ctx_.hooks.StopHook();
  ctx_.foregroundEvents.UnhookWinEvent();
  HideButtonHint();
}

}  // namespace qlr
