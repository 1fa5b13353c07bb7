#pragma once
#include <memory>
#include <vector>

#include "settings/SetupPage.h"
#include "settings/SetupWindowHost.h"
#include "store/SetupOptions.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/PageControl.h"
#include "ui/StatusBar.h"

namespace qlr {

// The settings window "Quillora Settings": its pages, Help and Close, and a status bar that shows
// the hint of the control under the pointer. It is made once and hidden between uses; the pages
// show the options model and hand every change to it.
class TSetupForm final : public ui::Form {
public:
  TSetupForm(ui::Application& app, SetupOptionsModel& model, SetupWindowHost& host, std::vector<SetupPageEntry> pages);

  ui::PageControl& PageControl;
  ui::Button& HelpButton;
  ui::Button& DoneButton;
  ui::StatusBar& StatusBar;

  // Opens the window modally on that page (a page that is not there gives the first); when it is
  // showing already, only the page changes.
  void ShowOnPage(int pageIndex);

  // The size at which every page shows all of its controls.
  int DesignWidth() const;
  int DesignHeight() const;

  int PageCount() const { return static_cast<int>(pages_.size()); }
  SetupPage& Page(int index) { return *pages_[static_cast<std::size_t>(index)]; }
  // The index of the page of that name; -1 when there is none.
  int PageIndexOf(const std::string& name) const;

  // Set once a page changed groups or buttons; stays set for the run.
  bool SetupDirty() const { return setupDirty_; }

  // The program read its data files again (a restore, another data folder): every page shows what
  // was loaded, also while the window is open.
  void ShowLoadedData();

  void FormResize();
  void FormClose();
  void FormMouseWheel(int delta, ui::Control* under, bool& handled);
  void HelpButtonClick();

private:
  SetupOptionsModel& model_;
  SetupWindowHost& host_;
  std::vector<std::unique_ptr<SetupPage>> pages_;
  std::vector<std::string> pageNames_;
  bool setupDirty_ = false;
};

}  // namespace qlr
