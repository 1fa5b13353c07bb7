#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Geometry.h"

namespace qlr::ui {

class Application;
class PopupMenu;

enum class BalloonIcon { None, Information, Warning, Error };

// A message that pops up from the icon in the notification area for a number of seconds.
struct Balloon {
  std::string title;
  std::string text;
  BalloonIcon icon = BalloonIcon::Information;
  int seconds = 10;
};

// The backend's half of a tray icon. Each call answers whether the notification area took it.
class TrayIconPeer {
public:
  virtual ~TrayIconPeer() = default;
  // Puts the icon, with the icon's hint, into the area (again, after the shell started anew).
  virtual bool Add() = 0;
  virtual bool ChangeHint() = 0;
  virtual bool ShowBalloon(const Balloon& balloon) = 0;
  virtual void Remove() = 0;
};

// The program's icon in the notification area of the taskbar: a hint, balloons, a click and a
// menu. A desktop may have no notification area (no shell runs, or it refuses the icon): Add then
// answers false and the program goes on without the icon; should a shell start later, the icon
// comes then, as it comes back whenever the shell starts again.
class TrayIcon {
public:
  explicit TrayIcon(Application& app, std::string hint = {});
  ~TrayIcon();
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  Application& App() const { return app_; }
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint);

  // True when the icon is in the notification area now.
  bool Add();
  void Remove();
  bool Shown() const { return shown_; }
  // Whether the program wants the icon shown (Add without Remove), shown or not.
  bool Wanted() const { return wanted_; }
  // False when the icon is not shown or the area refused the balloon. Seconds below 0 count as 0.
  bool ShowBalloon(std::string title, std::string text, BalloonIcon icon, int seconds);

  // Opens at the cursor on a right click; nullptr: no menu.
  PopupMenu* Menu = nullptr;
  // A click with the left button.
  std::function<void(TrayIcon& sender)> OnClick;

  // Called by the backends.
  void UserClick();
  void UserMenuClick(Point at);
  // The shell (the taskbar with its notification area) started again, with an empty area.
  void ShellRestarted();

private:
  Application& app_;
  std::string hint_;
  bool wanted_ = false;
  bool shown_ = false;
  std::unique_ptr<TrayIconPeer> peer_;
};

}  // namespace qlr::ui
