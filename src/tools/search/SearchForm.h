#pragma once
#include <optional>

#include "platform/Clock.h"
#include "store/Options.h"
#include "tools/search/ButtonSearch.h"
#include "tools/search/FoundButtonActions.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/PopupMenu.h"
#include "platform/SharedDialogs.h"
#include "ui/StringGrid.h"
#include "ui/Timer.h"

namespace qlr {

// The modal "Search" window: finds buttons by caption or text while the user types and lists them
// with their group; a found button can be edited, shown (it flashes) or pressed. A search runs in
// slices between which the window takes the user's keys, and each change of the search box ends
// the search that runs.
class TSearchForm final : public ui::Form {
public:
  // The grid's columns; the key column is not shown.
  enum Column { kGroupColumn, kButtonColumn, kTextColumn, kKeyColumn };
  // How long one slice of a search may take before the window takes its messages again.
  static constexpr std::uint32_t kSliceMs = 10;

  TSearchForm(ui::Application& app, SharedDialogs& dialogs, Clock& clock, Options& options,
              FoundButtonActions& actions);

  // Shows the window modally at its remembered place; the place and the menu's ticks go to the
  // settings file when it closes.
  void ShowSearch();

  ui::Edit& SearchFor;
  ui::Label& FoundLabel;
  ui::Button& SettingsButton;
  ui::StringGrid& Grid;
  ui::Button& EditButton;
  ui::Button& ShowButton;
  ui::Button& ClickButton;
  ui::Button& ExitButton;
  ui::PopupMenu SettingsMenu;
  ui::MenuItem& SearchAllGroupsMenu;
  ui::MenuItem& CaseSensitiveMenu;
  ui::MenuItem& SearchButtonNameMenu;
  ui::MenuItem& SearchButtonTextMenu;
  ui::MenuItem& AutoCloseEditMenu;
  ui::MenuItem& AutoCloseShowMenu;
  ui::MenuItem& AutoCloseClickMenu;
  ui::Timer SearchTimer;  // a moment after the last change of the search box
  ui::Timer SliceTimer;   // the next slice of a search that is not done
  ui::Timer ShowTimer;    // the flash of a shown button
  ui::Timer FrontTimer;   // just after the window shows: it comes to the front with the focus in the box

  int SearchResultCount() const { return Grid.RowCount() - Grid.FixedRows(); }
  // Whether a search has buttons left to look at.
  bool Searching() const { return search_.Running(); }

  void SearchForChange();
  void SearchTimerTimer();
  void SearchForKeyDown(ui::KeyEvent& event);
  void EditButtonClick();
  void ShowButtonClick();
  void ClickButtonClick();
  void ExitButtonClick();
  void SettingsButtonClick();
  void ShowTimerTimer();
  void FormShow();
  void FormClose();
  void FormResize();

private:
  ui::MenuItem& AddOption(const char* caption, const char* name, Options& options, bool Options::*option);
  // The menu item was clicked: its option toggled; the search options search again.
  void OptionClicked(bool searchAgain);
  void RunSlice();
  void AddResult(SearchHit&& hit);
  void ShowCount();
  // The found button of the selected row; nothing (after telling the user) when none is selected.
  std::optional<ResultPlace> SelectedResult();
  // The window hides and closes before the action when its option asks for it.
  void CloseFirstWhen(bool autoClose);
  SearchOptions CurrentOptions() const;
  GroupAccess CurrentAccess();

  SharedDialogs& dialogs_;
  Clock& clock_;
  Options& options_;
  FoundButtonActions& actions_;
  ButtonSearch search_;
  ButtonFlash flash_;
  ResultPlace flashed_;
  bool arranging_ = false;
};

}  // namespace qlr
