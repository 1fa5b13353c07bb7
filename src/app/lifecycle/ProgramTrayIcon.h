#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "app/features/FeatureServices.h"
#include "store/StoreHooks.h"
#include "ui/PopupMenu.h"
#include "ui/TrayIcon.h"

namespace qlr {

// What the tray icon's click and menu items do; each is set by the program once its windows exist.
struct TrayCommands {
  std::function<void()> click;
  std::function<void()> about;
  std::function<void()> settings;
  std::function<void()> shortcutKeys;
  std::function<void()> readHelp;
  std::function<void()> webSite;
  std::function<void()> exit;
};

// The program's icon in the notification area: its hint, the balloons of the other features, a click
// and a menu. While the data file's password is asked the icon does nothing.
class ProgramTrayIcon final : public TrayIcon, public TrayIconSwitch {
public:
  explicit ProgramTrayIcon(ui::Application& app);

  // What the click and the menu do. The icon itself comes with AddIcon, which the start calls once
  // the button window shows: nothing before needs it but a balloon, which brings it earlier.
  void Open(TrayCommands commands);

  void ShowBalloon(std::string_view title, std::string_view text, BalloonIcon icon, int seconds) override;
  void AddIcon() override { icon_.Add(); }
  void SetTrayIconEnabled(bool enabled) override;
  // The administrator may take the shortcut-key window out of the menu.
  void ShowShortcutKeysItem(bool shown) { shortcutKeysItem_->Visible = shown; }
  // "Settings" is greyed while the edit window is open.
  void EnableSettingsItem(bool enabled) { settingsItem_->Enabled = enabled; }

  ui::TrayIcon& Icon() { return icon_; }
  ui::PopupMenu& Menu() { return menu_; }

private:
  void BuildMenu();

  ui::TrayIcon icon_;
  ui::PopupMenu menu_;
  TrayCommands commands_;
  ui::MenuItem* settingsItem_ = nullptr;
  ui::MenuItem* shortcutKeysItem_ = nullptr;
  bool enabled_ = true;
};

// The hint of the tray icon: the product and the maker's web domain.
std::string TrayHint(std::string_view makerUrl);

}  // namespace qlr
