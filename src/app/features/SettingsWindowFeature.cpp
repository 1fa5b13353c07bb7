/*
 * Builds the settings window with the objects its pages act through, opens it on a chosen page,
 * and passes its requests on to the button window. PrepareOtherWindows does the building once; the
 * methods that open the window or choose the data folder call it first, so they work in any order.
 * The button window is optional throughout: without it the forwarding calls do nothing, but it
 * must be attached before the build for the groups page to exist. Open places the window, shows
 * it, then stores its bounds and saves the settings.
 */
#include "app/features/SettingsWindowFeature.h"

#include <algorithm>

#include "app/features/SettingsBackupBox.h"
#include "app/features/SettingsCommands.h"
#include "app/features/SettingsShareBox.h"
#include "app/lifecycle/DataStoreAccess.h"
#include "platform/Platform.h"
#include "store/GroupTable.h"
#include "settings/DirectoriesPage.h"
#include "settings/GroupsPage.h"
#include "settings/OptionsPage.h"
#include "settings/SettingsPage.h"
#include "ui/Application.h"

namespace qlr {
namespace {
constexpr char kGroupsPage[] = "GroupsPage";
constexpr char kDirectoriesPage[] = "DirectoriesPage";
}  // namespace

// The rule is built from parts_, which is declared before it and so already holds the references.
SettingsWindowFeature::SettingsWindowFeature(Parts parts)
    : parts_(std::move(parts)), programFiles_(parts_.platform.systemInfo, parts_.platform.environment, parts_.dialogs) {}

// Defined here because the header only forward-declares some of the types the unique_ptr members
// delete; they are complete in this place.
SettingsWindowFeature::~SettingsWindowFeature() = default;

// The form marks the build as done, so later calls return at once and keep the same pages. It is
// made last because it and its page functions use the model, the commands and the boxes; being
// declared last, it is also destroyed before them.
void SettingsWindowFeature::PrepareOtherWindows() {
  if (form_) return;
  model_ = std::make_unique<SetupOptionsModel>(parts_.options, parts_.store.Admin());
  commands_ = std::make_unique<SettingsCommands>(parts_.app, parts_.platform, parts_.dialogs, parts_.table, parts_.store,
                                                 parts_.variables, programFiles_, parts_.reloadData);
  backupBox_ = std::make_unique<SettingsBackupBox>(parts_.app, parts_.platform.files, parts_.dialogs, parts_.options,
                                                   parts_.store, programFiles_, parts_.backups);
  shareBox_ = std::make_unique<SettingsShareBox>(SettingsShareBox::Parts{parts_.app, parts_.platform, parts_.dialogs,
                                                                         parts_.table, parts_.store, programFiles_,
                                                                         parts_.sharing, parts_.groupFiles});
  // Each entry holds a function that makes its page when run, reading the members through this at
  // that time. Directories is the fourth entry with the groups page and the third without it, so
  // these pages are looked up by name, not by a fixed number.
  std::vector<SetupPageEntry> pages;
  pages.push_back({"SettingsPage", "Settings", [this](SetupPageSite& site) {
                     return std::make_unique<SettingsPage>(site, *this, *commands_, *backupBox_);
                   }});
  pages.push_back({"OptionsPage", "Options",
                   [this](SetupPageSite& site) { return std::make_unique<OptionsPage>(site, *commands_); }});
  // The groups page acts on the button window, which exists by the time the start-up readies the
  // windows.
  if (buttonWindow_ != nullptr) {
    pages.push_back({kGroupsPage, "Groups", [this](SetupPageSite& site) {
                       return std::make_unique<GroupsPage>(site, buttonWindow_->GroupsPage());
                     }});
  }
  pages.push_back({kDirectoriesPage, "Directories", [this](SetupPageSite& site) {
                     return std::make_unique<DirectoriesPage>(site, *commands_, *shareBox_);
                   }});
  form_ = std::make_unique<TSetupForm>(parts_.app, *model_, *this, std::move(pages));
}

void SettingsWindowFeature::Open(int pageIndex) {
  PrepareOtherWindows();
  // A window already on screen keeps its place and only changes its page; the steps before opening
  // are not repeated.
  if (!form_->Visible()) {
    // A run typing now ends first: the window changes what a run reads.
    if (parts_.haltTyping) parts_.haltTyping();
    // The button window does not fade or hide under the open window; its close starts the idle
    // time anew.
    if (buttonWindow_ != nullptr) buttonWindow_->StopFadeTimer();
    // Where the user left it; never smaller than its pages need.
    const WindowPlace& place = parts_.options.SetupWindow;
    // With a design width of 600, a stored width of 400 opens at 600 and one of 800 stays 800.
    form_->SetBounds(place.XPosition, place.YPosition, std::max(place.Width, form_->DesignWidth()),
                     std::max(place.Height, form_->DesignHeight()));
  }
  form_->ShowOnPage(pageIndex);
  // The bounds are read back after ShowOnPage returns and must be in the options before the save
  // below writes them.
  parts_.options.SetupWindow = {form_->Left(), form_->Top(), form_->Width(), form_->Height()};
  parts_.app.ProcessMessages();
  parts_.store.Store().SaveSetupSettings();
}

void SettingsWindowFeature::ShowSettingsWindow() { Open(0); }

void SettingsWindowFeature::ShowGroupSettings() {
  // The page lookup needs the form, so it is built before Open would do it.
  PrepareOtherWindows();
  const int groups = form_->PageIndexOf(kGroupsPage);
  // Without a groups page the lookup is negative, and the first page opens instead.
  Open(groups >= 0 ? groups : 0);
}

void SettingsWindowFeature::ShowShareSettings() {
  PrepareOtherWindows();
  GroupTable& table = parts_.table;
  // Groups count from 1, so a current group of 0 or one past the count marks nothing. The flag is
  // set before the window opens, so the list of shared groups read from the table already has it,
  // and it stays set however the window is closed.
  if (table.CurGroup >= 1 && table.CurGroup <= table.GroupCount()) {
    table.Groups[static_cast<std::size_t>(table.CurGroup)].ShareChanges = true;
  }
  Open(form_->PageIndexOf(kDirectoriesPage));
}

// The commands exist only after the build; the settings window itself is not shown here.
void SettingsWindowFeature::FindDataDirButtonClick() {
  PrepareOtherWindows();
  commands_->ChooseDataFolder();
}

void SettingsWindowFeature::ShowLoadedData() {
  // Before the build there are no pages to refresh.
  if (form_) form_->ShowLoadedData();
}

void SettingsWindowFeature::ResetFadeTimer() {
  if (buttonWindow_ != nullptr) buttonWindow_->ResetFadeTimer();
}

void SettingsWindowFeature::ApplyAdvancedTracking(bool on) {
  if (buttonWindow_ != nullptr) buttonWindow_->ApplyAdvancedTracking(on);
}

int SettingsWindowFeature::ButtonWindowAlpha() {
  constexpr int kOpaque = 255;
  // With no button window to ask, the answer is 255, fully opaque.
  return buttonWindow_ != nullptr ? buttonWindow_->Alpha() : kOpaque;
}

void SettingsWindowFeature::ApplyFadeTimer(const FadeTimerAfterClose& timer) {
  if (buttonWindow_ != nullptr) buttonWindow_->ApplyFadeTimer(timer);
}

void SettingsWindowFeature::SaveChangedGroups() {
  if (buttonWindow_ != nullptr) buttonWindow_->SaveChangedGroups();
}

void SettingsWindowFeature::OpenHelp() { parts_.help.OpenHelp(); }

}  // namespace qlr
