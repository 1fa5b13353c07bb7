// The button window's own system commands and the tray icon's click.
#include "app/features/FeatureServices.h"
#include "app/lifecycle/ForwardedCommand.h"
#include "app/buttonwindow/MainForm.h"
#include "app/buttonwindow/OwnSystemCommands.h"
#include "app/lifecycle/StoreAccess.h"
#include "app/lifecycle/SecondInstanceCommand.h"
#include "app/lifecycle/SecondInstanceForwarder.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace qlr {

namespace {

constexpr int kBalloonSeconds = 10;

// Gives HandleSecondInstance its hold on the button window. It keeps just a reference to the form
// and lives on the stack for one forwarded command.
class MainFormSecondInstance final : public SecondInstanceHost {
public:
  explicit MainFormSecondInstance(TMainForm& form) : form_(form) {}

  void ResetFadeTimer() override { form_.ResetFadeTimer(); }
  bool IsButtonWindowVisible() override { return form_.Visible(); }
  // This is a toggle: a window that is already visible is closed by it.
  void ShowAsTrayClickDoes() override { form_.TrayIconClick(); }
  void ShowBalloon(std::string_view text, BalloonIcon icon) override {
    form_.Context().features.tray.ShowBalloon(kProductName, text,
                                         icon == BalloonIcon::Error ? TrayIcon::BalloonIcon::Error
                                                                    : TrayIcon::BalloonIcon::Information,
                                         kBalloonSeconds);
  }
  int FindGroup(std::string_view name) override { return form_.Table().FindGroup(name); }
  int FindButton(int group, std::string_view caption) override { return form_.Table().FindButton(group, caption); }
  void PressButton(int group, int button) override { form_.PressButton(group, button, ""); }
  int LoadGroupFromFile(std::string_view path) override { return form_.Context().features.groupFiles.LoadGroupFromFile(path); }
  void ShowImportedGroup(int selectorIndex) override {
    // The index given counts from 1 and the selector's from 0, so 3 selects entry 2. A 0 becomes
    // -1, which SelectGroupListEntry ignores, leaving the selection as it was.
    form_.SelectGroupListEntry(selectorIndex - 1);
    form_.App().ProcessMessages();
    // The group number is looked up from the selected name, so the keys can be registered only
    // after the selection above.
    form_.Context().features.shortcutKeys.RegGroupHotKeys(form_.Table().FindGroup(form_.Selector().Selected()));
    form_.SaveSettings();
  }

private:
  TMainForm& form_;
};

}  // namespace

void TMainForm::HandleSysCommand(std::uint32_t code, std::intptr_t lParam) {
  // Runs for every code that arrives here, including those the switch does nothing for.
  ResetFadeTimer();
  switch (code) {
    case kRollUpCommand:
      RollUp();
      break;
    case kSecondInstanceCommand: {
      MainFormSecondInstance host(*this);
      HandleSecondInstance(host, ReceiveForwardedCommand(ctx_.instance, lParam));
      break;
    }
    case kExitCommand:
      // As the tray menu's Exit: the main form closes, which ends the program.
      if (ui::Form* main = App().MainForm()) main->Close();
      break;
    case kSavePositionCommand:
      SavePositionNow();
      break;
    case kForgetPositionCommand:
      ForgetPosition();
      break;
    case kShowCommand:
      TrayIconClick();
      break;
    case kManualFadeCommand:
      chrome_.Fade().ToggleManualFade();
      break;
    case kSearchCommand:
      ctx_.features.tools.ShowSearchWindow();
      break;
    case kSettingsCommand:
      ctx_.features.settings.ShowSettingsWindow();
      break;
    default:
      break;
  }
}

void TMainForm::TrayIconClick() {
  ResetFadeTimer();
  if (Visible()) {
    Close();
    return;
  }
  ShowFromTray();
}

void TMainForm::ShowFromTray() {
  // The pop-up password is offered only while the data file asks for its password at start.
  if (ctx_.options.PasswordPopup && ctx_.options.PasswordStartup && !AskPopupPassword()) return;
  tracker_.SetHideWhenLeft(false);
  Show();
  if (chrome_.RolledUp()) RollUp();
  // Brings in what changed while the window was hidden, when RedisplayShownGroup and
  // GroupListChange set just layoutStale_.
  Display();
  // Show may take the foreground, so it is handed to a tracked window afterwards, in this order.
  // With AdvTrack that is the previous target; a target of 0 means there is none, and the
  // foreground is left alone.
  if (tracker_.TargetWindow() != 0) {
    ctx_.platform.desktop.SetForegroundWindow(ctx_.options.AdvTrack ? tracker_.PrevTargetWindow()
                                                                     : tracker_.TargetWindow());
  }
}

bool TMainForm::AskPopupPassword() {
  std::string typed;
  // Cancel ends quietly, without the message a wrong password gets.
  if (!ctx_.dialogs.InputQuery("Enter Quillora Password", "Please Enter Current Password:", typed)) return false;
  // The typed password is tried on the data file itself. One attempt is given for each call;
  // another click on the tray icon asks afresh.
  if (ctx_.store.OpensDataFile(typed)) return true;
  ctx_.dialogs.MyMessageDlg("Invalid Password.", MsgDlgType::mtError, mbOK);
  return false;
}

}  // namespace qlr
