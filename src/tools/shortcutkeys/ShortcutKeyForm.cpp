/*
 * Shows a ShortcutKeyController in two grids and one key editor, and passes the user's actions to
 * it. Input is copied into the controller's Editor, the controller applies its rules, and
 * ShowEditor copies the outcome back to the widgets, so the controller's state is the one that
 * counts. Commands that may change rows end in Refresh, which fills both grids again. The grids
 * show rows in the controller's order, because a grid's row number is handed back as the
 * controller's index. Both tabs share one set of editor controls, which MoveEditorTo moves to the
 * page in front.
 */
#include "tools/shortcutkeys/ShortcutKeyForm.h"

#include <algorithm>

#include "platform/VirtualKeys.h"
#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/PageControl.h"
#include "ui/StringGrid.h"

namespace qlr {

namespace {
constexpr int kKeyColumns = 3;  // name, key text, function id (hidden)
constexpr int kExcludeColumns = 3;  // key text, value, flag (the last two hidden)
// This and the sizes below are unscaled; each use passes them through Scale to suit the screen's
// resolution.
constexpr int kBoxWidth = 64;
constexpr int kBoxSquareRoom = 24;  // the check square, its gap to the caption and a little air
constexpr int kGridFrame = 2;  // the sunken edge round a grid, on each side
constexpr int kGap = 2, kMargin = 8;
}  // namespace

// Builds the widgets, connects their events and lays the window out once. The rows stay unfilled
// until ShowFor, which has the controller build its list first.
ShortcutKeyForm::ShortcutKeyForm(ui::Application& app, ShortcutKeyController& controller, std::string programDir,
                                 ShortcutWindowPlace& place)
    : Form(app, "TShortCutForm", "ShortCutForm"),
      PageControl(Add<ui::PageControl>("PageControl")),
      SettingsTab(PageControl.AddPage("SettingsTab", "Settings")),
      ExcludeTab(PageControl.AddPage("ExcludeTab", "Exclude")),
      KeyList(Add<ui::StringGrid>("KeyList")),
      ExKeyList(Add<ui::StringGrid>("ExKeyList")),
      AltBox(Add<ui::CheckBox>("AltBox")),
      ControlBox(Add<ui::CheckBox>("ControlBox")),
      ShiftBox(Add<ui::CheckBox>("ShiftBox")),
      WindowsBox(Add<ui::CheckBox>("WindowsBox")),
      Keys(Add<ui::ComboBox>("Keys")),
      UpdateButton(Add<ui::Button>("UpdateButton")),
      KeyListMenu(app),
      ExKeyListMenu(app),
      Hints(*this),
      controller_(controller),
      programDir_(std::move(programDir)),
      place_(place) {
  SetCaption("Shortcut Keys");
  SetBorderStyle(ui::BorderStyle::SizeToolWin);
  SetStayOnTop(true);
  SetMinTrackSize(Size{Scale(450), Scale(300)});
  SetBounds(Left(), Top(), Scale(450), Scale(300));

  KeyList.SetParent(&SettingsTab);
  KeyList.SetHint("Right click for options");
  KeyList.SetColCount(kKeyColumns);
  KeyList.SetFitsColumns(true);
  ExKeyList.SetParent(&ExcludeTab);
  ExKeyList.SetColCount(kExcludeColumns);
  ExKeyList.SetFitsColumns(true);
  const struct {
    ui::CheckBox& box;
    const char* caption;
    int tag;
  } boxes[] = {{AltBox, "Alt", 1}, {ControlBox, "Control", 2}, {ShiftBox, "Shift", 4}, {WindowsBox, "Windows", 8}};
  for (const auto& b : boxes) {
    b.box.SetCaption(b.caption);
    b.box.Tag = b.tag;
    // One handler serves all four boxes, because BoxClick reads them all and need not know which
    // was clicked.
    b.box.OnClick = [this](ui::Control&) { BoxClick(); };
  }
  Keys.SetStyle(ui::ComboStyle::DropDownList);
  // The same list the controller searches, so a key name it puts into Editor is found among these
  // items.
  Keys.SetItems(ShortcutKeyItems());
  UpdateButton.SetCaption("Update Key");

  KeyListMenu.Add("Clear Key", [this](ui::MenuItem&) { Run(&ShortcutKeyController::ClearKey); });
  KeyListMenu.Add("Sort by Function", [this](ui::MenuItem&) { Run(&ShortcutKeyController::SortByFunction); });
  KeyListMenu.Add("Sort by Key", [this](ui::MenuItem&) { Run(&ShortcutKeyController::SortByKey); });
  KeyListMenu.Add("Cancel");
  ExKeyListMenu.Add("Delete", [this](ui::MenuItem&) { Run(&ShortcutKeyController::DeleteExcludeRow); });
  ExKeyListMenu.Add("Sort", [this](ui::MenuItem&) { Run(&ShortcutKeyController::SortExcludeList); });
  // LoadDefaults takes the program directory, so it does not fit Run and needs its own Refresh.
  ExKeyListMenu.Add("Load Defaults", [this](ui::MenuItem&) {
    controller_.LoadDefaults(programDir_);
    Refresh();
  });
  ExKeyListMenu.Add("Cancel");

  PageControl.OnChange = [this](ui::Control&) { PageControlChange(); };
  KeyList.OnSelectCell = [this](ui::Control&) { KeyListSelectCell(); };
  ExKeyList.OnSelectCell = [this](ui::Control&) { ExKeyListSelectCell(); };
  Keys.OnChange = [this](ui::Control&) { KeysChange(); };
  UpdateButton.OnClick = [this](ui::Control&) { Run(&ShortcutKeyController::UpdateKeyClick); };
  // Del deletes as the menu's Delete does; on the empty row it says that there is nothing to delete.
  ExKeyList.OnKeyDown = [this](ui::Control&, ui::KeyEvent& event) {
    // On a row with flag "0" neither condition holds, so the key press is left unaccepted and
    // nothing is deleted.
    if (event.key != vk::Delete || !(controller_.DeleteEnabled() || controller_.EditingEmptyExcludeRow())) return;
    event.Accept();
    Run(&ShortcutKeyController::DeleteExcludeRow);
  };
  OpenMenuOnRightClick(KeyList, KeyListMenu);
  OpenMenuOnRightClick(ExKeyList, ExKeyListMenu);
  OnResize = [this](ui::Control&) { FormResize(); };
  // Closing only hides the window, so the same form can be shown again; its place is written in
  // FormDestroy.
  OnClose = [](ui::Form&, ui::CloseAction& action) { action = ui::CloseAction::Hide; };
  MoveEditorTo(SettingsTab);
  FormResize();
}

// The controller prepares its rows before the grids are filled, and the grids are filled before a
// row is selected, since the selection needs the row to exist. All of it comes before ShowModal,
// which returns only when the window closes.
ModalResult ShortcutKeyForm::ShowFor(const std::string& rowToSelect) {
  const WindowPlace remembered = place_.Read(Size{ClientWidth(), ClientHeight()});
  SetBounds(remembered.XPosition, remembered.YPosition, remembered.Width, remembered.Height);
  placeRead_ = true;
  const int row = controller_.Show(rowToSelect);
  // The controller starts on its settings tab, so the page and the editor controls have to go
  // there too, even if the window was last closed on the other tab.
  PageControl.SetActivePageIndex(SettingsTab.PageIndex());
  MoveEditorTo(SettingsTab);
  ShowKeyRows();
  ShowExcludeRows();
  ShowEditor();
  KeyList.SetRow(row);
  // Puts the selected row at the top, so a function far down the list is in view at once.
  KeyList.SetTopRow(row);
  FormResize();
  KeyList.SetFocus();
  return ShowModal();
}

void ShortcutKeyForm::FormDestroy() {
  // A form that was never shown still has the constructor's bounds; writing those would overwrite
  // the remembered place.
  if (placeRead_) place_.Write(WindowPlace{Left(), Top(), Width(), Height()});
}

void ShortcutKeyForm::PageControlChange() {
  const bool exclude = PageControl.ActivePage() == &ExcludeTab;
  // The controller changes tab first, because Refresh asks it which grid is in front and which row
  // is edited.
  controller_.ChangeTab(exclude ? ShortcutKeyController::Tab::Exclude : ShortcutKeyController::Tab::Settings);
  MoveEditorTo(exclude ? ExcludeTab : SettingsTab);
  Refresh();
}

// A selection changes no rows, so updating the editor is enough and the grid is not filled again
// while it handles the event.
void ShortcutKeyForm::KeyListSelectCell() {
  controller_.SelectKeyRow(KeyList.Row());
  ShowEditor();
}

void ShortcutKeyForm::ExKeyListSelectCell() {
  controller_.SelectExcludeRow(ExKeyList.Row());
  ShowEditor();
}

// All four boxes are copied before the controller judges them together. It may clear Shift or
// disable it, and ShowEditor then brings that back to the box.
void ShortcutKeyForm::BoxClick() {
  KeyEditorState& editor = controller_.Editor;
  editor.alt = AltBox.Checked();
  editor.control = ControlBox.Checked();
  editor.shift = ShiftBox.Checked();
  editor.windows = WindowsBox.Checked();
  controller_.BoxClick();
  ShowEditor();
}

void ShortcutKeyForm::KeysChange() {
  const int index = Keys.ItemIndex();
  // With nothing chosen the index is -1, which must not be used to index the items; the controller
  // knows this state as "".
  controller_.Editor.key = index >= 0 ? Keys.Items()[static_cast<std::size_t>(index)] : std::string();
  controller_.KeysChange();
  ShowEditor();
}

// For commands without arguments. The refresh is unconditional, so a command the user cancelled
// just shows the same state again.
void ShortcutKeyForm::Run(void (ShortcutKeyController::*command)()) {
  (controller_.*command)();
  Refresh();
}

void ShortcutKeyForm::Refresh() {
  const bool exclude = controller_.CurrentTab() == ShortcutKeyController::Tab::Exclude;
  ui::StringGrid& shown = exclude ? ExKeyList : KeyList;
  // Read before the rows are replaced, as filling the grid may move its scroll place.
  const int top = shown.TopRow();
  ShowKeyRows();
  ShowExcludeRows();
  ShowEditor();
  shown.SetRow(controller_.EditRow());
  // A sort selects the first row: bring it into view rather than keep the old scroll place.
  shown.SetTopRow(std::min(top, std::max(controller_.EditRow(), 0)));
}

// Rows keep the order of KeyRows, because KeyListSelectCell passes the grid's row number straight
// to the controller.
void ShortcutKeyForm::ShowKeyRows() {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(controller_.KeyRows().size());
  for (const KeyListRow& row : controller_.KeyRows()) rows.push_back({row.name, row.keyText, FunctionIdText(row.function)});
  KeyList.SetRows(std::move(rows));
}

void ShortcutKeyForm::ShowExcludeRows() {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(controller_.ExcludeRows().size() + 1);
  for (const ExcludedKey& key : controller_.ExcludeRows()) rows.push_back({key.text, key.value, key.flag});
  // Its index equals the size of the exclude list, which is how the controller recognizes that a
  // new entry is being edited.
  rows.push_back({"", "", ""});  // where a new entry goes
  ExKeyList.SetRows(std::move(rows));
}

void ShortcutKeyForm::ShowEditor() {
  const KeyEditorState& editor = controller_.Editor;
  AltBox.SetChecked(editor.alt);
  ControlBox.SetChecked(editor.control);
  ShiftBox.SetChecked(editor.shift);
  WindowsBox.SetChecked(editor.windows);
  const std::vector<std::string>& items = Keys.Items();
  const auto found = std::find(items.begin(), items.end(), editor.key);
  // A key that is "" or not among the items gives -1, which leaves the choice blank.
  Keys.SetItemIndex(found == items.end() ? -1 : static_cast<int>(found - items.begin()));
  // The casts give the list one element type; check boxes and a combo box have different pointer
  // types, from which the loop could not deduce one.
  for (ui::Control* control : {static_cast<ui::Control*>(&AltBox), static_cast<ui::Control*>(&ControlBox),
                               static_cast<ui::Control*>(&WindowsBox), static_cast<ui::Control*>(&Keys)}) {
    control->SetEnabled(editor.panelEnabled);
  }
  // Shift needs both conditions: a locked exclude row disables the whole panel, and without
  // another modifier Shift is disabled by itself.
  ShiftBox.SetEnabled(editor.panelEnabled && editor.shiftEnabled);
  UpdateButton.SetEnabled(editor.panelEnabled && editor.updateEnabled);
}

void ShortcutKeyForm::MoveEditorTo(ui::TabSheet& tab) {
  for (ui::Control* control : {static_cast<ui::Control*>(&AltBox), static_cast<ui::Control*>(&ControlBox),
                               static_cast<ui::Control*>(&ShiftBox), static_cast<ui::Control*>(&WindowsBox),
                               static_cast<ui::Control*>(&Keys), static_cast<ui::Control*>(&UpdateButton)}) {
    control->SetParent(&tab);
  }
  // Positions are relative to the parent page, so the layout is done again after the move.
  FormResize();
}

// The handler keeps a reference to the menu, so the menu must live as long as the grid; both are
// members of the form here. It selects no row itself: the commands act on the row the controller
// holds.
void ShortcutKeyForm::OpenMenuOnRightClick(ui::StringGrid& grid, ui::PopupMenu& menu) {
  grid.OnMouseDown = [this, &menu](ui::Control&, ui::MouseButton button, ui::ShiftState, int, int) {
    if (button != ui::MouseButton::Right) return;
    // Delete is enabled or disabled just before the menu opens, because the edited row may have
    // changed since the last time.
    if (&menu == &ExKeyListMenu) ExKeyPopupMenuPopup();
    const Point pointer = App().CursorPos();
    menu.Popup(pointer.x, pointer.y);
  };
}

// Index 0 is "Delete" because it is added first; an item put before it would be switched in its
// place.
void ShortcutKeyForm::ExKeyPopupMenuPopup() { ExKeyListMenu[0].Enabled = controller_.DeleteEnabled(); }

void ShortcutKeyForm::FormResize() {
  PageControl.SetBounds(0, 0, ClientWidth(), ClientHeight());
  const Rect page = PageControl.DisplayRect();
  const int tabWidth = page.right - page.left;
  const int tabHeight = page.bottom - page.top;
  // Room for the combo box with a margin above and below it: at scale 1, a box 24 high gives a
  // panel of 24 + 16 = 40.
  const int panelHeight = Keys.Height() + Scale(16);
  const int panelTop = tabHeight - panelHeight;
  const int edge = Scale(kGap), margin = Scale(kMargin);
  for (ui::StringGrid* grid : {&KeyList, &ExKeyList}) grid->SetBounds(edge, edge, tabWidth - 2 * edge, panelTop - 2 * edge);

  int left = margin;
  for (ui::CheckBox* box : {&AltBox, &ControlBox, &ShiftBox, &WindowsBox}) {
    // As wide as the square and the caption need in this font, at the least the usual width.
    const int captionWidth = App().GetBackend().MeasureText(box->Font(), box->Caption(), 0).width;
    // At scale 1 a caption 50 wide needs 50 + 24 = 74 and gets it, while one 30 wide needs 54 and
    // gets the usual 64.
    const int width = std::max(Scale(kBoxWidth), captionWidth + Scale(kBoxSquareRoom));
    box->SetBounds(left, panelTop + margin, width, box->Height());
    left += width;
  }
  // The combo box and the button share what the check boxes leave. At scale 1, with a tab 440 wide
  // and left at 264, each gets (440 - 264 - 4) / 2 = 86, and the button ends at 438, one gap from
  // the edge. A window too narrow gives 0, not a negative width.
  const int comboWidth = std::max((tabWidth - left - 2 * edge) / 2, 0);
  Keys.SetBounds(left, panelTop + margin, comboWidth, Keys.Height());
  UpdateButton.SetBounds(left + comboWidth + edge, panelTop + margin, comboWidth, Keys.Height());

  // Comes last because it reads the grid widths set above.
  FitColumns();
}

void ShortcutKeyForm::FitColumns() {
  // The real grid narrows the last shown column further while its vertical scroll bar shows.
  const int inside = std::max(KeyList.Width() - 2 * Scale(kGridFrame), 0);
  // The division drops the remainder, so the second column takes what is left and the two fill the
  // grid exactly: at scale 1, a grid 440 wide has 436 inside, split into 290 and 146.
  const int nameWidth = inside / 3 * 2;
  KeyList.SetColWidth(0, nameWidth);
  KeyList.SetColWidth(1, inside - nameWidth);
  // Width 0 hides a column while its cells keep their text.
  KeyList.SetColWidth(2, 0);
  ExKeyList.SetColWidth(0, std::max(ExKeyList.Width() - 2 * Scale(kGridFrame), 0));
  ExKeyList.SetColWidth(1, 0);
  ExKeyList.SetColWidth(2, 0);
}

}  // namespace qlr
