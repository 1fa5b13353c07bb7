/*
 * Imports and exports groups as group files or CSV files, started by a menu command, by a path
 * handed in or by the polled group list. Each import builds short-lived Dialogs and Keys adapters
 * and packs them with the platform services, the group table and the desktop size into an
 * ExchangeContext. A successful import then goes through ShowImport, which brings the group order,
 * lists and menus in line with the table. The poll reaches the same import through PollHost. The
 * window pointer stays null until Attach, so code that uses the window tests it first.
 */
#include "app/features/GroupFilesFeature.h"

#include <stdexcept>

#include "BuildSettings.h"
#include "app/features/ExportForm.h"
#include "app/lifecycle/StoreAccess.h"
#include "base/AsciiCase.h"
#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"
#include "store/DataStore.h"
#include "ui/Application.h"
#include "ui/FileDialog.h"
#include "ui/Monitor.h"

namespace qlr {

namespace {

constexpr char kFilter[] =
    "Quillora Group files (*.qgf)|*.qgf|Comma Separated Value files (*.csv)|*.csv|All files (*.*)|*.*";
// Filter numbers count from 1 in the order of the pairs in kFilter, so a change to that order has
// to be made here too.
constexpr int kCsvFilter = 2;
constexpr int kAllFilesFilter = 3;
constexpr std::uint32_t kListRetryMilliseconds = 100;
// Whose timer the error log names for the group list's poll.
constexpr char kPollSender[] = "TMainForm";

// Swaps the extension for the one of the chosen filter. A dot counts only after the last slash:
// "C:\a.b\Work" with filter 2 keeps its whole stem and becomes "C:\a.b\Work.csv", while "Work.qgf"
// becomes "Work.csv". With the all-files filter the extension is dropped and none is added.
std::string WithExtensionOfFilter(const std::string& name, int filterIndex) {
  const std::size_t slash = name.find_last_of("\\/");
  const std::size_t dot = name.rfind('.');
  const std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? name.substr(0, dot) : name;
  if (filterIndex == kAllFilesFilter) return stem;
  return stem + (filterIndex == kCsvFilter ? ".csv" : ".qgf");
}

}  // namespace

// The exchange's questions, as the program's shared dialogs ask them.
class GroupFilesFeature::Dialogs final : public ExchangeDialogs {
public:
  explicit Dialogs(SharedDialogs& dialogs) : dialogs_(dialogs) {}
  void ShowError(const std::string& text) override { dialogs_.MyMessageDlg(text, MsgDlgType::mtError, mbOK); }
  std::optional<std::string> AskPassword(const std::string& caption, const std::string& prompt) override {
    std::string typed;
    // No value means the query was not confirmed, which keeps a cancel apart from an empty
    // password that was entered.
    if (!dialogs_.InputQuery(caption, prompt, typed)) return std::nullopt;
    return typed;
  }

private:
  SharedDialogs& dialogs_;
};

// Registrations released through the shortcut-key table, which keeps ids and values in step.
class GroupFilesFeature::Keys final : public ImportHotKeys {
public:
  explicit Keys(ShortcutKeyTable& keys) : keys_(keys) {}
  void ReleaseGroupKeys(std::int32_t group) override { keys_.UnregGroupHotKeys(group); }
  void ReleaseKey(std::int32_t group, std::int32_t button) override {
    // A shortcut of 0 releases the key of this one button.
    keys_.UpdateShortCut(FunctionId{group, button}, 0);
  }

private:
  ShortcutKeyTable& keys_;
};

// Serves one poll of the group list and is built anew for each. The fromTimer flag picks how a
// damaged file is reported: the timer's poll logs it, a poll asked for directly shows the message.
class GroupFilesFeature::PollHost final : public GroupListHost {
public:
  // fromTimer: the minute timer's poll, which shows no message about a damaged file.
  PollHost(GroupFilesFeature& feature, bool fromTimer) : feature_(feature), fromTimer_(fromTimer) {}

