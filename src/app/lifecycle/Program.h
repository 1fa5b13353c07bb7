#pragma once
#include <memory>
#include <string_view>

#include "tools/about/AboutBoxCommand.h"
#include "app/buttonwindow/ClipboardCapture.h"
#include "tools/colour/ColourDialogFeature.h"
#include "app/lifecycle/DataStoreAccess.h"
#include "app/buttonwindow/EditWindowHost.h"
#include "app/features/BackupFeature.h"
#include "app/features/ColourDialogTool.h"
#include "app/lifecycle/ErrorLogFile.h"
#include "app/features/FeatureServices.h"
#include "app/features/FeatureStoreHooks.h"
#include "app/features/GroupFilesFeature.h"
#include "tools/magnifier/MagnifierFeature.h"
#include "app/features/NotYetBuilt.h"
#include "tools/password/PasswordGeneratorFeature.h"
#include "app/lifecycle/ProgramContext.h"
#include "app/lifecycle/ProgramShutdown.h"
#include "app/lifecycle/ProgramTrayIcon.h"
#include "app/features/SettingsWindowFeature.h"
#include "app/features/SharingFeature.h"
#include "app/features/ShellHelpFile.h"
#include "app/features/SearchWindowTool.h"
#include "app/features/ShortcutKeyFeature.h"
#include "tools/shortcutkeys/ShortcutWindowPlaceFile.h"
#include "app/features/StatisticsFeature.h"
#include "app/features/UserVariableFileFeature.h"
#include "app/features/UserVariablesOnTable.h"
#include "tools/search/SearchWindowFeature.h"
#include "tools/shortcutkeys/ShortcutKeyController.h"
#include "tools/shortcutkeys/ShortcutKeyForm.h"
#include "editor/EditorController.h"
#include "editor/QlrForm.h"
#include "ui/Application.h"
#include "ui/FormDialogs.h"

namespace qlr {

class TMainForm;
class MainFormStoreView;
class MainFormFoundButtons;
class MainFormSettingsWindow;
class MainFormShareWindow;
class MainFormGroupFilesWindow;

// The ports the program runs on: the real system or the simulated desktop.
struct ProgramPorts {
  Platform& platform;
  Instance& instance;
  HookLibrary& hooks;
  ForegroundEvents& foregroundEvents;
};

inline constexpr char kApplicationTitle[] = "Quillora Main";

// The running program: its model, its windows in the order they depend on each other, its loop.
class Program : private ShutdownHost {
public:
  // notYetBuilt: what stands in for the features not built yet; nullptr gives the program's own.
  Program(ProgramPorts ports, ui::Backend& backend, NotYetBuilt* notYetBuilt = nullptr);
  ~Program() override;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Creates the windows and runs the button window's start-up; false when the program is to end.
  bool Create();
  // The message loop, until the program is asked to end; then what the start-up acquired is let go.
  void Run();
  void Shutdown();

  ui::Application& App() { return app_; }
  ui::FormDialogs& Dialogs() { return dialogs_; }
  GroupTable& Table() { return table_; }
  Options& Opts() { return options_; }
  DataStoreAccess& Store() { return store_; }
  FeatureServices& Features() { return features_; }
  BackupFeature& BackupsFeature() { return backups_; }
  SharingFeature& SharingOfGroups() { return sharing_; }
  SearchWindowFeature& Search() { return search_; }
  SettingsWindowFeature& Settings() { return settingsWindow_; }
  ShortcutKeyTable& Keys() { return keyTable_; }
  TMainForm& MainForm() { return *mainForm_; }
  TQlrForm& QlrForm() { return *qlrForm_; }
  EditorController& Editor() { return *editor_; }
  ui::Form& TrayForm() { return *trayForm_; }
  // The window that owns the shortcut keys gets every key event of the session from the edit
  // window, and runs the shortcut phrases on them.
  void ConnectHookKeys(ui::Form& keyWindow);
  ProgramTrayIcon& Tray() { return tray_; }
  ProgramShutdown& Ending() { return shutdown_; }

private:
  // Ending the program.
  void CloseCompanion() override;
  void CloseEditWindow() override;
  void SaveSettings(bool forceDataDir) override { store_.SaveSettings(forceDataDir); }
  bool BackupOnExitChosen() override;
  void MakeExitBackup() override { features_.backups.MakeExitBackup(); }
  void HaltTyping() override;
  void EndProgram() override { trayForm_->Close(); }
  // The tray menu's web-site command, also the about box's "Website".
  void OpenWebSite();
  // Every road that reads the data files again while the program runs (a restore, another data
  // folder) comes here: the files are read before any save can write over them, and every window
  // shows what was loaded. False when the user did not give the data file's password: after a
  // restore (refusal PutsFilesBack) nothing was read then.
  bool ReloadData(DataStore::PasswordRefusal refusal);
  std::optional<std::string> ChooseBackupFile(const std::string& folder);

