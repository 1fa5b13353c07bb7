/*
 * Runs the search window: typing starts a delayed search, whose hits fill the grid in short slices
 * so that the window stays responsive. SearchTimer leads to SearchTimerTimer, which starts the
 * search and runs the first slice; SliceTimer carries on with the rest. Each row holds its group
 * and button in a hidden key column, which the Edit, Show and Click buttons read back through
 * SelectedResult before they act through FoundButtonActions. Options are written straight to the
 * shared Options object, and closing the window stores its place and asks for them to be saved.
 */
#include "tools/search/SearchForm.h"

#include <algorithm>

#include "platform/VirtualKeys.h"
#include "ui/Application.h"
#include "ui/Backend.h"

namespace qlr {
namespace {

constexpr char kCaption[] = "Search";
constexpr char kCaptionWithResults[] = "Search - Up/Down keys to select result, Control to Activate";
constexpr char kNoSelection[] = "Please select a Search Result first.";
constexpr char kProtectedGroup[] =
    "The activated button is in a password protected group.\n\nPlease switch to the group and unlock it first.";
constexpr unsigned kSearchDelayMs = 25;
// Buttons looked at between two looks at the clock.
constexpr int kButtonsPerLook = 64;
constexpr int kFixedColumnWidth = 100;
constexpr int kMinWidth = 400;
constexpr int kMinHeight = 240;

}  // namespace

TSearchForm::TSearchForm(ui::Application& app, SharedDialogs& dialogs, Clock& clock, Options& options,
                         FoundButtonActions& actions)
    : Form(app, "TSearchForm", "SearchForm"),
      SearchFor(Add<ui::Edit>("SearchFor")),
      FoundLabel(Add<ui::Label>("FoundLabel")),
      SettingsButton(Add<ui::Button>("SettingsButton")),
      Grid(Add<ui::StringGrid>("Grid")),
      EditButton(Add<ui::Button>("EditButton")),
      ShowButton(Add<ui::Button>("ShowButton")),
      ClickButton(Add<ui::Button>("ClickButton")),
      ExitButton(Add<ui::Button>("ExitButton")),
      SettingsMenu(app),
      SearchAllGroupsMenu(AddOption("Search All Groups", "SearchAllGroupsMenu", options, &Options::SearchAllGroups)),
      CaseSensitiveMenu(AddOption("Case Sensitive", "CaseSensitiveMenu", options, &Options::CaseSensitive)),
      SearchButtonNameMenu(AddOption("Search Button Name", "SearchButtonNameMenu", options, &Options::SearchButtonName)),
      SearchButtonTextMenu(AddOption("Search Button Text", "SearchButtonTextMenu", options, &Options::SearchButtonText)),
      AutoCloseEditMenu(AddOption("Auto Close on Edit", "AutoCloseEditMenu", options, &Options::AutoCloseEdit)),
      AutoCloseShowMenu(AddOption("Auto Close on Show", "AutoCloseShowMenu", options, &Options::AutoCloseShow)),
      AutoCloseClickMenu(AddOption("Auto Close on Click", "AutoCloseClickMenu", options, &Options::AutoCloseClick)),
      SearchTimer(app, kSearchDelayMs, false),
      SliceTimer(app, 1, false),
      ShowTimer(app, ButtonFlash::kTickMs, false),
      FrontTimer(app, 25, false),
      dialogs_(dialogs),
      clock_(clock),
      options_(options),
      actions_(actions) {
  // Has no handler and so just closes the menu; the options open it again after each click.
  SettingsMenu.Add("Close Menu");
  SetCaption(kCaption);
  SetBorderStyle(ui::BorderStyle::SizeToolWin);
  FocusSink().SetLeft(-500);
  SearchFor.SetText("Search for...");
  FoundLabel.SetCaption(FoundText(0));
  SettingsButton.SetCaption("...");
  SettingsButton.SetHint("Search settings");
  EditButton.SetCaption("Edit");
  ShowButton.SetCaption("Show");
  ClickButton.SetCaption("Click");
  ExitButton.SetCaption("Exit");
  // ExitButtonClick only drops the focus, so closing the window rests on this value.
  ExitButton.modalResult = mrOk;
  ExitButton.Cancel = true;

  Grid.SetColCount(4);
  Grid.SetFixedRows(1);
  Grid.SetCell(kGroupColumn, 0, "Group");
  Grid.SetCell(kButtonColumn, 0, "Button");
  Grid.SetCell(kTextColumn, 0, "Text");
  Grid.SetColWidth(kGroupColumn, Scale(kFixedColumnWidth));
  Grid.SetColWidth(kButtonColumn, Scale(kFixedColumnWidth));
  // Zero width hides the column; its cells hold the ResultKey that SelectedResult parses.
  Grid.SetColWidth(kKeyColumn, 0);
  Grid.SetFitsColumns(true);

  SearchFor.OnChange = [this](ui::Control&) { SearchForChange(); };
  SearchFor.OnKeyDown = [this](ui::Control&, ui::KeyEvent& event) { SearchForKeyDown(event); };
  SettingsButton.OnClick = [this](ui::Control&) { SettingsButtonClick(); };
  EditButton.OnClick = [this](ui::Control&) { EditButtonClick(); };
  ShowButton.OnClick = [this](ui::Control&) { ShowButtonClick(); };
  ClickButton.OnClick = [this](ui::Control&) { ClickButtonClick(); };
  ExitButton.OnClick = [this](ui::Control&) { ExitButtonClick(); };
  SearchTimer.OnTimer = [this](ui::Timer&) { SearchTimerTimer(); };
  SliceTimer.OnTimer = [this](ui::Timer&) { RunSlice(); };
  ShowTimer.OnTimer = [this](ui::Timer&) { ShowTimerTimer(); };
  // Opened by a hot key while another program is in front, the window is only shown by then.
  FrontTimer.OnTimer = [this](ui::Timer& timer) {
    // One shot per show; the window may have been closed before the tick came.
    timer.SetEnabled(false);
    if (!Visible()) return;
    BringToForeground();
    SearchFor.SetFocus();
  };
  OnShow = [this](ui::Control&) { FormShow(); };
  OnResize = [this](ui::Control&) { FormResize(); };
  OnClose = [this](ui::Form&, ui::CloseAction&) { FormClose(); };

  SetMinTrackSize(Size{Scale(kMinWidth), Scale(kMinHeight)});
  SetBounds(Left(), Top(), Scale(kMinWidth), Scale(300));
  // Lays the controls out even if setting the bounds raised no resize.
  FormResize();
}

// Adds a menu item bound to one bool of Options through a member pointer. It works on the options
// parameter, since the constructor calls it while members are still being initialised.
ui::MenuItem& TSearchForm::AddOption(const char* caption, const char* name, Options& options, bool Options::*option) {
  ui::MenuItem& item = SettingsMenu.Add(caption);
  item.Name = name;
  item.Checked = options.*option;
  item.OnClick = [this, &options, option](ui::MenuItem&) {
    const bool byName = option == &Options::SearchButtonName, byText = option == &Options::SearchButtonText;
    if (byName || byText) {
      // These two go through the toggle functions, which keep at least one of them on: with only
      // the name ticked, clicking it turns the name off and the text on.
      SearchOptions both = CurrentOptions();
      if (byName) ToggleSearchByName(both);
      else ToggleSearchByText(both);
      options.SearchButtonName = both.byName;
      options.SearchButtonText = both.byText;
    } else {
      options.*option = !(options.*option);
    }
    // The auto-close options do not affect what is found, so they start no new search.
    OptionClicked(byName || byText || option == &Options::SearchAllGroups || option == &Options::CaseSensitive);
  };
  return item;
}

void TSearchForm::OptionClicked(bool searchAgain) {
  // All ticks are set again, not just the clicked one, because one click can change both the name
  // and the text option.
  for (const auto& [item, option] : {std::pair{&SearchAllGroupsMenu, options_.SearchAllGroups},
                                     std::pair{&CaseSensitiveMenu, options_.CaseSensitive},
                                     std::pair{&SearchButtonNameMenu, options_.SearchButtonName},
                                     std::pair{&SearchButtonTextMenu, options_.SearchButtonText},
                                     std::pair{&AutoCloseEditMenu, options_.AutoCloseEdit},
                                     std::pair{&AutoCloseShowMenu, options_.AutoCloseShow},
                                     std::pair{&AutoCloseClickMenu, options_.AutoCloseClick}}) {
    item->Checked = option;
  }
  if (searchAgain) {
    FormShow();
    // Called directly, so the results change without the typing delay.
    SearchTimerTimer();
  }
  // Open again where it was, so that several options can be changed in a row.
  SettingsButtonClick();
}

SearchOptions TSearchForm::CurrentOptions() const {
  // Filled by position, so the order must follow the fields of SearchOptions; as all four are
  // bool, the compiler would not notice a swap.
  return {options_.SearchAllGroups, options_.CaseSensitive, options_.SearchButtonName, options_.SearchButtonText};
}

GroupAccess TSearchForm::CurrentAccess() {
  return {actions_.Groups().CurGroup, actions_.ShownGroupUnlocked()};
}

void TSearchForm::ShowSearch() {
  const WindowPlace& place = options_.SearchWindow;
  // The stored size is raised to the minimum, so a place with zero width or height still gives a
  // usable window.
  SetBounds(place.XPosition, place.YPosition, std::max(place.Width, Scale(kMinWidth)),
            std::max(place.Height, Scale(kMinHeight)));
  ShowModal();
}

void TSearchForm::SearchForChange() {
  // The search that runs stops at once; the new one starts a moment after the last change.
  search_.Cancel();
  SliceTimer.SetEnabled(false);
  // A timer already running is not restarted, so steady typing cannot put the search off: it
  // starts about 25 ms after the first pending change, with the text as it is by then.
  if (!SearchTimer.Enabled()) SearchTimer.SetEnabled(true);
}

void TSearchForm::SearchTimerTimer() {
  SearchTimer.SetEnabled(false);
  SliceTimer.SetEnabled(false);
  // The old rows go before the new search begins, so the count and the selection concern its rows
  // alone.
  Grid.SetRows({});
  search_.Start(SearchFor.Text(), CurrentOptions(), CurrentAccess());
  ShowCount();
  RunSlice();
}

// Steps through the search until kSliceMs has passed or nothing is left, then lets the timer call
// it again. At least one step runs each time, so the search advances even when a single step takes
// longer than the slice.
void TSearchForm::RunSlice() {
  const std::uint32_t start = clock_.GetTickCount();
  const std::uint64_t generation = search_.Generation();
  Grid.BeginUpdate();
  bool more = search_.Running();
  // A changed generation means that the search was cancelled or replaced during a step, and its
  // loop must not drive the new one.
  while (more && search_.Generation() == generation) {
    more = search_.Step(actions_.Groups(), kButtonsPerLook, [this](SearchHit&& hit) { AddResult(std::move(hit)); });
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    if (clock_.GetTickCount() - start >= kSliceMs) break;
  }
  Grid.EndUpdate();
  // The count and the timer now belong to whoever changed the search, so neither is touched.
  if (search_.Generation() != generation) return;
  ShowCount();
  // Turned off when the search is done; otherwise the next slice waits for a tick, leaving room
  // for input between slices.
  SliceTimer.SetEnabled(more);
}

void TSearchForm::AddResult(SearchHit&& hit) {
  // Only the strings are moved out, so the group and button numbers are still good for the key.
  Grid.AddRow({std::move(hit.groupName), std::move(hit.caption), std::move(hit.text), ResultKey(hit.group, hit.button)});
  // The first hit becomes the selection, so the Control key can act on it at once. Row 0 is the
  // header; later hits leave the selection alone.
  if (Grid.Row() < 1) Grid.SetRow(1);
}

void TSearchForm::ShowCount() {
  const int count = SearchResultCount();
  FoundLabel.SetCaption(FoundText(count));
  // The key hint is shown only while the search box has the focus, as it is that box's key handler
  // that serves those keys.
  SetCaption(count > 0 && SearchFor.Focused() ? kCaptionWithResults : kCaption);
  // The label is placed by the measured width of its text, which has just changed.
  FormResize();
}

void TSearchForm::SearchForKeyDown(ui::KeyEvent& event) {
  const int count = SearchResultCount();
  switch (event.key) {
    case vk::Up:
      // Accepted even at the first row, so the key is used up here and is not left for the edit
      // box.
      event.Accept();
      if (Grid.Row() > 1) Grid.SetRow(Grid.Row() - 1);
      break;
    case vk::Down:
      event.Accept();
      // With no selection the row is -1; adding 1 would give the header row 0, so it is raised to
      // 1.
      if (Grid.Row() < count) Grid.SetRow(std::max(Grid.Row() + 1, 1));
      break;
    case vk::Control:
      // Without a selected row the key does nothing, where calling ClickButtonClick would bring up
      // the error message.
      if (Grid.Row() >= 1) ClickButtonClick();
      break;
    default:
      break;
  }
}

// Turns the selected row into a place that exists in the table now, or nothing. The buttons'
// handlers call it first and stop on an empty result.
std::optional<ResultPlace> TSearchForm::SelectedResult() {
  DropFocus();
  const int row = Grid.Row();
  // -1 means no selection and 0 is the header.
  if (row < 1) {
    dialogs_.MyMessageDlg(kNoSelection, MsgDlgType::mtError, mbOK);
    return std::nullopt;
  }
  const auto place = ParseResultKey(Grid.Cell(kKeyColumn, row));
  // The groups changed since the search: a button they no longer have is left alone.
  const GroupTable& table = actions_.Groups();
  if (!place || place->group < 1 || place->group > table.GroupCount() || place->button < 1 ||
      place->button > table.Groups[static_cast<std::size_t>(place->group)].NumButtons()) {
    return std::nullopt;
  }
  return place;
}

// Closes the window before the action when its option asks for it. Callers read their result
// beforehand, and pending messages are handled here so that the closing takes effect before the
// action reaches other windows.
void TSearchForm::CloseFirstWhen(bool autoClose) {
  if (!autoClose) return;
  Hide();
  Close();
  App().ProcessMessages();
}

void TSearchForm::EditButtonClick() {
  const auto found = SelectedResult();
  if (!found) return;
  // Access is worked out again, since the group may have been locked or unlocked after the search
  // began. It is checked before any closing, so the message appears over the open window.
  if (!CurrentAccess().IsOpen(actions_.Groups(), found->group)) {
    dialogs_.MyMessageDlg(kProtectedGroup, MsgDlgType::mtError, mbOK);
    return;
  }
  CloseFirstWhen(options_.AutoCloseEdit);
  actions_.EditButton(found->group, found->button);
}

// Does not ask for the group to be open: a locked group may be shown, as its button texts are not
// revealed by that.
void TSearchForm::ShowButtonClick() {
  const auto found = SelectedResult();
  if (!found) return;
  CloseFirstWhen(options_.AutoCloseShow);
  // A flash still going on another button ends with that button back as it is.
  if (ShowTimer.Enabled()) actions_.PaintButton(flashed_.group, flashed_.button, false);
  // Kept in a member because the ticks come after this call, when the selection may have moved.
  flashed_ = *found;
  // Must come before painting, which draws a button of the shown group.
  actions_.ShowGroup(found->group);
  // Start gives the inverted state; the ticks then give normal, inverted, normal, inverted,
  // normal, so the flash ends after five ticks, 1250 ms in all.
  actions_.PaintButton(found->group, found->button, flash_.Start());
  ShowTimer.SetEnabled(true);
}

void TSearchForm::ShowTimerTimer() {
  const ButtonFlash::Step step = flash_.Tick();
  actions_.PaintButton(flashed_.group, flashed_.button, step.inverted);
  if (step.last) ShowTimer.SetEnabled(false);
}

// Unlike EditButtonClick, checks no lock here and passes the press on to the actions object.
void TSearchForm::ClickButtonClick() {
  const auto found = SelectedResult();
  if (!found) return;
  CloseFirstWhen(options_.AutoCloseClick);
  actions_.PressButton(found->group, found->button);
}

void TSearchForm::ExitButtonClick() { DropFocus(); }

void TSearchForm::SettingsButtonClick() {
  // The popup takes screen coordinates, so the client origin is added to place the menu right
  // under the button.
  const Point origin = App().GetBackend().ClientOrigin(*this);
  SettingsMenu.Popup(origin.x + SettingsButton.Left(), origin.y + SettingsButton.Top() + SettingsButton.Height());
}

// Runs at each show and again after a search option is clicked, to bring the typing focus back.
void TSearchForm::FormShow() {
  // A lone result, or none, is deselected; with two or more the selection stays where it was.
  if (SearchResultCount() < 2) Grid.SetRow(-1);
  BringToForeground();
  SearchFor.SetFocus();
  FrontTimer.SetEnabled(true);
}

// Stops the search and both of its timers, so no slice runs in a closed window. ShowTimer is left
// running, which lets a flash finish and put its button back to normal.
void TSearchForm::FormClose() {
  search_.Cancel();
  SearchTimer.SetEnabled(false);
  SliceTimer.SetEnabled(false);
  // Read back by ShowSearch as position, width and height.
  options_.SearchWindow = {Left(), Top(), Width(), Height()};
  actions_.SaveSearchSettings();
}

// Places all controls from the client size; called on resize and whenever the count's text
// changes. The flag makes a nested call, raised by one of the changes below, return at once.
void TSearchForm::FormResize() {
  if (arranging_) return;
  arranging_ = true;
  const int w = ClientWidth(), h = SearchFor.Height();
  const int gap = Scale(8);
  // At scale 1 with a width of 400 and a box height of 21 this is 355: the box runs from 8 to 363
  // and the settings button from 371 to 392, leaving a margin of 8.
  const int boxWidth = std::max(w - h - Scale(24), Scale(40));
  SearchFor.SetBounds(gap, Scale(24), boxWidth, h);
  const int labelWidth = App().GetBackend().MeasureText(FoundLabel.Font(), FoundLabel.Caption(), 0).width;
  // Puts the label's right edge in line with the search box's.
  FoundLabel.SetBounds(boxWidth - labelWidth + gap, Scale(4), labelWidth, Scale(16));
  SettingsButton.SetBounds(boxWidth + Scale(16), Scale(24), h, h);
  const int buttonHeight = EditButton.Height();
  const int gridTop = h + Scale(40);
  // Ends the grid at the settings button's right edge: 371 + 21 - 8 = 384 in the same example.
  const int gridWidth = std::max(SettingsButton.Left() + h - gap, Scale(40));
  Grid.SetBounds(gap, gridTop, gridWidth, std::max(ClientHeight() - gridTop - buttonHeight - Scale(16), Scale(20)));
  // The text column takes what the two fixed columns leave: 384 - 200 - 2 = 182.
  Grid.SetColWidth(kTextColumn, std::max(gridWidth - 2 * Scale(kFixedColumnWidth) - 2, Scale(20)));
  const int buttonTop = Grid.Top() + Grid.Height() + gap;
  // Four buttons and five gaps of 8 fill the width: (400 - 40) / 4 = 90.
  const int buttonWidth = std::max((w - Scale(40)) / 4, Scale(20));
  EditButton.SetBounds(gap, buttonTop, buttonWidth, buttonHeight);
  ShowButton.SetBounds(gap + (buttonWidth + gap), buttonTop, buttonWidth, buttonHeight);
  ClickButton.SetBounds(gap + 2 * (buttonWidth + gap), buttonTop, buttonWidth, buttonHeight);
  const int exitLeft = gap + 3 * (buttonWidth + gap);
  // The last button takes up the rounding rest: at a width of 403 the others are 90 wide and this
  // one is 403 - 8 - 302 = 93.
  ExitButton.SetBounds(exitLeft, buttonTop, std::max(w - gap - exitLeft, Scale(20)), buttonHeight);
  arranging_ = false;
}

}  // namespace qlr
