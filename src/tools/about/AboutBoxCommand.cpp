/*
 * Answers the tray menu's about command. The box is made at the first click and kept for later
 * ones, while its texts and position are worked out anew each time, so a changed address, year or
 * tray form position shows at the next opening.
 */
#include "tools/about/AboutBoxCommand.h"

#include "BuildSettings.h"
#include "base/DateTime.h"
#include "platform/Clock.h"
#include "ui/DialogPlacement.h"

namespace qlr {

AboutTexts AboutBoxTexts(std::string_view email, std::string_view url, int year) {
  return AboutTexts{
      .productName = "Quillora Summit V3.8.1",
      .notice = std::string(build::MakerNotice) + std::to_string(year),
      .comments = "Email: " + std::string(email) + "\n" + "Web: " + std::string(url) + "\n\n",
  };
}

AboutBoxCommand::AboutBoxCommand(ui::Application& app, Clock& clock, std::function<void()> openWebSite)
    : app_(app), clock_(clock), openWebSite_(std::move(openWebSite)) {}

AboutBoxCommand::~AboutBoxCommand() = default;

void AboutBoxCommand::MenuAboutClick(const ui::Form& trayForm, std::string_view email, std::string_view url) {
  if (!box_) {
    box_ = std::make_unique<TmyAboutBox>(app_);
    box_->OpenWebSite = openWebSite_;
  }
  // The year in the notice is the clock's current one, not a fixed one.
  const AboutTexts texts = AboutBoxTexts(email, url, DecodeDate(clock_.Now()).Year);
  box_->ProductName.SetCaption(texts.productName);
  box_->Copyright.SetCaption(texts.notice);
  box_->Comments.SetCaption(texts.comments);
  // The tray form's top left corner alone picks the monitor.
  const ui::Monitor monitor = ui::MonitorNearest(app_.Monitors(), Point{trayForm.Left(), trayForm.Top()});
  const Point at = ui::CentreOnMonitor(Size{box_->Width(), box_->Height()}, monitor);
  box_->SetBounds(at.x, at.y, box_->Width(), box_->Height());
  box_->ShowModal();
}

}  // namespace qlr
