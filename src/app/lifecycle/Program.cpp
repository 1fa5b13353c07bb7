#include "app/lifecycle/Program.h"

#include "app/buttonwindow/MainForm.h"
#include "app/buttonwindow/MainFormFoundButtons.h"
#include "app/buttonwindow/MainFormGroupFilesWindow.h"
#include "app/buttonwindow/MainFormSettingsWindow.h"
#include "app/buttonwindow/MainFormShareWindow.h"
#include "app/buttonwindow/MainFormStoreView.h"
#include "app/features/MakerWebSite.h"
#include "app/lifecycle/RunningButtonWindow.h"
#include "app/lifecycle/SecondInstanceForwarder.h"
#include "base/WindowsPath.h"
#include "platform/WindowMessages.h"
#include "triggers/HookKeyRelay.h"
#include "ui/Backend.h"
#include "ui/FileDialog.h"

namespace qlr {

namespace {
// The companion program's window, asked to close when the program ends.
constexpr char kCompanionClass[] = "TQlrVekForm";
constexpr int kBackupOnExit = 4;
constexpr char kStartFailedText[] = "Quillora could not start:\n\n";
constexpr char kStartFailedLogged[] = "\n\nThe error was written to the error file \"Quillora-error.txt\".";
}  // namespace

Program::Program(ProgramPorts ports, ui::Backend& backend, NotYetBuilt* notYetBuilt)
    : ports_(ports),
      app_(backend),
      dialogs_(app_),
      notYetBuilt_(notYetBuilt != nullptr ? *notYetBuilt : ownNotYetBuilt_),
      tray_(app_),
      help_(ports.platform.files, ports.platform.shell, dialogs_, ports.platform.programModule.GetModuleFileNameA()),
      keyTable_(table_, ports.platform.hotKeys),
      errorLog_(ports.platform.files, ports.platform.systemInfo, ports.platform.clock),
      shortcutKeys_(ports.platform.files, keyTable_, store_, tray_, errorLog_),
      clipboard_(app_),
      statistics_(ports.platform, table_, store_),
      variableFile_(ports.platform.files, dialogs_, table_, store_),
      features_{.tray = tray_,
                .errorLog = errorLog_,
                .help = help_,
                .tools = searchTool_,
                .settings = settingsWindow_,
                .statistics = statistics_,
                .userVariables = variableFile_,
                .backups = backups_,
                .sharing = sharing_,
                .shortcutKeys = shortcutKeys_,
                .clipboard = clipboard_,
                .otherWindows = settingsWindow_,
                .pictures = notYetBuilt_,
                .groupFiles = groupFiles_,
                .colours = colourTool_},
      storeFeatures_(backups_, settingsWindow_),
      store_(ports.platform, dialogs_, table_, options_, storeFeatures_, tray_, shortcutKeys_, statistics_, variableFile_),
      backups_({ports.platform, dialogs_, options_, store_, statistics_,
                [this](const std::string& folder) { return ChooseBackupFile(folder); }}),
      sharing_(ports.platform, app_, table_, store_, keyTable_, tray_),
      settingsWindow_({.app = app_,
                       .platform = ports.platform,
                       .dialogs = dialogs_,
                       .table = table_,
                       .options = options_,
                       .store = store_,
                       .help = help_,
                       .variables = variableFile_,
                       .backups = backups_,
                       .sharing = sharing_,
                       .groupFiles = groupFiles_,
                       .haltTyping = [this] { HaltTyping(); },
                       .reloadData = [this] { return ReloadData(DataStore::PasswordRefusal::Final); }}),
      ctx_{ports.platform, ports.instance, ports.hooks, ports.foregroundEvents, app_, dialogs_, table_, options_,
           store_, features_, keyTable_},
      keyController_(
          keyTable_, dialogs_, ports.platform.files, [this] { return GroupsInListOrder(table_, store_.GroupOrder()); },
          [this] { store_.SaveSettings(false); }) {
  app_.Title = kApplicationTitle;
  backups_.ReloadAfterRestore = [this](DataStore::PasswordRefusal refusal) { return ReloadData(refusal); };
  // The Help button of a message box opens the help file at the topic of its help context.
  dialogs_.OnHelp = [this](int helpContext) { features_.help.OpenTopic(helpContext); };
  // The backend names the application's own window when it is attached: again, now that it has a title.
  backend.Attach(app_);
}

Program::~Program() { Shutdown(); }

bool Program::Create() {
  // The tray form comes first: it is the main form, and closing it ends the program.
  trayForm_ = std::make_unique<ui::Form>(app_, "TTrayForm", "TrayForm");
  app_.SetMainForm(trayForm_.get());
  // Ending the program saves everything into the data folder first; the end of the Windows
  // session has its own save.
  trayForm_->OnCloseQuery = [this](ui::Form&, bool&) { shutdown_.CloseQuery(); };
  trayForm_->SetMessageHandler(wm::QueryEndSession, [this](ui::WindowMessage& message) {
    message.result = shutdown_.QueryEndSession() ? 1 : 0;
    return true;
  });
  trayForm_->SetMessageHandler(wm::EndSession, [this](ui::WindowMessage& message) {
    shutdown_.EndSession(message.wParam != 0);
    return true;
  });
  qlrForm_ = std::make_unique<TQlrForm>(app_, EditWindowParts{ports_.hooks, options_, dialogs_, ports_.platform.keyboard,
                                                               ports_.platform.files, editorVariables_, passwords_, magnifier_,
                                                               ports_.platform.desktop, ports_.platform.clock,
                                                               ports_.platform.mouse});
  // The colour dialog exists before the start-up, which places every window without a stored place.
  colourDialog_.CreateForm();
  mainForm_ = std::make_unique<TMainForm>(ctx_);
  mainForm_->SetEditWindowVisible([this] { return qlrForm_->Visible(); });
  foundButtons_ = std::make_unique<MainFormFoundButtons>(*mainForm_, store_.Store());
  search_.Attach(*foundButtons_);
  clipboard_.Attach(*mainForm_);
  shareWindow_ = std::make_unique<MainFormShareWindow>(*mainForm_);
  sharing_.Attach(*shareWindow_);
  groupFilesWindow_ = std::make_unique<MainFormGroupFilesWindow>(*mainForm_);
  groupFiles_.Attach(*groupFilesWindow_);
  settingsButtonWindow_ = std::make_unique<MainFormSettingsWindow>(*mainForm_);
  settingsWindow_.Attach(*settingsButtonWindow_);
  keyForm_ = std::make_unique<ShortcutKeyForm>(app_, keyController_,
                                               ExtractFilePath(ports_.platform.programModule.GetModuleFileNameA()),
                                               keyWindowPlace_);
  editHost_ = std::make_unique<EditWindowHost>(*mainForm_, *keyForm_, features_);
  editor_ = std::make_unique<EditorController>(
      EditorController::Parts{table_, keyTable_, options_, dialogs_, *editHost_, *editHost_, *editHost_});
  editor_->SetView(*qlrForm_);
  qlrForm_->Attach(*editor_);
  mainForm_->AttachEditWindow(*qlrForm_, *editor_);
  // The tray's "Settings" is greyed while the edit window is open, however it closes.
  qlrForm_->OnShow = [this, shown = std::move(qlrForm_->OnShow)](ui::Control& sender) {
    tray_.EnableSettingsItem(false);
    if (shown) shown(sender);
  };
  qlrForm_->OnHide = [this](ui::Control&) { tray_.EnableSettingsItem(true); };
  mainForm_->SetShortcutKeyWindow([this](const std::string& rowToSelect) { keyForm_->ShowFor(rowToSelect); });
  // The icon is there before the start-up, whose first-run greeting is a balloon of it.
  tray_.Open({.click = [this] { mainForm_->TrayIconClick(); },
              .about = [this] { about_.MenuAboutClick(*trayForm_, store_.Admin().Email, store_.Admin().Url); },
              .settings = [this] { settingsWindow_.ShowSettingsWindow(); },
              .shortcutKeys = [this] { keyForm_->ShowFor("Enable Shortcut Keys"); },
              .readHelp = [this] { features_.help.OpenHelp(); },
              .webSite = [this] { OpenWebSite(); },
              .exit = [this] { trayForm_->Close(); }});
  // Every hot key of the program comes here, also during a run (which pumps messages).
  // A hot key arrives through a window of its own: an error of the run it starts goes to the
  // program's error handler as one from any other window would, never into the system's code.
  ports_.platform.hotKeys.SetHotKeyHandler([this](std::int32_t id, std::intptr_t lParam) {
    app_.Dispatch([&] { mainForm_->HandleHotKey(id, lParam); }, mainForm_->ClassName());
  });
  // What was typed before the session was locked is forgotten.
  qlrForm_->OnSessionLock = [this] { mainForm_->Phrases().ClearBuffer(); };
  ports_.platform.systemInfo.WTSRegisterSessionNotification(qlrForm_->Handle());
  // The lock and unlock reach the edit window also when the program runs as administrator.
  ports_.platform.systemInfo.AllowWindowMessage(qlrForm_->Handle(), wm::SessionChange);
  // The edit window hands the hook library's key events on to the window that owns the shortcut
  // keys, where the phrase engine reads them.
  ConnectHookKeys(*keyForm_);
  storeView_ = std::make_unique<MainFormStoreView>(*mainForm_, table_);
  store_.SetButtonWindow(storeView_.get());
  dialogs_.BringProgramForward = [this] {
    if (mainForm_->Visible()) mainForm_->BringToForeground();
  };
  bool started = false;
  try {
    started = mainForm_->FormCreate() && !app_.Terminated();
  } catch (const std::exception& error) {
    // An error no step of the start-up handled: the program cannot go on, but it says why
    // instead of vanishing, and the log keeps it for the user to send in.
    errorLog_.LogError(error, mainForm_->ClassName());
    dialogs_.MyMessageDlg(kStartFailedText + std::string(error.what()) + kStartFailedLogged, MsgDlgType::mtError, mbOK);
    return false;
  }
  // The settings are read by now.
  qlrForm_->Catalogue().LoadUsage(options_);
  // The administrator file is read by now.
  tray_.ShowShortcutKeysItem(store_.IsEnabled("TrayShortcutKeys"));
  qlrForm_->NewVarButton.SetEnabled(store_.IsEnabled("NewVarButton"));
  qlrForm_->DelVarButton.SetEnabled(store_.IsEnabled("DelVarButton"));
  qlrForm_->ShowVarLabel.SetEnabled(store_.IsEnabled("ShowVarLabel"));
  qlrForm_->ApplyAdminFile(store_.Admin().VisibleActions);
  app_.GetBackend().SetApplicationTopmost();
  return started;
}

void Program::OpenWebSite() { OpenMakerWebSite(ports_.platform.shell, dialogs_, store_.Admin().Url); }

std::optional<std::string> Program::ChooseBackupFile(const std::string& folder) {
  ui::FileDialog dialog(app_, ui::FileDialogKind::Open);
  dialog.Title = "Restore buttons from backup file";
  dialog.Filter = "Quillora backup files (datafile.enc*)|datafile.enc*";
  dialog.InitialDir = folder;
  if (!dialog.Execute()) return std::nullopt;
  return dialog.FileName;
}

bool Program::ReloadData(DataStore::PasswordRefusal refusal) {
  // The keys of the groups held now go; the key file read now brings its own.
  for (int group = 1; group <= table_.GroupCount(); ++group) shortcutKeys_.UnregGroupHotKeys(group);
  if (!store_.LoadSettings(refusal)) return false;
  statistics_.LoadStatistics();
  variableFile_.LoadVariables();
  shortcutKeys_.CreateShortcutKeyWindow();
  // As at a start: the data have their clipboard group.
  clipboard_.EnsureClipboardGroup(table_);
  // Every window shows the data now loaded: the button window the shown group's name, buttons and
  // menus; the settings window, also while it is open, its pages.
  storeView_->GroupListChange();
  settingsWindow_.ShowLoadedData();
  return true;
}

void Program::CloseCompanion() {
  Desktop& desktop = ports_.platform.desktop;
  if (const WindowHandle companion = desktop.FindWindowA(kCompanionClass, nullptr); companion != 0) {
    desktop.PostMessageA(companion, wm::Close, 0, 0);
  }
}

void Program::CloseEditWindow() {
  if (!qlrForm_ || !qlrForm_->Visible()) return;
  // Its closing steps without the question whether to save, which nobody would answer now.
  editor_->FormClose();
  qlrForm_->CloseWith(kEditNotSaved);
}

bool Program::BackupOnExitChosen() { return options_.BackupFreq == kBackupOnExit; }

void Program::HaltTyping() {
  if (mainForm_ && mainForm_->BlinkTimer().Enabled()) mainForm_->Press().HaltTyping();
}

void Program::ConnectHookKeys(ui::Form& keyWindow) {
  qlrForm_->KeyWindow = &keyWindow;
  PhraseEngine& phrases = mainForm_->Phrases();
  keyWindow.SetMessageHandler(WM_HOOKKEYDOWN, [&phrases](ui::WindowMessage& message) {
    phrases.HandleHookKeyDown(static_cast<std::uint32_t>(message.wParam));
    return true;
  });
  keyWindow.SetMessageHandler(WM_HOOKKEYUP, [&phrases](ui::WindowMessage& message) {
    phrases.HandleHookKeyUp(static_cast<std::uint32_t>(message.wParam));
    return true;
  });
}

void Program::Run() {
  if (!app_.Terminated()) app_.Run();
  Shutdown();
}

void Program::Shutdown() {
  if (shutDown_ || !mainForm_) return;
  shutDown_ = true;
  ports_.platform.hotKeys.SetHotKeyHandler(nullptr);
  sharing_.FolderWatch.SetEnabled(false);
  sharing_.ShareTimer.SetEnabled(false);
  qlrForm_->Catalogue().StoreUsage(options_);
  store_.Store().SaveCatalogueSettings();
  mainForm_->FormDestroy();
  keyForm_->FormDestroy();
  ports_.platform.systemInfo.WTSUnRegisterSessionNotification(qlrForm_->Handle());
}

int ProgramMain(ProgramPorts ports, ui::Backend& backend, std::string_view first, std::string_view second) {
  if (!ports.instance.CreateInstanceMarker()) {
    const auto findButtonWindow = [&platform = ports.platform] {
      return FindOwnButtonWindow(platform.desktop, platform.programModule);
    };
    const ForwardResult result =
        ForwardToRunningInstance(ports.instance, ports.platform.clock, findButtonWindow, first, second);
    if (result != ForwardResult::Delivered) {
      ui::Application app(backend);
      ui::FormDialogs dialogs(app);
      dialogs.MyMessageDlg(result == ForwardResult::TooLong ? kCommandLineTooLongText : kNoRunningWindowText,
                           MsgDlgType::mtError, mbOK);
      return 1;
    }
    return 0;
  }
  Program program(ports, backend);
  if (program.Create()) program.Run();
  return 0;
}

}  // namespace qlr
