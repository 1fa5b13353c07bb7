#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "triggers/KeyList.h"
#include "triggers/ShortcutKeyTable.h"
#include "platform/SharedDialogs.h"

namespace qlr {

// The items of the key choice: "NONE", "A".."Z", "0".."9", "F1".."F12".
const std::vector<std::string>& ShortcutKeyItems();

// The state of the key editor below the grids: the four modifier boxes (Alt, Control, Shift,
// Windows), the chosen key item ("" when none), and what is enabled.
struct KeyEditorState {
  bool alt = false, control = false, shift = false, windows = false;
  std::string key;
  bool shiftEnabled = true;
  bool updateEnabled = false;
  bool panelEnabled = true;
};

// The shortcut-key window without its widgets: the function list with each function's key, the
// exclude list, the key editor and every command of the window. The form shows the rows and the
// editor and forwards the user's actions here.
class ShortcutKeyController {
public:
  enum class Tab { Settings, Exclude };

  // saveKeys: writes both key files (the full save); groupsInListOrder: the groups as the group
  // list orders them.
  ShortcutKeyController(ShortcutKeyTable& keys, SharedDialogs& dialogs, FileSystem& files,
                        std::function<std::vector<std::int32_t>()> groupsInListOrder, std::function<void()> saveKeys);

  // Rebuilds the function list from the data.
  void FillKeyList();
  // Showing the window: the settings tab, the list filled afresh, the row named rowToSelect (or
  // row 0) selected. Answers the selected row.
  int Show(const std::string& rowToSelect);
  void ChangeTab(Tab tab);

  // Selecting a row of either list loads the key editor from it.
  void SelectKeyRow(int row);
  void SelectExcludeRow(int row);
  // The user changed a modifier box or the key.
  void BoxClick();
  void KeysChange();
  // The value the key editor shows.
  std::int32_t CalcKeyValue() const;

  // "Update Key" on the shown tab.
  void UpdateKeyClick();
  // The function list's menu.
  void ClearKey();
  void SortByFunction();
  void SortByKey();
  // The exclude list's menu. Delete is offered only for the user's own rows.
  bool DeleteEnabled() const;
  // The exclude list's empty last row, where a new entry goes, is the edited row.
  bool EditingEmptyExcludeRow() const;
  void DeleteExcludeRow();
  void SortExcludeList();
  void LoadDefaults(const std::string& programDir);

  const std::vector<KeyListRow>& KeyRows() const { return keyRows_; }
  // The exclude list's rows; the grid adds one empty row after them for a new entry.
  const std::vector<ExcludedKey>& ExcludeRows() const { return keys_.ExcludeList; }
  Tab CurrentTab() const { return tab_; }
  int EditRow() const { return editRow_; }
  KeyEditorState Editor;

private:
  // Gives the row's function the value; on refusal asks whether to put the stored key back.
  bool UpdateShortCut(int row, std::int32_t value);
  // Loads the key editor from a function list row.
  void ShowKeySettings(int row);
  void ShowValue(std::int32_t value);
  // The first function list row named name; -1 when none.
  int RowNamed(const std::string& name) const;
  // Clears the key of the function called owner and shows "None" in its row; false when no row has that name.
  bool ClearOwner(const std::string& owner);
  std::string FindKeyOwner(std::int32_t value) const;
  bool AskDelete();

  ShortcutKeyTable& keys_;
  SharedDialogs& dialogs_;
  FileSystem& files_;
  std::function<std::vector<std::int32_t>()> groupsInListOrder_;
  std::function<void()> saveKeys_;
  std::vector<KeyListRow> keyRows_;
  Tab tab_ = Tab::Settings;
  int editRow_ = 0;
  int keyRow_ = 0;  // the function list's current row
  std::int32_t keyListValue_ = 0;  // the stored value of that row's function
};

// Where a remembered place of the window puts it: a left edge off the screen becomes 200, a top
// edge off the screen 300.
struct WindowCorner {
  int left = 0, top = 0;
  bool operator==(const WindowCorner&) const = default;
};
WindowCorner ClampShortcutWindowPlace(WindowCorner place, int screenWidth, int screenHeight);

}  // namespace qlr
