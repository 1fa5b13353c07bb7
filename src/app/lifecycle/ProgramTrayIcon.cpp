/*
 * Builds the tray icon's hint and menu and routes clicks to commands supplied later. The
 * constructor builds the whole menu while the commands are still empty; Open fills them in and
 * attaches the menu through SetTrayIconEnabled. One flag governs both click and menu, so disabling
 * the icon silences the two together.
 */
#include "app/lifecycle/ProgramTrayIcon.h"

#include "BuildSettings.h"

namespace qlr {

std::string TrayHint(std::string_view makerUrl) {
  std::string_view domain = makerUrl;
  if (const auto scheme = domain.find("://"); scheme != std::string_view::npos) domain.remove_prefix(scheme + 3);
  domain = domain.substr(0, domain.find('/'));
  return "Quillora by " + std::string(domain);
}

ProgramTrayIcon::ProgramTrayIcon(ui::Application& app) : icon_(app, TrayHint(build::MakerUrl)), menu_(app) {
  // The notification area sits at the screen's right edge.
  menu_.AlignRight = true;
  BuildMenu();
}

void ProgramTrayIcon::BuildMenu() {
  // The items read commands_ when chosen, not when built, so commands set later take effect
  // without rebuilding the menu. A command left empty does nothing.
  auto run = [](const std::function<void()>& command) {
    if (command) command();
  };
  menu_.Add("&About Quillora", [this, run](ui::MenuItem&) { run(commands_.about); });
  settingsItem_ = &menu_.Add("Settings", [this, run](ui::MenuItem& item) {
    if (item.Enabled) run(commands_.settings);
  });
  shortcutKeysItem_ = &menu_.Add("Shortcut Keys", [this, run](ui::MenuItem&) { run(commands_.shortcutKeys); });
  menu_.AddSeparator();
  menu_.Add("Read Help File", [this, run](ui::MenuItem&) { run(commands_.readHelp); });
  menu_.Add("Quillora Web Site", [this, run](ui::MenuItem&) { run(commands_.webSite); });
  menu_.AddSeparator();
  menu_.Add("E&xit", [this, run](ui::MenuItem&) { run(commands_.exit); });
}

void ProgramTrayIcon::Open(TrayCommands commands) {
  commands_ = std::move(commands);
  icon_.OnClick = [this](ui::TrayIcon&) {
    if (enabled_ && commands_.click) commands_.click();
  };
  // Applies the current state instead of forcing it on, so an icon disabled before Open stays
  // without a menu.
  SetTrayIconEnabled(enabled_);
}

void ProgramTrayIcon::SetTrayIconEnabled(bool enabled) {
  enabled_ = enabled;
  icon_.Menu = enabled ? &menu_ : nullptr;
}

void ProgramTrayIcon::ShowBalloon(std::string_view title, std::string_view text, BalloonIcon icon, int seconds) {
  // Runs before every balloon, even after AddIcon, so Add has to cope with repeated calls.
  icon_.Add();
  icon_.ShowBalloon(std::string(title), std::string(text),
                    icon == BalloonIcon::Error ? ui::BalloonIcon::Error : ui::BalloonIcon::Information, seconds);
}

}  // namespace qlr
