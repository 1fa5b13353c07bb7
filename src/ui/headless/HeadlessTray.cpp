/*
 * Keeps a notification area in memory, so that tray icons can be tested without a desktop. A peer
 * registers its icon when it is made and then forwards its calls to the tray, which must outlive
 * it. Registration and display are separate states: an icon stays registered while hidden, which
 * is how a restarted shell can still reach it.
 */
#include "ui/headless/HeadlessTray.h"

#include <algorithm>

namespace qlr::ui {

namespace {

class HeadlessTrayIconPeer final : public TrayIconPeer {
public:
  HeadlessTrayIconPeer(HeadlessTray& tray, TrayIcon& icon) : tray_(tray), icon_(icon) { tray_.Register(icon_); }
  ~HeadlessTrayIconPeer() override {
    // Both maps of the icon must go, as they hold its bare address: one entry for display, one for
    // the restart notice.
    tray_.Take(icon_);
    tray_.Unregister(icon_);
  }

  bool Add() override { return tray_.Put(icon_); }
  bool ChangeHint() override { return tray_.Put(icon_); }
  bool ShowBalloon(const Balloon& balloon) override { return tray_.AddBalloon(icon_, balloon); }
  void Remove() override { tray_.Take(icon_); }

private:
  HeadlessTray& tray_;
  TrayIcon& icon_;
};

}  // namespace

std::unique_ptr<TrayIconPeer> HeadlessTray::CreatePeer(TrayIcon& icon) {
  return std::make_unique<HeadlessTrayIconPeer>(*this, icon);
}

void HeadlessTray::SetAvailable(bool available) {
  available_ = available;
  // Making the area available again does not bring the icons back; they have to be added anew.
  if (!available_) shown_.clear();
}

std::string HeadlessTray::HintOf(const TrayIcon& icon) const {
  const auto found = shown_.find(&icon);
  return found == shown_.end() ? std::string() : found->second;
}

void HeadlessTray::RestartShell() {
  available_ = true;
  shown_.clear();
  // An icon may go or come while it hears of the new shell: walk a copy.
  const std::vector<TrayIcon*> icons = icons_;
  for (TrayIcon* icon : icons) {
    // An icon destroyed by an earlier one's handler has left icons_, so its stale pointer is
    // compared but not followed. Icons registered during the walk are not told.
    if (std::find(icons_.begin(), icons_.end(), icon) != icons_.end()) icon->ShellRestarted();
  }
}

bool HeadlessTray::Put(const TrayIcon& icon) {
  if (!available_) return false;
  // Inserts or overwrites, so adding an icon and changing its hint share this path.
  shown_[&icon] = icon.Hint();
  return true;
}

bool HeadlessTray::AddBalloon(const TrayIcon& icon, const Balloon& balloon) {
  // A balloon needs a shown icon. Those recorded stay in balloons_ after the icon goes.
  if (!Shows(icon)) return false;
  balloons_.push_back(balloon);
  return true;
}

void HeadlessTray::Unregister(TrayIcon& icon) { icons_.erase(std::remove(icons_.begin(), icons_.end(), &icon), icons_.end()); }

}  // namespace qlr::ui
