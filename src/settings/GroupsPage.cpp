/*
 * Runs the settings page on which groups and their buttons are reordered, sorted, copied, moved,
 * edited and deleted through two lists and three popup menus. The current row of the group list
 * names the group, which is looked up in the host's table by that name, and the button list shows
 * its buttons. Commands that ask the user something check afterwards that the list still matches
 * the table, since rows are only meaningful then. After a change the lists are refilled and the
 * host is told which groups differ. The right-clicked row, the drop target and the unlocked flag
 * carry state between events.
 */
#include "settings/GroupsPage.h"

#include <algorithm>

#include "editor/NewButtonNames.h"
#include "platform/SharedDialogs.h"
#include "platform/VirtualKeys.h"
#include "settings/SetupLayout.h"
#include "store/GroupTable.h"
#include "store/SetupOptions.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/PageControl.h"

namespace qlr {

namespace {
constexpr int kMenuOffset = 20;
constexpr char kLastActive[] = "last active";

// The name is more than a label: Enable looks up the permission of an item by it. The constructor
// keeps the address of some returned items, so an item must stay where it is while others are
// added to its menu.
ui::MenuItem& AddItem(ui::PopupMenu& menu, const char* caption, const char* name, std::function<void()> click) {
  ui::MenuItem& item = menu.Add(caption, [click = std::move(click)](ui::MenuItem&) { click(); });
  item.Name = name;
  return item;
}
}  // namespace

// The handlers set here capture this, so the page must stay at its address for as long as its
// controls and menus can call them.
GroupsPage::GroupsPage(SetupPageSite& site, GroupsPageHost& host)
    : GroupOrderBox(site.form.Add<ui::GroupBox>("GroupOrderBox")),
      Label1(site.form.Add<ui::Label>("Label1")),
      GroupOrderList(site.form.Add<ui::ListBox>("GroupOrderList")),
      ButtonOrderList(site.form.Add<ui::ListBox>("ButtonOrderList")),
      StartWithGroupLabel(site.form.Add<ui::Label>("StartWithGroupLabel")),
      StartWithGroup(site.form.Add<ui::ComboBox>("StartWithGroup")),
      AlphaGroupSortMenu(site.form.App()),
      ButtonDropMenu(site.form.App()),
      ButtonOrderMenu(site.form.App()),
      form_(site.form),
      model_(site.model),
      host_(host),
      markDirty_(site.markDirty) {
  GroupOrderBox.SetParent(&site.sheet);
  GroupOrderBox.SetCaption("Groups");
  for (ui::Control* control : std::initializer_list<ui::Control*>{&Label1, &GroupOrderList, &ButtonOrderList,
                                                                  &StartWithGroupLabel, &StartWithGroup}) {
    control->SetParent(&GroupOrderBox);
  }
  Label1.SetCaption("Drag and drop names to re-arrange groups and buttons. Right click on list for options.");
  Label1.SetWordWrap(true);
  GroupOrderList.SetMultiSelect(true);
  GroupOrderList.SetDragEnabled(true);
  GroupOrderList.SetHint("List of groups. Drag and drop to rearrange. Right click for options");
  ButtonOrderList.SetMultiSelect(true);
  ButtonOrderList.SetDragEnabled(true);
  ButtonOrderList.SetHint("List of buttons in selected group. Right click for options");
  StartWithGroupLabel.SetCaption("Start with Group:");
  StartWithGroupLabel.SetFocusControl(&StartWithGroup);
  StartWithGroup.SetStyle(ui::ComboStyle::DropDownList);

  GroupOrderList.OnClick = [this](ui::Control&) { GroupOrderListClick(); };
  GroupOrderList.OnMouseDown = [this](ui::Control&, ui::MouseButton button, ui::ShiftState, int x, int y) {
    GroupOrderListMouseDown(button, x, y);
  };
  GroupOrderList.OnKeyDown = [this](ui::Control&, ui::KeyEvent& key) { GroupOrderListKeyDown(key); };
  GroupOrderList.OnDragOver = [this](ui::ListBox&, ui::ListDrag& drag) { GroupOrderListDragOver(drag); };
  GroupOrderList.OnDragDrop = [this](ui::ListBox&, ui::ListDrag& drag) { GroupOrderListDragDrop(drag); };
  ButtonOrderList.OnMouseDown = [this](ui::Control&, ui::MouseButton button, ui::ShiftState, int x, int y) {
    ButtonOrderListMouseDown(button, x, y);
  };
  ButtonOrderList.OnKeyDown = [this](ui::Control&, ui::KeyEvent& key) { ButtonOrderListKeyDown(key); };
  // Only a drag that began in this list is taken, to reorder its buttons; buttons meant for
  // another group are dropped on the group list.
  ButtonOrderList.OnDragOver = [this](ui::ListBox&, ui::ListDrag& drag) {
    if (&drag.source == &ButtonOrderList) drag.Accept();
  };
  ButtonOrderList.OnDragDrop = [this](ui::ListBox&, ui::ListDrag& drag) { ButtonOrderListDragDrop(drag); };
  // The option holds the group's index in the table, not the row of the combo box, because the
  // entries follow the group order. Row 0, the entry for the last active group, and no row at all
  // are both stored as 0; row 3 naming the group at table index 5 is stored as 5.
  StartWithGroup.OnChange = [this](ui::Control&) {
    const int index = StartWithGroup.ItemIndex();
    model_.Opts().StartGroup =
        index <= 0 ? 0 : host_.Table().FindGroup(StartWithGroup.Items()[static_cast<std::size_t>(index)]);
  };

  AddItem(AlphaGroupSortMenu, "New Group", "MenuNewGroup", [this] { MenuNewGroupClick(); });
  // The kept pointers are for items whose caption, visibility or enabled state is set anew when
  // their menu opens.
  menuEditGroup_ = &AddItem(AlphaGroupSortMenu, "Rename Group", "MenuEditGroup", [this] { MenuEditGroupClick(); });
  menuDeleteGroup_ = &AddItem(AlphaGroupSortMenu, "Delete Group", "MenuDeleteGroup", [this] { MenuDeleteGroupClick(); });
  AlphaGroupSortMenu.AddSeparator();
  menuImportGroup_ =
      &AddItem(AlphaGroupSortMenu, "Import Group from file", "MenuImportGroup", [this] { MenuImportGroupClick(); });
  menuExportGroup_ =
      &AddItem(AlphaGroupSortMenu, "Export Group to file", "MenuExportGroup", [this] { MenuExportGroupClick(); });
  AlphaGroupSortMenu.AddSeparator();
  AddItem(AlphaGroupSortMenu, "Sort Groups", "MenuAlphaSortGroups", [this] { MenuAlphaSortGroupsClick(); });
  AlphaGroupSortMenu.AddSeparator();
  AddItem(AlphaGroupSortMenu, "Cancel", "MenuSortCancel", [] {});

  menuCopyToGroup_ = &AddItem(ButtonDropMenu, "&Copy to group", "MenuCopyToGroup", [this] { MenuCopyToGroupClick(); });
  menuMoveToGroup_ = &AddItem(ButtonDropMenu, "&Move to group", "MenuMoveToGroup", [this] { MenuMoveToGroupClick(); });
  ButtonDropMenu.AddSeparator();
  AddItem(ButtonDropMenu, "Cancel", "MenuCancelDrop", [] {});

  menuNewButton_ = &AddItem(ButtonOrderMenu, "New Button", "MenuNewButton", [this] { MenuNewButtonClick(); });
  menuEditButton_ = &AddItem(ButtonOrderMenu, "Edit Button", "MenuEditButton", [this] { MenuEditButtonClick(); });
  menuDeleteButton_ =
      &AddItem(ButtonOrderMenu, "Delete Button", "MenuDeleteButton", [this] { MenuDeleteButtonClick(); });
  ButtonOrderMenu.AddSeparator();
  buttonColourMenu_ = &AddItem(ButtonOrderMenu, "Button Color", "ButtonColorMenu", [this] { ButtonColorMenuClick(); });
  AddItem(ButtonOrderMenu, "Sort Buttons", "MenuAlphaSortButtons", [this] { MenuAlphaSortButtonsClick(); });
  ButtonOrderMenu.AddSeparator();
  AddItem(ButtonOrderMenu, "Cancel", "MenuButtonCancel", [] {});
}

// The row to show is settled before the button list is filled, because the buttons follow the
// current group row. CurGroup is a table index, so its row has to be found by name. If it is out
// of range or its name is not listed, the earlier row is used, and UpdateGroupAndButtonList turns
// a row that no longer exists into row 0.
void GroupsPage::ShowModel(bool openedHere) {
  // Opened from the group menu: the shown group alone is selected.
  const int previous = GroupOrderList.ItemIndex();
  FillGroupList();
  int row = previous;
  if (openedHere) {
    const GroupTable& table = host_.Table();
    if (table.CurGroup >= 1 && table.CurGroup <= table.GroupCount()) {
      const auto& items = GroupOrderList.Items();
      const auto found = std::find(items.begin(), items.end(), table.Groups[static_cast<std::size_t>(table.CurGroup)].Name);
      if (found != items.end()) row = static_cast<int>(found - items.begin());
    }
  }
  GroupOrderList.SetItemIndex(row);
  UpdateGroupAndButtonList();
  FillStartWithGroup();
}

// Selects the current row again, or the first one when there is no current row or it lies past the
// end. With an empty list SelectGroupRow then selects nothing and leaves the button list empty.
void GroupsPage::UpdateGroupAndButtonList() {
  int row = GroupOrderList.ItemIndex();
  if (row < 0 || row >= GroupOrderList.Count()) row = 0;
  SelectGroupRow(row);
}

// Leaves exactly one group selected, with its first button. The current row has to be set before
// FillButtonList, which finds the group through it. The unlocked flag belongs to the group shown
// before and is dropped, so that it does not count for the new one.
void GroupsPage::SelectGroupRow(int row) {
  for (int i = 0; i < GroupOrderList.Count(); ++i) GroupOrderList.SetSelected(i, false);
  if (row >= 0 && row < GroupOrderList.Count()) {
    GroupOrderList.SetItemIndex(row);
    GroupOrderList.SetSelected(row, true);
  }
  FillButtonList();
  if (ButtonOrderList.Count() > 0) {
    ButtonOrderList.SetItemIndex(0);
    ButtonOrderList.SetSelected(0, true);
  }
  setupGroupUnlocked_ = false;
}

// Goes by the current row, not by the selected flags, so several selected groups still give one.
// The result is a table index from 1, or 0 without a valid row. A row number cannot be used
// directly: after a reorder row 0 may name the group at index 4.
int GroupsPage::SelectedGroup() const {
  const int row = GroupOrderList.ItemIndex();
  if (row < 0 || row >= GroupOrderList.Count()) return 0;
  return host_.Table().FindGroup(GroupOrderList.Items()[static_cast<std::size_t>(row)]);
}

// The pointer leads into the table's own Groups, so it is fetched again after a dialog, during
// which that table may have changed.
GroupRec* GroupsPage::Selected() {
  const int group = SelectedGroup();
  return group == 0 ? nullptr : &host_.Table().Groups[static_cast<std::size_t>(group)];
}

// Passes the page's flag along with the request. The flag is set back to false when a group row is
// clicked or selected by the page.
bool GroupsPage::SelectedGroupOpen() {
  GroupRec* group = Selected();
  if (group == nullptr) return false;
  return host_.GroupOpenOrAsk(*group, setupGroupUnlocked_);
}

// The selected group goes through SelectedGroupOpen and so uses the page's flag. Another group
// gets a flag of its own that starts at false, which keeps its answer apart from that of the
// selected group.
bool GroupsPage::GroupOpen(int group) {
  if (group == SelectedGroup()) return SelectedGroupOpen();
  if (group < 1 || group > host_.Table().GroupCount()) return false;
  GroupRec& record = host_.Table().Groups[static_cast<std::size_t>(group)];
  bool unlocked = false;
  return host_.GroupOpenOrAsk(record, unlocked);
}

// Gives one flag for each row, as ContiguousSelection takes them. The sort commands also use it to
// put the selection back after a refill.
std::vector<bool> GroupsPage::Selection(const ui::ListBox& list) const {
  std::vector<bool> selected;
  selected.reserve(static_cast<std::size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i) selected.push_back(list.Selected(i));
  return selected;
}

// Order and repeats do not matter to the row commands, which sort and filter the rows themselves.
std::vector<int> GroupsPage::SelectedButtonRows() const { return ButtonOrderList.SelectedIndexes(); }

void GroupsPage::FillGroupList() {
  const int row = GroupOrderList.ItemIndex();
  GroupOrderList.SetItems(host_.GroupOrder());
  // Keeps the current row where it was, or moves it to the last row if the list got shorter: row 4
  // becomes 3 when four rows are left. An empty list gives -1, meaning no row.
  GroupOrderList.SetItemIndex(std::min(row, GroupOrderList.Count() - 1));
}

void GroupsPage::FillButtonList() {
  std::vector<std::string> captions;
  // Without a selected group the captions stay empty, which clears the list instead of leaving
  // another group's buttons in it.
  if (const GroupRec* group = Selected()) {
    captions.reserve(static_cast<std::size_t>(group->NumButtons()));
    for (int b = 1; b <= group->NumButtons(); ++b) captions.push_back(group->Buttons[static_cast<std::size_t>(b)].Name);
  }
  ButtonOrderList.SetItems(std::move(captions));
}

// Puts the scroll position back after the refill, so the list does not jump under the user. A
// selectRow outside the list selects nothing; callers pass -1 for that.
void GroupsPage::RefillButtonList(int selectRow) {
  const int top = ButtonOrderList.TopIndex();
  FillButtonList();
  ButtonOrderList.SetTopIndex(top);
  if (selectRow >= 0 && selectRow < ButtonOrderList.Count()) {
    ButtonOrderList.SetItemIndex(selectRow);
    ButtonOrderList.SetSelected(selectRow, true);
  }
}

// Tells whether the list still names the same groups as the host's order. Both are sorted first,
// so B, A against A, B counts as current; only added, removed or renamed groups make a difference.
// On a difference the lists are refilled and false tells the caller to drop its command, because
// its rows may now mean other groups.
bool GroupsPage::GroupListCurrent() {
  std::vector<std::string> shown = GroupOrderList.Items();
  std::vector<std::string> order = host_.GroupOrder();
  std::sort(shown.begin(), shown.end());
  std::sort(order.begin(), order.end());
  if (shown == order) return true;
  FillGroupList();
  FillStartWithGroup();
  UpdateGroupAndButtonList();
  return false;
}

// Unlike the group list, the captions must match row by row, since row r is taken as button r + 1.
// On a difference the list is refilled with row 0 selected and the caller must stop, as rows it
// read earlier no longer hold. True also guarantees that Selected is not null.
bool GroupsPage::ButtonListCurrent() {
  const GroupRec* group = Selected();
  const auto& lines = ButtonOrderList.Items();
  bool current = group != nullptr && static_cast<int>(lines.size()) == group->NumButtons();
  // Testing current in the loop condition also keeps a null group from being read.
  for (std::size_t row = 0; current && row < lines.size(); ++row) current = lines[row] == group->Buttons[row + 1].Name;
  if (current) return true;
  RefillButtonList(0);
  return false;
}

// Row 0 is the entry for the last active group, so the group at position n of the order is row n +
// 1: a start group found at position 3 selects row 4. A StartGroup out of range, or one whose name
// is not in the order, shows row 0 and leaves the option as it is.
void GroupsPage::FillStartWithGroup() {
  std::vector<std::string> entries{kLastActive};
  const auto& order = host_.GroupOrder();
  entries.insert(entries.end(), order.begin(), order.end());
  StartWithGroup.SetItems(entries);
  const GroupTable& table = host_.Table();
  const int start = model_.Opts().StartGroup;
  int index = 0;
  if (start >= 1 && start <= table.GroupCount()) {
    const auto found = std::find(order.begin(), order.end(), table.Groups[static_cast<std::size_t>(start)].Name);
    if (found != order.end()) index = 1 + static_cast<int>(found - order.begin());
  }
  StartWithGroup.SetItemIndex(index);
}

void GroupsPage::Changed() {
  // The callback may be empty, and calling an empty std::function would throw.
  if (markDirty_) markDirty_();
}

void GroupsPage::Popup(ui::PopupMenu& menu) {
  // The menu opens a little below and to the right of the pointer: with the pointer at 100, 200 it
  // opens at 120, 220.
  const Point at = form_.App().CursorPos();
  menu.Popup(at.x + kMenuOffset, at.y + kMenuOffset);
}

bool GroupsPage::Confirm(const std::string& question) {
  // Only Yes counts as consent; with any other result the caller drops its command.
  return host_.Dialogs().MyMessageDlg(question, MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes;
}

void GroupsPage::Error(const std::string& text) { host_.Dialogs().MyMessageDlg(text, MsgDlgType::mtError, mbOK); }

// Both must agree: the state of the page and the model's permission for the item's name.
void GroupsPage::Enable(ui::MenuItem& item, bool allowed) { item.Enabled = allowed && model_.Enabled(item.Name); }

// The group list.

void GroupsPage::GroupOrderListClick() {
  // The current row may now be another group, so its buttons are shown. The flag is dropped after
  // a click on the same row too.
  FillButtonList();
  setupGroupUnlocked_ = false;
}

void GroupsPage::GroupOrderListMouseDown(ui::MouseButton button, int, int) {
  if (button != ui::MouseButton::Right) return;
  // The menu acts on the selected group: its export, rename and delete need its password.
  if (!SelectedGroupOpen()) return;
  const GroupRec* group = Selected();
  const bool clipboard = group != nullptr && group->IsClipboardGroup();
  // One menu serves both kinds of group, so caption and visibility are set at every opening and
  // not only for the clipboard group.
  menuDeleteGroup_->Caption = clipboard ? "Clear Group" : "Delete Group";
  for (ui::MenuItem* item : {menuImportGroup_, menuExportGroup_, menuEditGroup_}) item->Visible = !clipboard;
  for (const auto& item : AlphaGroupSortMenu.Items()) {
    if (!item->IsSeparator()) Enable(*item, true);
  }
  Popup(AlphaGroupSortMenu);
}

void GroupsPage::GroupOrderListKeyDown(ui::KeyEvent& key) {
  if (key.key != vk::Up && key.key != vk::Down) return;
  // Accepted before the range is checked, so at either end of the list the key is used up without
  // moving anything. Up and Down move the group itself, not the current row.
  key.Accept();
  const int row = GroupOrderList.ItemIndex();
  const int to = key.key == vk::Up ? row - 1 : row + 1;
  // GroupListCurrent comes last because it may refill the lists; it is not worth asking when there
  // is nowhere to move.
  if (row < 0 || to < 0 || to >= GroupOrderList.Count() || !GroupListCurrent()) return;
  GroupOrderList.MoveItem(row, to);
  host_.GroupOrder() = GroupOrderList.Items();
  // The current row follows the group, so the button list stays right without a refill.
  GroupOrderList.SetItemIndex(to);
  Changed();
}

void GroupsPage::GroupOrderListDragOver(ui::ListDrag& drag) {
  if (&drag.source != &GroupOrderList && &drag.source != &ButtonOrderList) return;
  if (drag.targetIndex < 0 || drag.targetIndex >= GroupOrderList.Count()) return;
  const int target = host_.Table().FindGroup(GroupOrderList.Items()[static_cast<std::size_t>(drag.targetIndex)]);
  // Nothing is accepted on the clipboard group's row, neither a group nor buttons.
  if (target >= 1 && host_.Table().Groups[static_cast<std::size_t>(target)].IsClipboardGroup()) return;
  drag.Accept();
}

void GroupsPage::GroupOrderListDragDrop(ui::ListDrag& drag) {
  const int targetRow = drag.targetIndex;
  if (targetRow < 0 || targetRow >= GroupOrderList.Count()) return;
  if (&drag.source == &GroupOrderList) {
    // The current row alone is moved, even when several groups are selected.
    const int row = GroupOrderList.ItemIndex();
    if (row < 0 || !GroupListCurrent()) return;
    GroupOrderList.MoveItem(row, targetRow);
    host_.GroupOrder() = GroupOrderList.Items();
    // Flags left on other rows would make a later sort take them for the user's selection, so only
    // the moved group stays selected.
    for (int i = 0; i < GroupOrderList.Count(); ++i) GroupOrderList.SetSelected(i, false);
    GroupOrderList.SetItemIndex(targetRow);
    GroupOrderList.SetSelected(targetRow, true);
    Changed();
    return;
  }
  if (&drag.source != &ButtonOrderList) return;
  // Buttons dropped on a group: both the group they come from and the one they go to must be open.
  const GroupRec* source = Selected();
  const int target = host_.Table().FindGroup(GroupOrderList.Items()[static_cast<std::size_t>(targetRow)]);
  if (source == nullptr || target == 0) return;
  // The source is asked for first, and a refusal there ends the drop before the target is asked
  // for.
  if (!SelectedGroupOpen() || !GroupOpen(target)) return;
  // The password questions may have let the groups change, so the source is looked up again before
  // it is read.
  source = Selected();
  if (source == nullptr || host_.Table().Groups[static_cast<std::size_t>(target)].IsClipboardGroup()) return;
  const int sourceGroup = SelectedGroup();
  const bool takes = host_.GroupTakesButtons(target);
  menuMoveToGroup_->Visible = !source->IsClipboardGroup();
  Enable(*menuCopyToGroup_, takes && host_.ButtonCommandAllowed(PageButtonCommand::CopyToGroup, sourceGroup));
  Enable(*menuMoveToGroup_, takes && host_.ButtonCommandAllowed(PageButtonCommand::MoveToGroup, sourceGroup));
  // The tag carries the target row to the copy and move commands, which run only when the user
  // picks an item.
  ButtonDropMenu.Tag = targetRow;
  Popup(ButtonDropMenu);
}

void GroupsPage::MenuNewGroupClick() {
  host_.NewGroup();
  FillGroupList();
  FillStartWithGroup();
}

void GroupsPage::MenuEditGroupClick() {
  const GroupRec* group = Selected();
  if (group == nullptr) return;
  host_.RenameGroup(group->Name);
  // The name may appear in the group list and in the start group box, so both are filled again.
  FillGroupList();
  FillStartWithGroup();
  FillButtonList();
}

void GroupsPage::MenuDeleteGroupClick() {
  const GroupRec* group = Selected();
  if (group == nullptr) return;
  // The last group stays: the button window always shows one.
  if (!group->IsClipboardGroup() && host_.Table().GroupCount() < 2) {
    host_.Dialogs().MyMessageDlg("You cannot delete the last group.", MsgDlgType::mtWarning, mbOK);
    return;
  }
  // The clipboard group takes this path too, under the caption Clear Group, which is why the limit
  // on the last group does not apply to it.
  host_.DeleteGroup(group->Name);
  FillGroupList();
  FillStartWithGroup();
  // The deleted group's row now belongs to another group. Deleting the last of five rows leaves
  // row 3 current, and its buttons have to replace those of the deleted group.
  UpdateGroupAndButtonList();
}

void GroupsPage::MenuImportGroupClick() {
  host_.ImportGroup();
  FillGroupList();
  FillStartWithGroup();
}

void GroupsPage::MenuExportGroupClick() {
  const int group = SelectedGroup();
  // The menu asked for the password when it opened; the command asks again should it have been
  // reached another way.
  if (group == 0 || !SelectedGroupOpen()) return;
  host_.ExportGroup(group);
}

void GroupsPage::MenuAlphaSortGroupsClick() {
  // The names are copied from the list, so the list has to match the host's order before they are
  // sorted.
  if (!GroupListCurrent()) return;
  std::vector<std::string> names = GroupOrderList.Items();
  // Fewer than two selected rows mean the whole list, so the single row that is normally selected
  // does not limit the sort.
  const RowSelection selection = ContiguousSelection(Selection(GroupOrderList));
  if (selection.shape == SelectionShape::FewerThanTwo) {
    if (!Confirm("This will sort the group names alphabetically.\n\nDo you want to continue?")) return;
    SortNamesIgnoringCase(names);
  } else {
    if (selection.shape == SelectionShape::Broken) {
      Error("Please select a continuous set of group names to sort.");
      return;
    }
    if (!Confirm("This will sort the selected group names alphabetically.\n\nDo you want to continue?")) return;
    SortNameRun(names, selection.run);
  }
  // The names were read before the question. Had a group been added or removed meanwhile, writing
  // them back would lose it or bring it back, so the list is compared once more.
  if (!GroupListCurrent()) return;
  const std::vector<bool> selected = Selection(GroupOrderList);
  const int row = GroupOrderList.ItemIndex();
  host_.GroupOrder() = names;
  GroupOrderList.SetItems(std::move(names));
  // The flags go back to the same rows, not the same names: after sorting rows 2..5 those four
  // rows are still selected.
  for (std::size_t i = 0; i < selected.size(); ++i) GroupOrderList.SetSelected(static_cast<int>(i), selected[i]);
  GroupOrderList.SetItemIndex(row);
  // The current row may name another group after the sort, so its buttons are loaded.
  FillButtonList();
  Changed();
}

// Buttons dropped on a group.

void GroupsPage::MenuCopyToGroupClick() {
  const int source = SelectedGroup();
  // The target is the row GroupOrderListDragDrop left in the tag, checked again against the
  // present length of the list.
  const int targetRow = ButtonDropMenu.Tag;
  if (source == 0 || targetRow < 0 || targetRow >= GroupOrderList.Count()) return;
  const std::string& targetName = GroupOrderList.Items()[static_cast<std::size_t>(targetRow)];
  const int target = host_.Table().FindGroup(targetName);
  // The permissions are asked for here as well and not only when the menu is opened.
  if (target == 0 || !host_.ButtonCommandAllowed(PageButtonCommand::CopyToGroup, source) || !host_.GroupTakesButtons(target)) {
    return;
  }
  const std::string& sourceName = host_.Table().Groups[static_cast<std::size_t>(source)].Name;
  std::string question = "Are you sure you want to copy the selected buttons to the " + targetName + " group?";
  // Copying into the same group is allowed, but the user is told that it doubles the buttons.
  if (targetName == sourceName) question += "\n\nNote: This will create duplicates of the existing buttons.";
  // The question comes first and the comparison after it, because the groups could change while
  // the dialog was open. The selected rows are read only once both have passed.
  if (!Confirm(question) || !ButtonListCurrent()) return;
  CopyButtonRows(host_.Table(), source, SelectedButtonRows(), target);
  Changed();
  host_.GroupButtonsChanged(target);
  // Waiting messages are handled before the save, so the window can redraw first.
  form_.App().ProcessMessages();
  host_.SaveSettings();
  // Needed when source and target are the same group, whose list now has the copies at its end.
  RefillButtonList(ButtonOrderList.ItemIndex());
}

void GroupsPage::MenuMoveToGroupClick() {
  const int source = SelectedGroup();
  const int targetRow = ButtonDropMenu.Tag;
  if (source == 0 || targetRow < 0 || targetRow >= GroupOrderList.Count()) return;
  const std::string& targetName = GroupOrderList.Items()[static_cast<std::size_t>(targetRow)];
  const int target = host_.Table().FindGroup(targetName);
  if (target == 0 || host_.Table().Groups[static_cast<std::size_t>(source)].IsClipboardGroup()) return;
  // Answered with a message here, as MoveButtonRows would do nothing for the same group without a
  // word.
  if (target == source) {
    Error("You cannot move a button to the same group, use copy instead.");
    return;
  }
  if (!host_.ButtonCommandAllowed(PageButtonCommand::MoveToGroup, source) || !host_.GroupTakesButtons(target)) return;
  if (!Confirm("Are you sure you want to move the selected buttons to the " + targetName + " group?") ||
      !ButtonListCurrent()) {
    return;
  }
  // The move may be done in part. With all three buttons of a group selected two are moved and one
  // stays: the warning is shown, and both groups are still reported as changed.
  const RowsDone moved = MoveButtonRows(host_.Table(), source, SelectedButtonRows(), target);
  if (moved.stoppedAtLastButton) {
    host_.Dialogs().MyMessageDlg(
        "You can not move the last button from a group.\nUse Copy to Group instead and then delete the Group.",
        MsgDlgType::mtWarning, mbOK);
  }
  // With a single button in the source nothing is moved, so neither group is reported.
  if (moved.done > 0) {
    Changed();
    host_.GroupButtonsChanged(source);
    host_.GroupButtonsChanged(target);
  }
  RefillButtonList(0);
  form_.App().ProcessMessages();
  host_.SaveSettings();
}

// The button list.

void GroupsPage::ButtonOrderListMouseDown(ui::MouseButton button, int, int y) {
  if (button != ui::MouseButton::Right) return;
  if (!SelectedGroupOpen()) return;
  const GroupRec* group = Selected();
  if (group == nullptr) return;
  // The row under the pointer is kept for Edit Button and Button Color, which run later and need
  // that row, not the selection. Both check it against the group's buttons before they use it.
  setupClickedRow_ = ButtonOrderList.ItemAtY(y);
  const bool clipboard = group->IsClipboardGroup();
  menuNewButton_->Visible = !clipboard;
  buttonColourMenu_->Visible = !clipboard;
  menuDeleteButton_->Caption = clipboard ? "Clear Button" : "Delete Button";
  // The permissions depend on the selected group, so they are worked out before each opening.
  ButtonOrderMenuPopup();
  Popup(ButtonOrderMenu);
}

void GroupsPage::ButtonOrderMenuPopup() {
  const int group = SelectedGroup();
  Enable(*menuNewButton_, host_.ButtonCommandAllowed(PageButtonCommand::NewButton, group));
  Enable(*menuEditButton_, host_.ButtonCommandAllowed(PageButtonCommand::EditButton, group));
  Enable(*menuDeleteButton_, host_.ButtonCommandAllowed(PageButtonCommand::DeleteButton, group));
}

void GroupsPage::ButtonOrderListKeyDown(ui::KeyEvent& key) {
  if (key.key != vk::Up && key.key != vk::Down) return;
  key.Accept();
  const int row = ButtonOrderList.ItemIndex();
  const int to = key.key == vk::Up ? row - 1 : row + 1;
  if (row < 0 || to < 0 || to >= ButtonOrderList.Count()) return;
  // The password comes before the comparison, since groups could change while it is asked for.
  if (!SelectedGroupOpen() || !ButtonListCurrent()) return;
  GroupRec* group = Selected();
  if (group == nullptr) return;
  // Rows count from 0 and buttons from 1, so both ends are shifted: Down on row 2 moves button 3
  // to place 4.
  group->MoveButton(row + 1, to + 1);
  RefillButtonList(to);
  host_.GroupButtonsChanged(SelectedGroup());
  Changed();
}

void GroupsPage::ButtonOrderListDragDrop(ui::ListDrag& drag) {
  if (&drag.source != &ButtonOrderList) return;
  // The current row is the one that moves; other selected rows keep their buttons in the same
  // order and lose their selection below.
  const int row = ButtonOrderList.ItemIndex();
  const int to = drag.targetIndex;
  if (row < 0 || to < 0 || to >= ButtonOrderList.Count()) return;
  if (!SelectedGroupOpen() || !ButtonListCurrent()) return;
  GroupRec* group = Selected();
  if (group == nullptr) return;
  group->MoveButton(row + 1, to + 1);
  for (int i = 0; i < ButtonOrderList.Count(); ++i) ButtonOrderList.SetSelected(i, false);
  RefillButtonList(to);
  host_.GroupButtonsChanged(SelectedGroup());
  Changed();
}

void GroupsPage::MenuNewButtonClick() {
  const int group = SelectedGroup();
  if (group == 0 || !host_.ButtonCommandAllowed(PageButtonCommand::NewButton, group)) return;
  // The selection is cleared and the refill below gets -1, so no earlier row is left selected once
  // the new button is listed.
  for (int i = 0; i < ButtonOrderList.Count(); ++i) ButtonOrderList.SetSelected(i, false);
  host_.NewButton(group, FreeNewButtonName(host_.Table(), group));
  RefillButtonList(-1);
  Changed();
}

void GroupsPage::MenuEditButtonClick() {
  const int group = SelectedGroup();
  const GroupRec* record = Selected();
  // Edits the right-clicked row even if other rows are selected; the selection is then set to that
  // row so that the list shows which button is being edited.
  const int row = setupClickedRow_;
  if (record == nullptr || row < 0 || row >= record->NumButtons()) return;
  if (!host_.ButtonCommandAllowed(PageButtonCommand::EditButton, group) || !ButtonListCurrent()) return;
  for (int i = 0; i < ButtonOrderList.Count(); ++i) ButtonOrderList.SetSelected(i, false);
  ButtonOrderList.SetItemIndex(row);
  ButtonOrderList.SetSelected(row, true);
  host_.EditButton(group, row + 1);
  // The caption may have been changed in the editor, so the list is filled again with the same row
  // selected.
  RefillButtonList(row);
  Changed();
}

void GroupsPage::MenuDeleteButtonClick() {
  int group = SelectedGroup();
  GroupRec* record = Selected();
  if (record == nullptr || !host_.ButtonCommandAllowed(PageButtonCommand::DeleteButton, group)) return;
  // Read before the question, yet still right after it: if the buttons changed meanwhile,
  // ButtonListCurrent returns false and the rows are not used.
  const std::vector<int> rows = SelectedButtonRows();
  if (record->IsClipboardGroup()) {
    if (!Confirm("Are you sure you want to clear all selected buttons in the " + record->Name + " group?") ||
        !ButtonListCurrent()) {
      return;
    }
    // Fetched again after the question. It cannot be null here, as ButtonListCurrent has just
    // returned true.
    record = Selected();
    group = SelectedGroup();
    ClearEntryRows(*record, rows);
    host_.GroupButtonsChanged(group);
    RefillButtonList(0);
    form_.App().ProcessMessages();
    // Cleared entries are saved at once, where deleted buttons only mark the page as changed.
    host_.SaveSettings();
    return;
  }
  if (!Confirm("Are you sure you want to delete all selected buttons from the " + record->Name +
               " group?\n\nWarning: This will permanently delete the buttons.") ||
      !ButtonListCurrent()) {
    return;
  }
  group = SelectedGroup();
  const RowsDone deleted = DeleteButtonRows(host_.Table(), group, rows,
                                            [this](int g, int b) { host_.ReleaseHotKey(g, b); });
  // The buttons deleted before the stop stay deleted, so the group is reported and the list
  // refilled in this case too.
  if (deleted.stoppedAtLastButton) Error("You cannot delete the latest button from a group, delete the group instead.");
  host_.GroupButtonsChanged(group);
  RefillButtonList(0);
  Changed();
}

void GroupsPage::ButtonColorMenuClick() {
  GroupRec* record = Selected();
  const int row = setupClickedRow_;
  if (record == nullptr || row < 0 || row >= record->NumButtons()) return;
  const ButtonRec& clicked = record->Buttons[static_cast<std::size_t>(row + 1)];
  // The dialog starts from the colours of the right-clicked button. They are copied to locals, so
  // nothing refers into the table while the dialog is open.
  std::int32_t text = clicked.TextColor;
  std::int32_t face = clicked.ButtonColor;
  if (!host_.ChooseButtonColours(text, face)) return;
  // The dialog may have let the groups change meanwhile.
  record = Selected();
  if (record == nullptr || !ButtonListCurrent()) return;
  // The chosen colours go to all selected rows; the right-clicked row only supplied the starting
  // colours.
  ColourButtonRows(*record, SelectedButtonRows(), text, face);
  host_.GroupButtonsChanged(SelectedGroup());
  Changed();
}

void GroupsPage::MenuAlphaSortButtonsClick() {
  GroupRec* record = Selected();
  if (record == nullptr) return;
  const RowSelection selection = ContiguousSelection(Selection(ButtonOrderList));
  if (selection.shape == SelectionShape::FewerThanTwo) {
    if (!Confirm("This will sort the buttons alphabetically.\n\nDo you want to continue?")) return;
    record = Selected();
    if (record == nullptr || !ButtonListCurrent()) return;
    // The whole group as a run of rows: six buttons give 0..5. A group with one button gives 0..0,
    // which SortButtonRun leaves alone.
    SortButtonRun(*record, RowRun{0, record->NumButtons() - 1});
  } else {
    if (selection.shape == SelectionShape::Broken) {
      Error("Please select a continuous set of buttons to sort.");
      return;
    }
    if (!Confirm("This will sort the selected buttons alphabetically.\n\nDo you want to continue?")) return;
    record = Selected();
    if (record == nullptr || !ButtonListCurrent()) return;
    SortButtonRun(*record, selection.run);
  }
  // Read before the refill replaces the rows, then put back on the same row numbers, so a sorted
  // run stays selected.
  const std::vector<bool> selected = Selection(ButtonOrderList);
  RefillButtonList(-1);
  for (std::size_t i = 0; i < selected.size(); ++i) ButtonOrderList.SetSelected(static_cast<int>(i), selected[i]);
  host_.GroupButtonsChanged(SelectedGroup());
  Changed();
}

void GroupsPage::Arrange(int width, int height) {
  // The box must get its size first, as the widths and heights below are taken from it.
  StackBoxes({{&GroupOrderBox, height}}, width, height, form_.Scale(3), true);
  const int left = form_.Scale(8);
  const int inner = GroupOrderBox.Width() - 2 * left;
  const int row = form_.Scale(22);
  int top = form_.Scale(20);
  Label1.SetBounds(left, top, inner, 2 * row);
  top += 2 * row + form_.Scale(4);
  const int bottomRow = form_.Scale(30);
  // The list takes what is left between the label and the start group row, but never less than the
  // scaled 60. With a scale of 1 and a box 300 high, top is 68 and the list gets 300 - 68 - 30 -
  // 12 = 190.
  const int listHeight = std::max(GroupOrderBox.Height() - top - bottomRow - form_.Scale(12), form_.Scale(60));
  // The gap between the lists is taken off before halving. With a scale of 1 and an inner width of
  // 400 each list is 196 wide; the second starts at 212 and ends at 408, level with the label
  // above.
  const int half = (inner - form_.Scale(8)) / 2;
  GroupOrderList.SetBounds(left, top, half, listHeight);
  ButtonOrderList.SetBounds(left + half + form_.Scale(8), top, half, listHeight);
  top += listHeight + form_.Scale(8);
  StartWithGroupLabel.SetBounds(left, top + form_.Scale(3), form_.Scale(120), row);
  // Starts 4 past the label's width of 120 and is shortened by the same 124, so its right edge
  // lines up with the lists.
  StartWithGroup.SetBounds(left + form_.Scale(124), top, inner - form_.Scale(124), form_.Scale(24));
}

}  // namespace qlr
