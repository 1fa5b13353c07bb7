/*
 * Holds the state of a shortcut key editor and carries out its commands on a key table. A selected
 * row passes through SelectKeyRow or SelectExcludeRow to ShowValue, which splits the stored value
 * into the Editor fields; CalcKeyValue joins them again, and UpdateKeyClick puts the result into a
 * function's key or the exclude list, depending on the tab. editRow_ follows whichever list is
 * being edited, while keyRow_ belongs to the function list alone and so survives a visit to the
 * other tab. Row numbers index keyRows_, so they hold only until FillKeyList rebuilds it or
 * SortByKey reorders it.
 */
#include "tools/shortcutkeys/ShortcutKeyController.h"

#include <algorithm>

#include "base/IntConversion.h"
#include "triggers/KeyFiles.h"
#include "triggers/ShortcutKeyFiles.h"

namespace qlr {

namespace {
constexpr char kNone[] = "NONE";

// The length test keeps the letter "F" apart from "F1" to "F12": both start with F, but a plain
// letter needs a modifier.
bool IsFunctionKeyItem(const std::string& item) { return item.size() > 1 && item[0] == 'F'; }

// Makes the sort key for exclude texts. '<' comes before the letters in ASCII, so unstripped "<B>"
// would sort ahead of "A"; stripped, "B" follows "A".
std::string WithoutAngleBrackets(const std::string& text) {
  std::string plain;
  for (const char c : text) {
    if (c != '<' && c != '>') plain += c;
  }
  return plain;
}
}  // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid.
// ShowValue looks key names up here, so a key can be shown only if it is among these 1 + 26 + 10 +
// 12 = 49 items.
const std::vector<std::string>& ShortcutKeyItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> made{kNone};
    for (char c = 'A'; c <= 'Z'; ++c) made.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) made.emplace_back(1, c);
    for (int f = 1; f <= 12; ++f) made.push_back("F" + std::to_string(f));
    return made;
  }();
  return items;
}

ShortcutKeyController::ShortcutKeyController(ShortcutKeyTable& keys, SharedDialogs& dialogs, FileSystem& files,
                                             std::function<std::vector<std::int32_t>()> groupsInListOrder,
                                             std::function<void()> saveKeys)
    : keys_(keys),
      dialogs_(dialogs),
      files_(files),
      groupsInListOrder_(std::move(groupsInListOrder)),
      saveKeys_(std::move(saveKeys)) {}

// Asks for the group order anew on every call, so a reordered group list shows up here. Any order
// made by SortByKey is lost.
void ShortcutKeyController::FillKeyList() { keyRows_ = BuildKeyList(keys_, keys_.Table(), groupsInListOrder_()); }

int ShortcutKeyController::Show(const std::string& rowToSelect) {
  tab_ = Tab::Settings;
  // An exclude row with flag "0" may have left the panel disabled, and the settings tab needs it
  // enabled.
  Editor.panelEnabled = true;
  FillKeyList();
  int row = 0;
  if (!rowToSelect.empty()) {
    // An unknown name gives -1 and leaves row 0 selected.
    const int named = RowNamed(rowToSelect);
    if (named >= 0) row = named;
  }
  SelectKeyRow(row);
  return row;
}

void ShortcutKeyController::ChangeTab(Tab tab) {
  tab_ = tab;
  if (tab == Tab::Exclude) {
    SelectExcludeRow(0);
  } else {
    Editor.panelEnabled = true;
    // Uses keyRow_, since editRow_ may still number a row of the exclude list.
    SelectKeyRow(keyRow_);
  }
}

// Update stays disabled after a selection until the user changes a box or the key. A row out of
// range leaves keyRow_ and the editor as they were, though editRow_ still takes it.
void ShortcutKeyController::SelectKeyRow(int row) {
  ShowKeySettings(row);
  editRow_ = row;
  Editor.updateEnabled = false;
}

