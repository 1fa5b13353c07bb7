/*
 * Builds the settings window out of a list of page entries and drives it from opening to closing.
 * The constructor creates a tab sheet and a page for each entry, and hands the page a callback
 * that marks the setup dirty. Showing refreshes the pages from the options model, then lays them
 * out. Closing lets the pages hand on their data first, saves if the dirty flag is set, and ends
 * with the fade timer.
 */
#include "settings/SetupForm.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/ListBox.h"

namespace qlr {
namespace {
constexpr int kMinimumWidth = 425;
constexpr int kDesignWidth = 460;
constexpr int kDesignHeight = 720;
constexpr char kSavingText[] = "Saving settings...";
}  // namespace

TSetupForm::TSetupForm(ui::Application& app, SetupOptionsModel& model, SetupWindowHost& host,
                       std::vector<SetupPageEntry> pages)
    : Form(app, "TSetupForm", "SetupForm"),
      PageControl(Add<ui::PageControl>("PageControl")),
      HelpButton(Add<ui::Button>("HelpButton")),
      DoneButton(Add<ui::Button>("DoneButton")),
      StatusBar(Add<ui::StatusBar>("StatusBar")),
      model_(model),
      host_(host) {
  SetCaption("Quillora Settings");
  SetBorderStyle(ui::BorderStyle::SizeToolWin);
  FocusSink().SetLeft(-200);
  SetBounds(0, 0, DesignWidth(), DesignHeight());

  HelpButton.SetCaption("Help");
  HelpButton.OnClick = [this](ui::Control&) { HelpButtonClick(); };
  DoneButton.SetCaption("Close");
  DoneButton.modalResult = mrOk;
  DoneButton.Cancel = true;
  StatusBar.SetSimplePanel(true);
  StatusBar.SetAutoHint(true);

  for (SetupPageEntry& entry : pages) {
    ui::TabSheet& sheet = PageControl.AddPage(entry.name, entry.caption);
    // The site is a local of this pass, so a page must copy what it keeps from it.
    SetupPageSite site{*this, sheet, model_, [this] { setupDirty_ = true; }};
    pages_.push_back(entry.make(site));
    // Grows in step with pages_, so a name's position here is also its page index.
    pageNames_.push_back(entry.name);
  }
  PageControl.OnChange = [this](ui::Control&) {
    if (Visible()) DropFocus();
  };
  OnResize = [this](ui::Control&) { FormResize(); };
  OnMouseWheel = [this](ui::Form&, int delta, ui::Control* under, bool& handled) { FormMouseWheel(delta, under, handled); };
  OnClose = [this](ui::Form&, ui::CloseAction&) { FormClose(); };
  FormResize();
}

int TSetupForm::DesignWidth() const { return Scale(kDesignWidth); }
int TSetupForm::DesignHeight() const { return Scale(kDesignHeight); }

int TSetupForm::PageIndexOf(const std::string& name) const {
  const auto it = std::find(pageNames_.begin(), pageNames_.end(), name);
  return it == pageNames_.end() ? -1 : static_cast<int>(it - pageNames_.begin());
}

void TSetupForm::ShowOnPage(int pageIndex) {
  // Also catches the -1 that PageIndexOf gives for an unknown name.
  if (pageIndex < 0 || pageIndex >= PageCount()) pageIndex = 0;
  PageControl.SetActivePageIndex(pageIndex);
  for (int i = 0; i < PageCount(); ++i) Page(i).ShowModel(i == pageIndex);
  FormResize();
  if (Visible()) {
    DropFocus();
    return;
  }
  DropFocus();
  ShowModal();
}

void TSetupForm::ShowLoadedData() {
  for (int i = 0; i < PageCount(); ++i) Page(i).ShowModel(false);
  FormResize();
}

void TSetupForm::FormResize() {
  const int gap = Scale(2);
  const int buttonHeight = Scale(28);
  const int statusHeight = Scale(22);
  const int width = ClientWidth();
  // At scale 1 a client height of 700 puts the buttons at 700 - 22 - 28 - 2 = 648. The floor keeps
  // the page area's height positive in a very low window.
  const int buttonsTop = std::max(ClientHeight() - statusHeight - buttonHeight - gap, Scale(100));
  PageControl.SetBounds(gap, gap, width - 2 * gap, buttonsTop - 2 * gap);
  const Rect area = PageControl.DisplayRect();
  for (auto& page : pages_) page->Arrange(area.Width(), area.Height());
  const int helpWidth = (width - 6) / 2;
  HelpButton.SetBounds(gap, buttonsTop, helpWidth, buttonHeight);
  // Takes what Help leaves, so an odd pixel lands here: at scale 1 a width of 461 gives 227 and
  // 228.
  DoneButton.SetBounds(gap + helpWidth + gap, buttonsTop, width - helpWidth - 3 * gap, buttonHeight);
  StatusBar.SetBounds(0, ClientHeight() - statusHeight, width, statusHeight);
  const int frameHeight = Height() - ClientHeight();
  SetMinTrackSize({Scale(kMinimumWidth), frameHeight + Scale(480)});
}

void TSetupForm::FormClose() {
  // Runs before the flag is read, so a page that marks the setup dirty while closing is still
  // saved now.
  for (auto& page : pages_) page->WindowClosing();
  if (setupDirty_) {
    StatusBar.SetSimpleText(kSavingText);
    // Lets the status bar paint its text before the save occupies this thread.
    App().ProcessMessages();
    host_.SaveChangedGroups();
  }
  if (Visible()) DropFocus();
  host_.ApplyFadeTimer(FadeTimerOnClose(model_.Opts(), host_.ButtonWindowAlpha()));
}

void TSetupForm::FormMouseWheel(int delta, ui::Control* under, bool& handled) {
  if (under == nullptr || delta == 0) return;
  for (auto& page : pages_) {
    for (ui::ListBox* list : page->WheelLists()) {
      if (list != under) continue;
      // One line a notch, whatever the size of the turn.
      if (delta > 0) {
        if (list->TopIndex() > 0) list->SetTopIndex(list->TopIndex() - 1);
      } else {
        list->SetTopIndex(list->TopIndex() + 1);
      }
      // Claimed even when the list already stands at its top and nothing moved.
      handled = true;
      return;
    }
  }
}

void TSetupForm::HelpButtonClick() {
  if (Visible()) DropFocus();
  host_.OpenHelp();
}

}  // namespace qlr
