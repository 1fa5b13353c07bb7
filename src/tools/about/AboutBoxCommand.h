#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tools/about/AboutBox.h"
#include "ui/Application.h"

namespace qlr {

class Clock;

// What the about box says.
struct AboutTexts {
  std::string productName;
  std::string notice;
  std::string comments;
};

// The texts for the maker's addresses ([WebSites] of the administrator file) in that year.
AboutTexts AboutBoxTexts(std::string_view email, std::string_view url, int year);

// The tray menu's "About Quillora": the about box, filled and shown modally in the middle of the
// monitor that holds the tray form.
class AboutBoxCommand {
public:
  // openWebSite: the tray menu's web-site command, which the box's "Website" runs as well.
  AboutBoxCommand(ui::Application& app, Clock& clock, std::function<void()> openWebSite);
  ~AboutBoxCommand();

  void MenuAboutClick(const ui::Form& trayForm, std::string_view email, std::string_view url);

private:
  ui::Application& app_;
  Clock& clock_;
  std::function<void()> openWebSite_;
  std::unique_ptr<TmyAboutBox> box_;
};

}  // namespace qlr
