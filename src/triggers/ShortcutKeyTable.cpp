/*
 * Keeps the key value and registration id of a function in its own record (SystemKeys, the group
 * or the button) and turns hot-key messages back into actions. SlotsOf finds those two fields;
 * Register and Release keep the system's registrations and owners_ in step. The ids in the records
 * are the truth, while owners_ is a lookup that may lag behind when groups or buttons move, so
 * FindById checks it against the record and rebuilds it on a miss. UpdateShortCut consults
 * ExcludeList but LoadKey does not, so a loader has to check the list first.
 */
#include "triggers/ShortcutKeyTable.h"

#include <algorithm>
#include <utility>

#include "base/IntConversion.h"

namespace qlr {

namespace {
// Ids of an application's own hot keys lie in 1..0xBFFF.
constexpr std::int32_t kLastId = 0xBFFF;

constexpr char kEnabledText[] = "Quillora shortcut keys Enabled.";
constexpr char kDisabledText[] = "Quillora shortcut keys Disabled.";
constexpr char kNoNewButtonText[] = "Unable to create new button.";
constexpr char kNoSearchText[] = "Unable to open Search Window.\nButton Edit Window is active.";
constexpr char kNoGroupSwitchText[] = "Unable to switch to group.\nButton Edit Window is active.";

// Compares as numbers, because the exclude list keeps its values as text; a row whose text does
// not parse matches no key.
bool ValueMatches(const std::string& text, std::int32_t value) {
  const std::optional<std::int32_t> parsed = TryStrToInt(text);
  return parsed && *parsed == value;
}
}  // namespace

ShortcutKeyTable::ShortcutKeyTable(GroupTable& table, HotKeys& hotKeys) : table_(table), hotKeys_(hotKeys) {}

// Group 0 stands for the system functions; in a real group index 0 is the show key and the buttons
// count from 1, so {3, 0} is the show key of group 3 and {3, 2} its second button. The pointers
// lead into the records themselves and must not be kept across a change to the groups or buttons.
ShortcutKeyTable::Slots ShortcutKeyTable::SlotsOf(FunctionId f) {
  if (f.group == 0) {
    if (f.index < 0 || f.index >= kSystemFunctionCount) return {};
    SystemKey& key = SystemKeys[static_cast<std::size_t>(f.index)];
    return {&key.value, &key.id};
  }
  if (f.group < 1 || f.group > table_.GroupCount()) return {};
  GroupRec& group = table_.Groups[static_cast<std::size_t>(f.group)];
  if (f.index == 0) return {&group.ShortcutKey, &group.HotKeyAtom};
  if (f.index < 1 || f.index > group.NumButtons()) return {};
  ButtonRec& button = group.Buttons[static_cast<std::size_t>(f.index)];
  return {&button.ShortcutKey, &button.HotKeyAtom};
}

// The const_cast only lets const methods share SlotsOf, which changes nothing itself; the result
// is handed out as read-only.
const std::int32_t* ShortcutKeyTable::IdSlot(FunctionId f) const { return const_cast<ShortcutKeyTable*>(this)->SlotsOf(f).id; }

std::int32_t ShortcutKeyTable::KeyValue(FunctionId f) const {
  const std::int32_t* slot = const_cast<ShortcutKeyTable*>(this)->SlotsOf(f).value;
  return slot != nullptr ? *slot : 0;
}

bool ShortcutKeyTable::IsActive(FunctionId f) const {
  const std::int32_t* id = IdSlot(f);
  return id != nullptr && *id != 0 && KeyValue(f) != 0;
}

std::string ShortcutKeyTable::FunctionName(FunctionId f) const {
  if (f.group == 0) return f.index >= 0 && f.index < kSystemFunctionCount ? SystemKeyNames[static_cast<std::size_t>(f.index)] : "";
  if (f.group < 1 || f.group > table_.GroupCount()) return {};
  const GroupRec& group = table_.Groups[static_cast<std::size_t>(f.group)];
  if (f.index == 0) return "Show Group: " + group.Name;
  if (f.index < 1 || f.index > group.NumButtons()) return {};
  return group.Name + ": " + group.Buttons[static_cast<std::size_t>(f.index)].Name;
}

std::int32_t ShortcutKeyTable::MakeNewAtom() {
  // Skips ids still in use once the counter has gone round the range.
  do {
    // After 0xBFFF the counter goes back to 1 and not to 0, since an id of 0 means "not
    // registered" in the records.
    atomCounter_ = atomCounter_ >= kLastId ? 1 : atomCounter_ + 1;
  } while (owners_.count(atomCounter_) != 0);
  return atomCounter_;
}

// Does not touch the function's id slot: the caller stores the returned id there, and until it
// does FindById will not accept the id.
std::int32_t ShortcutKeyTable::Register(FunctionId f, std::int32_t value) {
  if (value == 0) return 0;
  const std::int32_t id = MakeNewAtom();
  if (!hotKeys_.RegisterHotKey(id, static_cast<std::uint32_t>(KeyModifiers(value)), static_cast<std::uint32_t>(KeyCode(value)))) {
    return 0;
  }
  // Entered only after the system accepted the key, so a refused id is not counted as in use.
  owners_[id] = f;
  return id;
}

// Takes the slot itself by reference and zeroes it, so a second release of the same slot does
// nothing.
void ShortcutKeyTable::Release(std::int32_t& id) {
  if (id == 0) return;
  hotKeys_.UnregisterHotKey(id);
  owners_.erase(id);
  id = 0;
}

bool ShortcutKeyTable::LoadKey(FunctionId f, std::int32_t value) {
  const Slots slots = SlotsOf(f);
  if (slots.value == nullptr) return false;
  std::int32_t* valueSlot = slots.value;
  std::int32_t* idSlot = slots.id;
  // Unlike in UpdateShortCut the old registration goes first, so that loading the value a function
  // already has does not collide with its own key.
  Release(*idSlot);
  *valueSlot = value;
  *idSlot = Register(f, value);
  // A value of 0 also leaves the id at 0, but that is a function without a key and not a refusal.
  if (value != 0 && *idSlot == 0) refused_.push_back(PrintKeyCombo(value) + " (" + FunctionName(f) + ")");
  return true;
}

// Runs each stored value through LoadKey again, so keys refused here are noted for the next report
// too. All of the group's ids are released before the first new registration: a key moved from
// button 2 to button 1 would otherwise still be held by its old id when button 1 asks for it.
void ShortcutKeyTable::RegGroupHotKeys(std::int32_t group) {
  if (group < 1 || group > table_.GroupCount()) return;
  UnregGroupHotKeys(group);
  const GroupRec& record = table_.Groups[static_cast<std::size_t>(group)];
  for (std::int32_t i = 0; i <= record.NumButtons(); ++i) {
    const FunctionId f{group, i};
    LoadKey(f, KeyValue(f));
  }
}

void ShortcutKeyTable::UnregGroupHotKeys(std::int32_t group) {
  if (group < 1 || group > table_.GroupCount()) return;
  GroupRec& record = table_.Groups[static_cast<std::size_t>(group)];
  Release(record.HotKeyAtom);
  for (std::int32_t i = 1; i <= record.NumButtons(); ++i) Release(record.Buttons[static_cast<std::size_t>(i)].HotKeyAtom);
}

std::vector<std::string> ShortcutKeyTable::TakeRefusedKeys() { return std::exchange(refused_, {}); }

bool ShortcutKeyTable::IsExcluded(std::int32_t value) const {
  return std::any_of(ExcludeList.begin(), ExcludeList.end(), [value](const ExcludedKey& row) { return ValueMatches(row.value, value); });
}

bool ShortcutKeyTable::UpdateShortCut(FunctionId f, std::int32_t value) {
  const Slots slots = SlotsOf(f);
  if (slots.value == nullptr) return false;
  std::int32_t* valueSlot = slots.value;
  std::int32_t* idSlot = slots.id;
  // Clearing a key is never refused, not even by a "None" row of the exclude list.
  if (value != 0 && IsExcluded(value)) return false;
  if (value == 0) {
    Release(*idSlot);
    *valueSlot = 0;
    return true;
  }
  // The system keeps an id's old key when the id is registered again, so the new key gets an id
  // of its own and the old one goes only once the new one is in place.
  const std::int32_t fresh = Register(f, value);
  // Nothing has been written yet, so value and id still describe the old key.
  if (fresh == 0) return false;
  Release(*idSlot);
  *idSlot = fresh;
  *valueSlot = value;
  return true;
}

// Later matches overwrite earlier ones, so for a value held by both a system function and a button
// the button is named. The group numbers index the table unchecked and must be valid, as those
// from GroupsInListOrder are. Functions without a key store 0, so the answer is meaningful only
// for a nonzero value.
std::string ShortcutKeyTable::FindKeyOwner(std::int32_t value, const std::vector<std::int32_t>& groupsInListOrder) const {
  std::string owner = kOtherProgramOwner;
  if (IsExcluded(value)) owner = kExcludedOwner;
  for (std::size_t i = 0; i < SystemKeys.size(); ++i) {
    if (SystemKeys[i].value == value) owner = SystemKeyNames[i];
  }
  for (const std::int32_t g : groupsInListOrder) {
    if (table_.Groups[static_cast<std::size_t>(g)].ShortcutKey == value) owner = FunctionName({g, 0});
  }
  for (const std::int32_t g : groupsInListOrder) {
    const GroupRec& group = table_.Groups[static_cast<std::size_t>(g)];
    for (std::int32_t i = 1; i <= group.NumButtons(); ++i) {
      if (group.Buttons[static_cast<std::size_t>(i)].ShortcutKey == value) owner = FunctionName({g, i});
    }
  }
  return owner;
}

// An index entry counts only if the record it names still holds the id. If button 3 of a group
// moves to place 1, owners_ still says 3, the id there no longer agrees, and Reindex finds it at
// 1. An unknown id costs one full scan and gives null. The pointer leads into owners_ and lasts
// until that entry is erased or the index is rebuilt.
const FunctionId* ShortcutKeyTable::FindById(std::int32_t id) {
  const auto holds = [this, id](const FunctionId& f) {
    const std::int32_t* slot = IdSlot(f);
    return slot != nullptr && *slot == id;
  };
  auto it = owners_.find(id);
  if (it != owners_.end() && holds(it->second)) return &it->second;
  // Groups or buttons moved since the key was registered: look where the id went.
  Reindex();
  it = owners_.find(id);
  return it != owners_.end() && holds(it->second) ? &it->second : nullptr;
}

// Rebuilds owners_ from the ids in the records alone, so an id that no record holds drops out.
void ShortcutKeyTable::Reindex() {
  std::unordered_map<std::int32_t, FunctionId> found;
  for (std::int32_t i = 0; i < kSystemFunctionCount; ++i) {
    if (SystemKeys[static_cast<std::size_t>(i)].id != 0) found[SystemKeys[static_cast<std::size_t>(i)].id] = {0, i};
  }
  for (std::int32_t g = 1; g <= table_.GroupCount(); ++g) {
    const GroupRec& group = table_.Groups[static_cast<std::size_t>(g)];
    if (group.HotKeyAtom != 0) found[group.HotKeyAtom] = {g, 0};
    for (std::int32_t i = 1; i <= group.NumButtons(); ++i) {
      const std::int32_t id = group.Buttons[static_cast<std::size_t>(i)].HotKeyAtom;
      if (id != 0) found[id] = {g, i};
    }
  }
  owners_ = std::move(found);
}

HotKeyAction ShortcutKeyTable::HandleHotKey(std::int32_t id, std::intptr_t lParam, const HotKeyContext& context) {
  using Kind = HotKeyAction::Kind;
  // The check for 0 must come before the comparisons below: an unregistered system key has id 0
  // and would otherwise match.
  if (id == 0 || lParam == 0) return {};
  // The enable and disable keys are tested ahead of the ShortcutKeysEnabled gate; behind it, the
  // enable key could not switch the others on again.
  if (id == SystemKeys[0].id) {
    ShortcutKeysEnabled = true;
    return {Kind::Enable, 0, 0, kEnabledText};
  }
  if (id == SystemKeys[1].id) {
    ShortcutKeysEnabled = false;
    return {Kind::Disable, 0, 0, kDisabledText};
  }
  if (!ShortcutKeysEnabled) return {};
  const FunctionId* f = FindById(id);
  if (f == nullptr) return {};
  if (f->group == 0) {
    switch (f->index) {
      case 2: return {Kind::ShowWindow};
      case 3: return {Kind::HideWindow};
      case 4: return {Kind::ShowAtMouse};
      case 5:
        if (context.editWindowVisible || context.shownGroupIsClipboard || !context.newButtonAllowed) {
          return {Kind::Balloon, 0, 0, kNoNewButtonText};
        }
        return {Kind::NewButton};
      case 6:
        if (context.editWindowVisible) return {Kind::Balloon, 0, 0, kNoSearchText};
        return {Kind::Search};
      default: return {};
    }
  }
  // Index 0 is the group's show key, which is answered with a balloon while the edit window is
  // visible.
  if (f->index == 0) {
    if (context.editWindowVisible) return {Kind::Balloon, 0, 0, kNoGroupSwitchText};
    return {Kind::ShowGroup, f->group};
  }
  // Button keys act also while the edit window is open.
  return {Kind::Press, f->group, f->index};
}

// Gives each group once: names FindGroup does not know are passed over, and a repeated name counts
// at its first place. With groups A, B, C and the order C, A, C the result is 3, 1 and then the
// unlisted 2.
std::vector<std::int32_t> GroupsInListOrder(const GroupTable& table, const std::vector<std::string>& groupOrder) {
  std::vector<std::int32_t> groups;
  // One element more than there are groups, because group numbers start at 1.
  std::vector<bool> listed(static_cast<std::size_t>(table.GroupCount()) + 1, false);
  for (const std::string& name : groupOrder) {
    const std::int32_t g = table.FindGroup(name);
    if (g > 0 && !listed[static_cast<std::size_t>(g)]) {
      listed[static_cast<std::size_t>(g)] = true;
      groups.push_back(g);
    }
  }
  for (std::int32_t g = 1; g <= table.GroupCount(); ++g) {
    if (!listed[static_cast<std::size_t>(g)]) groups.push_back(g);
  }
  return groups;
}

}  // namespace qlr
