#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "settings/GroupArrangement.h"
#include "settings/SetupPage.h"
#include "ui/ComboBox.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/PopupMenu.h"

namespace qlr {

class SharedDialogs;
struct GroupRec;
struct GroupTable;

// The page's commands on the buttons of a group.
enum class PageButtonCommand { NewButton, EditButton, DeleteButton, CopyToGroup, MoveToGroup };

// What the groups page asks of the button window and the program.
class GroupsPageHost {
public:
  virtual ~GroupsPageHost() = default;
  virtual GroupTable& Table() = 0;
  // The groups' names in the user's order: the page's group list is this order.
  virtual std::vector<std::string>& GroupOrder() = 0;
  virtual SharedDialogs& Dialogs() = 0;
  // The button window's one check of a command on the buttons of a group (read-only mode, the
  // administrator's switches, the group's editing lock), and of a group taking copied or moved ones.
  virtual bool ButtonCommandAllowed(PageButtonCommand command, int group) = 0;
  virtual bool GroupTakesButtons(int group) = 0;
  // The button window's one check of a road into a group: true when the group has no password or
  // `unlocked` is set; otherwise the password question decides, and a right answer sets `unlocked`.
  virtual bool GroupOpenOrAsk(GroupRec& group, bool& unlocked) = 0;
  // The group commands of the button window, each asking and saving as it does there.
  virtual void NewGroup() = 0;
  virtual void RenameGroup(const std::string& name) = 0;
  virtual void DeleteGroup(const std::string& name) = 0;
  virtual void ImportGroup() = 0;
  virtual void ExportGroup(int group) = 0;
  // A new button at the end of the group, opened in the edit window; a button of it edited there.
  virtual void NewButton(int group, const std::string& caption) = 0;
  virtual void EditButton(int group, int button) = 0;
  // The hot key of a button that is about to go.
  virtual void ReleaseHotKey(int group, int button) = 0;
  // The colour dialog preset with the pair; true with the chosen pair on OK.
  virtual bool ChooseButtonColours(std::int32_t& textColor, std::int32_t& faceColour) = 0;
  // The buttons of the group changed: the button window shows them again when it shows that group.
  virtual void GroupButtonsChanged(int group) = 0;
  virtual void SaveSettings() = 0;
};

// The "Groups" page: the groups in the user's order, the buttons of the selected group, moves by
// drag and drop and by the arrow keys, sorting, and the menus for groups and buttons. A group with
// a password asks for it before its menus, its reordering and drops from or into it.
class GroupsPage final : public SetupPage {
public:
  GroupsPage(SetupPageSite& site, GroupsPageHost& host);

  ui::GroupBox& GroupOrderBox;
  ui::Label& Label1;
  ui::ListBox& GroupOrderList;
  ui::ListBox& ButtonOrderList;
  ui::Label& StartWithGroupLabel;
  ui::ComboBox& StartWithGroup;

  ui::PopupMenu AlphaGroupSortMenu;
  ui::PopupMenu ButtonDropMenu;
  ui::PopupMenu ButtonOrderMenu;

  void ShowModel(bool openedHere) override;
  void Arrange(int width, int height) override;
  std::vector<ui::ListBox*> WheelLists() override { return {&GroupOrderList, &ButtonOrderList}; }

  // Selects a valid group (the first when none is), fills its buttons and selects the first.
  void UpdateGroupAndButtonList();

  // The lists' events; x and y in the list's client area.
  void GroupOrderListClick();
  void GroupOrderListMouseDown(ui::MouseButton button, int x, int y);
  void GroupOrderListKeyDown(ui::KeyEvent& key);
  void GroupOrderListDragOver(ui::ListDrag& drag);
  void GroupOrderListDragDrop(ui::ListDrag& drag);
  void ButtonOrderListMouseDown(ui::MouseButton button, int x, int y);
  void ButtonOrderListKeyDown(ui::KeyEvent& key);
  void ButtonOrderListDragDrop(ui::ListDrag& drag);
  void ButtonOrderMenuPopup();

  // The menus' commands.
  void MenuNewGroupClick();
  void MenuEditGroupClick();
  void MenuDeleteGroupClick();
  void MenuImportGroupClick();
  void MenuExportGroupClick();
  void MenuAlphaSortGroupsClick();
  void MenuCopyToGroupClick();
  void MenuMoveToGroupClick();
  void MenuNewButtonClick();
  void MenuEditButtonClick();
  void MenuDeleteButtonClick();
  void ButtonColorMenuClick();
  void MenuAlphaSortButtonsClick();

  // The group the group list's current row names; 0 when none.
  int SelectedGroup() const;
  bool SetupGroupUnlocked() const { return setupGroupUnlocked_; }

private:
  GroupRec* Selected();
  // The one password question of the page: the selected group's unlocks it until another group
  // is selected; any other group asks every time.
  bool SelectedGroupOpen();
  bool GroupOpen(int group);
  std::vector<int> SelectedButtonRows() const;
  std::vector<bool> Selection(const ui::ListBox& list) const;
  void FillGroupList();
  void FillButtonList();
  // The button list filled again where it was scrolled to, with only that row selected.
  void RefillButtonList(int selectRow);
  void FillStartWithGroup();
  // Whether the lists still show the groups and the selected group's buttons. Another road (a
  // share record, a command of the button window) may have changed them meanwhile: a list that
  // no longer does is filled again and the command does nothing, so a row never acts on another
  // group or button.
  bool GroupListCurrent();
  bool ButtonListCurrent();
  void SelectGroupRow(int row);
  void Changed();
  void Popup(ui::PopupMenu& menu);
  bool Confirm(const std::string& question);
  void Error(const std::string& text);
  void Enable(ui::MenuItem& item, bool allowed);

  ui::Form& form_;
  SetupOptionsModel& model_;
  GroupsPageHost& host_;
  std::function<void()> markDirty_;
  bool setupGroupUnlocked_ = false;
  int setupClickedRow_ = -1;

  ui::MenuItem* menuDeleteGroup_ = nullptr;
  ui::MenuItem* menuEditGroup_ = nullptr;
  ui::MenuItem* menuImportGroup_ = nullptr;
  ui::MenuItem* menuExportGroup_ = nullptr;
  ui::MenuItem* menuCopyToGroup_ = nullptr;
  ui::MenuItem* menuMoveToGroup_ = nullptr;
  ui::MenuItem* menuNewButton_ = nullptr;
  ui::MenuItem* menuEditButton_ = nullptr;
  ui::MenuItem* menuDeleteButton_ = nullptr;
  ui::MenuItem* buttonColourMenu_ = nullptr;
};

}  // namespace qlr
