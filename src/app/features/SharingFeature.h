#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/lifecycle/DataStoreAccess.h"
#include "app/features/FeatureServices.h"
#include "platform/FileSystem.h"
#include "triggers/ShortcutKeyTable.h"
#include "ui/Timer.h"

namespace qlr {

// The button window as the share watch sees it.
class ShareWindow {
public:
  virtual ~ShareWindow() = default;
  // A typing run may hold a group or button.
  virtual bool TypingRuns() const = 0;
  virtual bool EditWindowVisible() const = 0;
  // The caption of a clipboard entry for its text.
  virtual std::string MakeCaption(std::string_view text) = 0;
  // The group list and menus after groups were made; the shown group after its buttons changed.
  virtual void BuildGroupListAndMenus() = 0;
  virtual void Display() = 0;
};

// Share mode: every saved button of a shared group goes to the share file in the shared folder,
// and what other computers wrote there is applied here. The folder is watched by looking at the
// share file's size and time every second; a change starts the short share timer, which applies
// the file.
class SharingFeature final : public Sharing {
public:
  SharingFeature(Platform& platform, ui::Application& app, GroupTable& table, DataStoreAccess& store,
                 ShortcutKeyTable& keys, TrayIcon& tray);

  // The button window that shows what is applied.
  void Attach(ShareWindow& window) { window_ = &window; }

  void WatchShareFolder() override;
  void ShareButton(std::string_view oldCaption, int group, int button) override;

  // A change of the share file was seen: the share timer starts while share mode is on.
  void ShellChangeNotifierChange();
  // Applies the share file.
  void ShareTimerTimer();

  // How often the share file is looked at, and the delay from a change to its application.
  static constexpr unsigned kWatchIntervalMs = 1000;
  static constexpr unsigned kShareDelayMs = 50;
  ui::Timer FolderWatch;
  ui::Timer ShareTimer;

private:
  // The share file as last seen: its size and time, nothing while it is missing.
  struct Seen {
    bool exists = false;
    std::uint64_t size = 0;
    FileTime written = 0;
    bool operator==(const Seen&) const = default;
  };
  Seen Look() const;
  void CheckFolder();
  bool ShareModeOn() const;
  // A group or button may not change under a typing run or an open edit window.
  bool MustWait() const;
  void RegisterChangedKeys(const class ShareFileApplier& applier);

  Platform& platform_;
  GroupTable& table_;
  DataStoreAccess& store_;
  ShortcutKeyTable& keys_;
  TrayIcon& tray_;
  ShareWindow* window_ = nullptr;
  std::optional<Seen> seen_;
  // The file changed while it could not be applied: it is applied at the next look.
  bool pending_ = false;
};

}  // namespace qlr
