#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/TrayIcon.h"

namespace qlr::ui {

// The notification area of the headless screen: which icons it shows with which hint, and the
// balloons shown. A test can take the area away (adding fails, as on a desktop without a shell)
// and start the shell again (the area comes back empty and every icon hears of it).
class HeadlessTray {
public:
  std::unique_ptr<TrayIconPeer> CreatePeer(TrayIcon& icon);

  void SetAvailable(bool available);
  bool Available() const { return available_; }
  bool Shows(const TrayIcon& icon) const { return shown_.count(&icon) != 0; }
  // The hint the area shows for the icon; empty when it does not show it.
  std::string HintOf(const TrayIcon& icon) const;
  const std::vector<Balloon>& Balloons() const { return balloons_; }
  // The shell starts again: the area is there and empty, and every icon is told.
  void RestartShell();

  // Called by the headless tray peers.
  bool Put(const TrayIcon& icon);
  bool AddBalloon(const TrayIcon& icon, const Balloon& balloon);
  void Take(const TrayIcon& icon) { shown_.erase(&icon); }
  void Register(TrayIcon& icon) { icons_.push_back(&icon); }
  void Unregister(TrayIcon& icon);

private:
  bool available_ = true;
  std::map<const TrayIcon*, std::string> shown_;
  std::vector<Balloon> balloons_;
  std::vector<TrayIcon*> icons_;
};

}  // namespace qlr::ui