  Import ImportListedGroup(const std::string& path, std::int32_t stamp, bool& limitShown) override {
    Dialogs dialogs(feature_.ctx_.dialogs);
    Keys keys(feature_.ctx_.keyTable);
    ExchangeContext context = feature_.MakeContext(dialogs, keys);
    GroupFileImportRequest request;
    request.path = path;
    request.replaceButtons = feature_.admin_.AutoDelButtons;
    request.interactive = false;
    request.stamp = stamp;
    // The flag belongs to the caller, so what one import records in it is still there for the next
    // import given the same flag.
    request.limitShown = &limitShown;
    request.showNotValid = !fromTimer_;
    const ExchangeImport result = ImportGroupFile(context, request);
    switch (result.outcome) {
      case ExchangeOutcome::Imported:
        feature_.ShowImport(result);
        feature_.ctx_.keyTable.RegGroupHotKeys(result.group);
        return Import::Done;
      case ExchangeOutcome::GroupLimit:
        return Import::Skipped;
      case ExchangeOutcome::NotValid:
        break;
    }
    // A damaged file is passed by, so the groups listed after it still come; the timer's poll
    // keeps it in the error log instead of showing it, once for each version published.
    if (fromTimer_) feature_.LogDamagedListedFile(path, stamp);
    return Import::Skipped;
  }
  void DeleteGroup(const std::string& name) override {
    if (feature_.window_ != nullptr) feature_.window_->DeleteGroup(name);
  }
  void ProcessMessages() override { feature_.ctx_.app.ProcessMessages(); }
  void SaveSettings() override { feature_.ctx_.store.SaveSettings(false); }

private:
  GroupFilesFeature& feature_;
  bool fromTimer_;
};

GroupFilesFeature::GroupFilesFeature(ProgramContext& context, AdminConfig& admin, DataStore& store)
    : ctx_(context), admin_(admin), store_(store) {}

ExchangeContext GroupFilesFeature::MakeContext(ExchangeDialogs& dialogs, ImportHotKeys& keys) {
  const ui::MonitorList monitors = ctx_.app.Monitors();
  // With no monitors the rectangle is empty and the exchange gets a desktop of 0 by 0. Otherwise
  // the size is a difference of edges, so a desktop reaching from -1920 to 1920 is 3840 wide.
  const Rect desktop = monitors.empty() ? Rect{} : ui::DesktopRect(monitors);
  return ExchangeContext{ctx_.platform.files,  ctx_.platform.clock, ctx_.table, dialogs, keys, build::GroupFileKey,
                         admin_.Override,      desktop.right - desktop.left, desktop.bottom - desktop.top};
}

// Returns the selector place counted from 1, so index 3 gives 4. The result is 0 when no window is
// attached, and also when the selector does not hold the group, since -1 + 1 is 0. A newly created
// group joins the group order even without a window; a group imported over keeps the place it had.
int GroupFilesFeature::ShowImport(const ExchangeImport& result) {
  const std::string name = ctx_.table.Groups[static_cast<std::size_t>(result.group)].Name;
  if (result.created) ctx_.store.GroupOrder().push_back(name);
  if (window_ == nullptr) return 0;
  window_->BuildGroupListAndMenus();
  if (result.group == ctx_.table.CurGroup) window_->GroupListChange();
  return window_->GroupListIndexOf(name) + 1;
}

// A result of 0 covers a failed import as well as an import with no window to show it in. All
// request fields but the path keep their defaults.
int GroupFilesFeature::LoadGroupFromFile(std::string_view path) {
  Dialogs dialogs(ctx_.dialogs);
  Keys keys(ctx_.keyTable);
  ExchangeContext context = MakeContext(dialogs, keys);
  GroupFileImportRequest request;
  request.path = std::string(path);
  const ExchangeImport result = ImportGroupFile(context, request);
  if (result.outcome != ExchangeOutcome::Imported) return 0;
  return ShowImport(result);
}

void GroupFilesFeature::LoadGroupMenuClick() {
  ui::FileDialog dialog(ctx_.app, ui::FileDialogKind::Open);
  if (window_ != nullptr) dialog.Owner = &window_->DialogOwner();
  dialog.InitialDir = ctx_.options.LoadDir;
  dialog.Filter = kFilter;
  dialog.DefaultExt = "qgf";
  dialog.FilterIndex = ctx_.options.LoadType;
  dialog.Title = "Import Quillora Group File";
  if (!dialog.Execute()) return;
  // Folder and filter are remembered once a file is picked, even if its import then fails.
  ctx_.options.LoadDir = ExtractFilePath(dialog.FileName);
  ctx_.options.LoadType = dialog.FilterIndex;
  Dialogs dialogs(ctx_.dialogs);
  Keys keys(ctx_.keyTable);
  ExchangeContext context = MakeContext(dialogs, keys);
  ExchangeImport result;
  // The path decides which reader is used, not the chosen filter, so both kinds can be picked
  // under "All files".
  if (IsGroupFilePath(dialog.FileName)) {
    GroupFileImportRequest request;
    request.path = dialog.FileName;
    result = ImportGroupFile(context, request);
  } else {
    result = ImportCsvFile(context, dialog.FileName);
  }
  if (result.outcome != ExchangeOutcome::Imported) return;
  const int entry = ShowImport(result);
  if (window_ == nullptr || entry <= 0) return;
  // The entry counts from 1 and the selector from 0, so entry 1 selects index 0. Pending messages
  // then run before the selection is read back, and the keys are registered for the group the
  // selector names at that point.
  window_->SelectGroupListEntry(entry - 1);
  ctx_.app.ProcessMessages();
  ctx_.keyTable.RegGroupHotKeys(ctx_.table.FindGroup(window_->SelectedGroupName()));
  ctx_.store.SaveSettings(false);
}

// The returned name is set after a cancel too, so callers must look at chosen. The incoming
// filterIndex is not read; the dialog starts from the saved type and hands back the final one.
std::string GroupFilesFeature::ChooseExportFile(const std::string& groupName, int& filterIndex, bool& chosen) {
  ui::FileDialog dialog(ctx_.app, ui::FileDialogKind::Save);
  if (window_ != nullptr) dialog.Owner = &window_->DialogOwner();
  dialog.FilterIndex = ctx_.options.SaveType;
  dialog.InitialDir = ctx_.options.SaveDir;
  // SaveDir is joined without a separator and so must end in a backslash: "C:\Out\" and "Work"
  // with type 2 give "C:\Out\Work.csv". Types other than CSV start with ".qgf".
  dialog.FileName = ctx_.options.SaveDir + groupName + (ctx_.options.SaveType == kCsvFilter ? ".csv" : ".qgf");
  dialog.Filter = kFilter;
  dialog.DefaultExt = "qgf";
  dialog.Title = "Export Quillora Group File";
  // The name box follows the chosen type's extension.
  dialog.OnTypeChange = [](ui::FileDialog& sender, std::string& shownName) {
    shownName = WithExtensionOfFilter(shownName, sender.FilterIndex);
  };
  chosen = dialog.Execute();
  filterIndex = dialog.FilterIndex;
  return dialog.FileName;
}

void GroupFilesFeature::SaveGroupToFile(int group) {
  // Groups are numbered from 1, and 0 stands for no group.
  if (group < 1 || group > ctx_.table.GroupCount()) return;
  if (!DirectoryExists(ctx_.platform.files, ctx_.options.SaveDir)) {
    const ModalResult answer = ctx_.dialogs.MyMessageDlg(
        "The Group Export Directory\n\n" + ctx_.options.SaveDir +
            " is not available.\n\nDo you want to save the file in another directory?",
        MsgDlgType::mtConfirmation, mbYes | mbNo);
    if (answer != mrYes) return;
    ctx_.options.SaveDir = ctx_.store.Folders().DataDir;
  }
  // The name is copied because the group number may no longer fit once the dialogs have been open;
  // the lookup before the export relies on it.
  const std::string groupName = ctx_.table.Groups[static_cast<std::size_t>(group)].Name;
  int filterIndex = ctx_.options.SaveType;
  bool chosen = false;
  const std::string path = ChooseExportFile(groupName, filterIndex, chosen);
  // The name is checked also after Cancel, as it always was.
  const std::string fileName = ExtractFileName(path);
  if (!IsValidFileName(fileName)) {
    ctx_.dialogs.MyMessageDlg(InvalidFileNameText(fileName), MsgDlgType::mtError, mbOK);
    return;
  }
  if (!chosen) return;
  ctx_.options.SaveDir = ExtractFilePath(path);
  ctx_.options.SaveType = filterIndex;
  const bool groupFile = IsGroupFilePath(path);
  TExportForm form(ctx_.app, groupName, groupFile ? TExportForm::Kind::GroupFile : TExportForm::Kind::Csv,
                   admin_.ExportOptions);
  form.PlaceAt(store_.ExportDialogPlace());
  const bool ok = form.ShowModal() == mrOk;
  // Place and choices are kept before the answer is tested, so they survive a cancelled dialog.
  store_.SaveExportDialogState(Point{form.Left(), form.Top()}, form.Choices());
  if (!ok) return;
  // Remote deletion is requested only for a group file; for a CSV export a ticked box has no
  // effect.
  ExportRequest request{path, form.Choices(), form.PasswordBox.Text(), groupFile && form.DelGroup.Checked()};
  if (request.deleteFromRemote &&
      ctx_.dialogs.MyMessageDlg("Are you sure you want to delete the " + groupName + " group from the remote computers?",
                                MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
    // Declining gives up the whole export, not just the deletion.
    return;
  }
  Dialogs dialogs(ctx_.dialogs);
  // Each call waits 100 ms and then runs pending messages, so the windows go on responding between
  // waits.
  const auto pause = [this] {
    ctx_.platform.clock.Sleep(kListRetryMilliseconds);
    ctx_.app.ProcessMessages();
  };
  // The group may have changed while the dialogs were open; it is looked up again by name.
  const int current = ctx_.table.FindGroup(groupName);
  if (current == 0) return;
  ExportGroupFile(ctx_.platform.files, ctx_.platform.clock, dialogs, pause,
                  ctx_.table.Groups[static_cast<std::size_t>(current)], request, build::GroupFileKey);
}

void GroupFilesFeature::MinuteTick() {
  // This test comes before the counter, so minutes spent with monitoring off do not count towards
  // the interval.
  if (!admin_.Monitor) return;
  if (!pollCounter_.MinuteTick(admin_.CheckInterval)) return;
  PollHost host(*this, true);
  qlr::ProcessGroupListFile(false, admin_.GroupFile, admin_.GroupFileAge, ctx_.platform.files, ctx_.platform.clock,
                            ctx_.table, host);
}

// Runs at once, without regard to the Monitor setting or the minute counter. The qlr:: prefix is
// needed to reach the free function; without it the name would find this method.
void GroupFilesFeature::ProcessGroupListFile(bool force) {
  PollHost host(*this, false);
  qlr::ProcessGroupListFile(force, admin_.GroupFile, admin_.GroupFileAge, ctx_.platform.files, ctx_.platform.clock,
                            ctx_.table, host);
}

void GroupFilesFeature::LogDamagedListedFile(const std::string& path, std::int32_t stamp) {
  // The set refuses a pair it already holds, which ends the call. Paths are compared in upper
  // case, so "c:\a.qgf" and "C:\A.QGF" with the same stamp are logged once, while a new stamp is
  // logged again.
  if (!loggedDamage_.emplace(AsciiUpperCase(path), stamp).second) return;
  ctx_.features.errorLog.LogError(std::runtime_error(path + " " + kNotAGroupFileText), kPollSender);
}

}  // namespace qlr