void ShortcutKeyController::ShowKeySettings(int row) {
  if (row < 0 || row >= static_cast<int>(keyRows_.size())) return;
  keyRow_ = row;
  // Kept so that UpdateKeyClick can tell an unchanged key from a new one.
  keyListValue_ = keys_.KeyValue(keyRows_[static_cast<std::size_t>(row)].function);
  ShowValue(keyListValue_);
}

void ShortcutKeyController::ShowValue(std::int32_t value) {
  const std::int32_t code = KeyCode(value), modifiers = KeyModifiers(value);
  if (code <= 0) {
    Editor.key = kNone;
  } else {
    const std::string name = VKToKeyName(code);
    const auto& items = ShortcutKeyItems();
    // A key without an item in the choice, such as one set up outside this editor, shows as "" and
    // not as "NONE"; CalcKeyValue turns either into 0.
    Editor.key = std::find(items.begin(), items.end(), name) != items.end() ? name : "";
  }
  Editor.alt = (modifiers & kModAlt) != 0;
  Editor.control = (modifiers & kModControl) != 0;
  Editor.shift = (modifiers & kModShift) != 0;
  Editor.windows = (modifiers & kModWin) != 0;
}

// The row just past the end is the empty one for a new entry: it loads value 0, shown as "NONE",
// and leaves the panel enabled. A row with flag "0" can be looked at but not edited.
void ShortcutKeyController::SelectExcludeRow(int row) {
  editRow_ = row;
  const auto& rows = keys_.ExcludeList;
  const bool filled = row >= 0 && row < static_cast<int>(rows.size());
  // The exclude list keeps its values as decimal text; text that is no number counts as 0.
  ShowValue(filled ? StrToIntDef(rows[static_cast<std::size_t>(row)].value, 0) : 0);
  Editor.updateEnabled = false;
  Editor.panelEnabled = !(filled && rows[static_cast<std::size_t>(row)].flag == "0");
}

// Shift does not count as a modifier on its own: once Windows, Alt and Control are all off, it is
// cleared and disabled. With Alt and Shift ticked, unticking Alt therefore clears both.
void ShortcutKeyController::BoxClick() {
  if (Editor.windows || Editor.alt || Editor.control) {
    Editor.shiftEnabled = true;
    Editor.updateEnabled = Editor.key != kNone;
  } else {
    Editor.shift = false;
    Editor.shiftEnabled = false;
    Editor.updateEnabled = Editor.key == kNone;
  }
}

void ShortcutKeyController::KeysChange() {
  const bool modifier = Editor.windows || Editor.alt || Editor.control || Editor.shift;
  if (!modifier) {
    // Without a modifier, "F5" or "NONE" may be stored but "A" may not, as a bare letter or digit
    // would be taken from ordinary typing.
    Editor.updateEnabled = IsFunctionKeyItem(Editor.key) || Editor.key == kNone;
  } else {
    Editor.updateEnabled = Editor.key != kNone;
  }
}

std::int32_t ShortcutKeyController::CalcKeyValue() const {
  // Without a key the ticked modifiers are ignored, so Alt with "NONE" gives 0, the value for no
  // key, and not a modifier alone.
  if (Editor.key.empty() || Editor.key == kNone) return 0;
  const std::int32_t modifiers = (Editor.alt ? kModAlt : 0) + (Editor.control ? kModControl : 0) +
                                 (Editor.shift ? kModShift : 0) + (Editor.windows ? kModWin : 0);
  return MakeKeyValue(modifiers, KeyNameToVK(Editor.key));
}

std::string ShortcutKeyController::FindKeyOwner(std::int32_t value) const {
  return keys_.FindKeyOwner(value, groupsInListOrder_());
}

