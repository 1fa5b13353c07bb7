#include "app/features/SharingFeature.h"

#include "app/lifecycle/ProgramContext.h"
#include "platform/FileHelpers.h"
#include "store/exchange/ShareFile.h"
#include "store/exchange/ShareFileApply.h"
#include "store/exchange/SharingOptions.h"

namespace qlr {

namespace {
constexpr int kChangeBalloonSeconds = 20;
}  // namespace

SharingFeature::SharingFeature(Platform& platform, ui::Application& app, GroupTable& table, DataStoreAccess& store,
                               ShortcutKeyTable& keys, TrayIcon& tray)
    : FolderWatch(app, kWatchIntervalMs, false),
      ShareTimer(app, kShareDelayMs, false),
      platform_(platform),
      table_(table),
      store_(store),
      keys_(keys),
      tray_(tray) {
  FolderWatch.OnTimer = [this](ui::Timer&) { CheckFolder(); };
  ShareTimer.OnTimer = [this](ui::Timer&) { ShareTimerTimer(); };
}

bool SharingFeature::ShareModeOn() const {
  const AdminConfig& admin = store_.Admin();
  return ModeOf(admin) == SharingMode::Share && !admin.GroupFile.empty();
}

SharingFeature::Seen SharingFeature::Look() const {
  const std::string& path = store_.Admin().GroupFile;
  if (path.empty()) return {};
  for (const FindData& found : platform_.files.FindFiles(path)) {
    if (!(found.attributes & fileattr::Directory)) return {true, found.size, found.lastWriteTime};
  }
  return {};
}

void SharingFeature::WatchShareFolder() {
  // A file that is there when the watch starts may hold records written while this computer was
  // starting: its first look applies them, as it would a file made after it.
  seen_ = Seen{};
  // Nothing is looked at while share mode is off; choosing it starts the watch anew.
  FolderWatch.SetEnabled(ShareModeOn());
}

void SharingFeature::CheckFolder() {
  if (!ShareModeOn()) return;
  const Seen now = Look();
  if (seen_ && now == *seen_ && !pending_) return;
  seen_ = now;
  ShellChangeNotifierChange();
}

void SharingFeature::ShellChangeNotifierChange() {
  if (store_.Admin().ShareChanges && !ShareTimer.Enabled()) ShareTimer.SetEnabled(true);
}

bool SharingFeature::MustWait() const {
  if (window_ == nullptr) return true;
  return window_->TypingRuns();
}

void SharingFeature::ShareTimerTimer() {
  ShareTimer.SetEnabled(false);
  // An open edit window lets the records wait for the next change of the folder.
  if (window_ != nullptr && window_->EditWindowVisible()) {
    pending_ = false;
    return;
  }
  // A typing run may hold a group or button: the records are applied at the next look.
  pending_ = MustWait();
  if (pending_) return;
  AdminConfig& admin = store_.Admin();
  ShareFileApplier applier(table_, store_.Store().Cipher(), admin.ShareTime,
                           {platform_.systemInfo.GetCompName(), platform_.systemInfo.GetWinUserName(),
                            platform_.clock.Now(), [this](std::string_view text) { return window_->MakeCaption(text); }});
  switch (ApplyShareFile(platform_.files, admin.GroupFile, applier)) {
    case ShareFileState::NoShareFile:
      admin.ShareTime = 0;
      return;
    case ShareFileState::FolderMissing:
      // A share that dropped out is no empty share: what was applied stays applied.
      return;
    case ShareFileState::Unreadable:
      // The rest is read at the next look; what was applied before the file failed is kept.
      pending_ = true;
      break;
    case ShareFileState::Read:
      break;
  }
  admin.ShareTime = applier.ShareTime();
  if (!applier.CreatedGroups().empty()) {
    for (const std::int32_t g : applier.CreatedGroups()) store_.GroupOrder().push_back(table_.Groups[static_cast<std::size_t>(g)].Name);
    window_->BuildGroupListAndMenus();
  }
  RegisterChangedKeys(applier);
  if (applier.RedisplayNeeded()) window_->Display();
  if (applier.Changed() && admin.ChangeMsg) {
    tray_.ShowBalloon(kProductName, applier.Message(), TrayIcon::BalloonIcon::Information, kChangeBalloonSeconds);
  }
}

void SharingFeature::RegisterChangedKeys(const ShareFileApplier& applier) {
  for (const SharedKeyChange& change : applier.KeyChanges()) {
    ButtonRec& button = table_.Groups[static_cast<std::size_t>(change.group)].Buttons[static_cast<std::size_t>(change.button)];
    // The registration follows the new key; a key the system refuses is dropped, as a key that
    // cannot act would only mislead.
    button.ShortcutKey = change.oldKey;
    const FunctionId function{change.group, change.button};
    if (!keys_.UpdateShortCut(function, change.newKey)) keys_.UpdateShortCut(function, 0);
  }
}

void SharingFeature::ShareButton(std::string_view oldCaption, int group, int button) {
  if (!ShareModeOn() || group < 1 || group > table_.GroupCount()) return;
  const GroupRec& g = table_.Groups[static_cast<std::size_t>(group)];
  if (!g.ShareChanges || button < 1 || button > g.NumButtons()) return;
  const ButtonRec& b = g.Buttons[static_cast<std::size_t>(button)];
  ShareRecord record;
  record.time = platform_.clock.Now();
  record.computer = platform_.systemInfo.GetCompName();
  record.user = platform_.systemInfo.GetWinUserName();
  record.group = g.Name;
  record.oldCaption = oldCaption;
  record.caption = b.Name;
  record.hint = b.Hint;
  record.text = b.Text;
  record.textColor = b.TextColor;
  record.faceColour = b.ButtonColor;
  record.shortcutKey = b.ShortcutKey;
  record.phrase = b.ShortcutPhrase;
  record.watch = b.WindowWatch;
  // A change that cannot be written is not shared; the user's own save is not affected.
  AppendShareRecord(platform_.files, store_.Admin().GroupFile, store_.Store().Cipher(), record);
}

}  // namespace qlr