  ProgramPorts ports_;
  ui::Application app_;
  ui::FormDialogs dialogs_;
  GroupTable table_;
  Options options_;
  NotYetBuilt ownNotYetBuilt_;
  NotYetBuilt& notYetBuilt_;
  ProgramTrayIcon tray_;
  ShellHelpFile help_;
  ShortcutKeyTable keyTable_;
  ErrorLogFile errorLog_;
  ShortcutKeyFeature shortcutKeys_;
  ClipboardCapture clipboard_;
  ColourDialogFeature colourDialog_{app_, dialogs_, options_};
  PasswordGeneratorFeature passwords_{app_, ports_.platform.clipboard, ports_.platform.random};
  StatisticsFeature statistics_;
  UserVariableFileFeature variableFile_;
  MagnifierFeature magnifier_{app_, dialogs_, ports_.platform.desktop, ports_.platform.keyboard};
  // The tool dialogs as the features the button window asks for; search_ is made further down.
  ColourDialogTool colourTool_{colourDialog_};
  SearchWindowTool searchTool_{search_};
  FeatureServices features_;
  FeatureStoreHooks storeFeatures_;
  DataStoreAccess store_;
  BackupFeature backups_;
  SharingFeature sharing_;
  SettingsWindowFeature settingsWindow_;
  SearchWindowFeature search_{app_, dialogs_, ports_.platform.clock, options_};
  ShortcutWindowPlaceFile keyWindowPlace_{store_.Store()};
  ProgramContext ctx_;
  GroupFilesFeature groupFiles_{ctx_, store_.Admin(), store_.Store()};
  ShortcutKeyController keyController_;
  UserVariablesOnTable editorVariables_{table_};
  std::unique_ptr<ui::Form> trayForm_;
  std::unique_ptr<TQlrForm> qlrForm_;
  std::unique_ptr<TMainForm> mainForm_;
  std::unique_ptr<MainFormStoreView> storeView_;
  // The button window as the features that act on it see it.
  std::unique_ptr<MainFormFoundButtons> foundButtons_;
  std::unique_ptr<MainFormSettingsWindow> settingsButtonWindow_;
  std::unique_ptr<MainFormShareWindow> shareWindow_;
  std::unique_ptr<MainFormGroupFilesWindow> groupFilesWindow_;
  std::unique_ptr<ShortcutKeyForm> keyForm_;
  ProgramShutdown shutdown_{*this};
  AboutBoxCommand about_{app_, ports_.platform.clock, [this] { OpenWebSite(); }};
  std::unique_ptr<EditWindowHost> editHost_;
  std::unique_ptr<EditorController> editor_;
  bool shutDown_ = false;
};

// The program's entry: the first start of the session runs the program; a later one hands its two
// parameters to the running one and ends. Answers the exit code.
int ProgramMain(ProgramPorts ports, ui::Backend& backend, std::string_view first, std::string_view second);

}  // namespace qlr