// The table decides first and the row's text changes only when it agrees, so list and table stay
// in step without a rebuild that would undo the sorting.
bool ShortcutKeyController::UpdateShortCut(int row, std::int32_t value) {
  if (row < 0 || row >= static_cast<int>(keyRows_.size())) return false;
  KeyListRow& target = keyRows_[static_cast<std::size_t>(row)];
  if (keys_.UpdateShortCut(target.function, value)) {
    target.keyText = PrintKeyCombo(value);
    return true;
  }
  const std::string text = "Unable to update shortcut key.\n\nKey is already in use by " + FindKeyOwner(value) +
                           "\n\nReset to previous short cut key?";
  // Yes reloads the editor from the current function row; No leaves the refused combination in the
  // editor for the user to change.
  if (dialogs_.MyMessageDlg(text, MsgDlgType::mtError, mbYes | mbNo) == mrYes) ShowKeySettings(keyRow_);
  return false;
}

void ShortcutKeyController::UpdateKeyClick() {
  const std::int32_t value = CalcKeyValue();
  if (tab_ == Tab::Settings) {
    // The stored key again: nothing to do, unless the system refused it (another program held it
    // at start); chosen again, it is registered now.
    const bool inRange = keyRow_ >= 0 && keyRow_ < static_cast<int>(keyRows_.size());
    if (value == keyListValue_ &&
        (value == 0 || !inRange || keys_.IsActive(keyRows_[static_cast<std::size_t>(keyRow_)].function))) {
      return;
    }
    if (UpdateShortCut(keyRow_, value)) ShowKeySettings(keyRow_);
    saveKeys_();
    return;
  }
  auto& rows = keys_.ExcludeList;
  const bool editingRow = editRow_ >= 0 && editRow_ < static_cast<int>(rows.size());
  // Updating a row with the value it already has ends here; otherwise the search for duplicates
  // below would find the row itself and report an error.
  if (editingRow && StrToIntDef(rows[static_cast<std::size_t>(editRow_)].value, 0) == value) return;
  if (value == 0) {
    // On the empty row this says that there is nothing to delete.
    if (AskDelete()) saveKeys_();
    return;
  }
  const std::string valueText = std::to_string(value);
  const auto held = std::find_if(rows.begin(), rows.end(), [&](const ExcludedKey& row) { return row.value == valueText; });
  if (held != rows.end()) {
    dialogs_.MyMessageDlg("The " + held->text + " shortcut key is already in the exclude list.", MsgDlgType::mtError, mbOK);
    return;
  }
  const std::string owner = FindKeyOwner(value);
  // A key held by another program has no function here to take it from, so it goes straight to the
  // list.
  if (owner != kOtherProgramOwner) {
    // The rebuild comes before RowNamed, so that the row number and the key text in the question
    // match the current table.
    FillKeyList();
    const int ownerRow = RowNamed(owner);
    if (ownerRow >= 0) {
      const KeyListRow& used = keyRows_[static_cast<std::size_t>(ownerRow)];
      const std::string question = "The " + used.keyText + " shortcut key is being used by " + used.name +
                                   "\n\nDo you want to remove it from this function and add it to the exclude list?";
      if (dialogs_.MyMessageDlg(question, MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
      // The function gives up the key before the key is excluded, so that it is not in both
      // places.
      UpdateShortCut(ownerRow, 0);
    }
  }
  // Flag "1" marks the row as the user's own, which DeleteEnabled asks for.
  const ExcludedKey added{PrintKeyCombo(value), valueText, "1"};
  if (editingRow) {
    rows[static_cast<std::size_t>(editRow_)] = added;
  } else {
    rows.push_back(added);
    // The new row becomes the edited one: with three rows and the empty row 3 edited, the list
    // grows to four and row 3 now holds the entry, so a further update replaces it.
    editRow_ = static_cast<int>(rows.size()) - 1;
  }
  saveKeys_();
}

void ShortcutKeyController::ClearKey() {
  if (UpdateShortCut(keyRow_, 0)) ShowKeySettings(keyRow_);
  saveKeys_();
}

void ShortcutKeyController::SortByFunction() {
  FillKeyList();
  SelectKeyRow(0);
}

void ShortcutKeyController::SortByKey() {
  // Stable, as repeated exchanges of neighbours are: rows with equal texts keep their order.
  std::stable_sort(keyRows_.begin(), keyRows_.end(),
                   [](const KeyListRow& a, const KeyListRow& b) { return a.keyText < b.keyText; });
  SelectKeyRow(0);
}

void ShortcutKeyController::SortExcludeList() {
  std::stable_sort(keys_.ExcludeList.begin(), keys_.ExcludeList.end(), [](const ExcludedKey& a, const ExcludedKey& b) {
    return WithoutAngleBrackets(a.text) < WithoutAngleBrackets(b.text);
  });
  SelectExcludeRow(0);
}

bool ShortcutKeyController::DeleteEnabled() const {
  const auto& rows = keys_.ExcludeList;
  return editRow_ >= 0 && editRow_ < static_cast<int>(rows.size()) && rows[static_cast<std::size_t>(editRow_)].flag == "1";
}

bool ShortcutKeyController::EditingEmptyExcludeRow() const {
  return tab_ == Tab::Exclude && editRow_ == static_cast<int>(keys_.ExcludeList.size());
}

// Answers whether a row was erased. It does not look at the row's flag; callers rely on
// DeleteEnabled or the disabled panel to keep rows with flag "0" out.
bool ShortcutKeyController::AskDelete() {
  auto& rows = keys_.ExcludeList;
  if (editRow_ < 0 || editRow_ >= static_cast<int>(rows.size())) {
    dialogs_.MyMessageDlg("You can not delete an empty exclude short cut key location.", MsgDlgType::mtError, mbOK);
    return false;
  }
  const std::string question =
      "Are you sure you want to delete the " + rows[static_cast<std::size_t>(editRow_)].text + " short cut key from the excluded list?";
  if (dialogs_.MyMessageDlg(question, MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return false;
  rows.erase(rows.begin() + editRow_);
  // The editor goes back to the function list's top row; a new selection sets the edited row again.
  ShowKeySettings(0);
  return true;
}

void ShortcutKeyController::DeleteExcludeRow() { AskDelete(); }

void ShortcutKeyController::LoadDefaults(const std::string& programDir) {
  if (dialogs_.MyMessageDlg("Are you sure you want to load the default exclude shortcut keys list?\n\nThis will delete "
                            "the current exclude shortcut keys list.",
                            MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
    return;
  }
  // The two parts are joined as they are, with no separator added between them.
  const std::string path = programDir + kDefaultExcludeFileName;
  if (!LoadExList(files_, keys_, path)) {
    dialogs_.MyMessageDlg("Unable to load the default exclude shortcut keys list file.\n\n" + path, MsgDlgType::mtError, mbOK);
    return;
  }
  // Keys of the program's functions that are excluded now are cleared.
  FillKeyList();
  // Walks a copy, so the loop does not depend on the list staying unchanged while owners lose
  // their keys.
  for (const ExcludedKey& row : std::vector<ExcludedKey>(keys_.ExcludeList)) {
    const std::optional<std::int32_t> value = TryStrToInt(row.value);
    if (!value || *value == 0) continue;
    const std::string owner = FindKeyOwner(*value);
    if (owner != kExcludedOwner && !ClearOwner(owner)) return;
  }
}

int ShortcutKeyController::RowNamed(const std::string& name) const {
  for (std::size_t i = 0; i < keyRows_.size(); ++i) {
    if (keyRows_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool ShortcutKeyController::ClearOwner(const std::string& owner) {
  const int row = RowNamed(owner);
  if (row < 0) return false;
  UpdateShortCut(row, 0);
  return true;
}

// Each edge is judged by itself. On a 1920 by 1080 screen a left edge of 1910 stays and 1911
// becomes 200; a top edge of 1060 stays and 1061 becomes 300.
WindowCorner ClampShortcutWindowPlace(WindowCorner place, int screenWidth, int screenHeight) {
  if (place.left > screenWidth - 10 || place.left < 0) place.left = 200;
  if (place.top > screenHeight - 20 || place.top < 0) place.top = 300;
  return place;
}

}  // namespace qlr
