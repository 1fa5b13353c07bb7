#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/HotKeys.h"
#include "store/GroupTable.h"
#include "triggers/KeyCombo.h"

namespace qlr {

// One system function's key and its registration id (0 when none is registered).
struct SystemKey {
  std::int32_t value = 0;
  std::int32_t id = 0;
};

inline constexpr std::array<const char*, kSystemFunctionCount> SystemKeyNames = {
    "Enable Shortcut Keys", "Disable Shortcut Keys",  "Show Button Window", "Hide Button Window",
    "Show Button Window at Mouse Position", "Create new button", "Search for button"};

// One row of the exclude list: key text, value in decimal, and "0" for a fixed entry or "1" for
// one of the user's.
struct ExcludedKey {
  std::string text;
  std::string value;
  std::string flag;
  bool operator==(const ExcludedKey&) const = default;
};

// What a hot-key message asks the program to do.
struct HotKeyAction {
  enum class Kind { None, Enable, Disable, ShowWindow, HideWindow, ShowAtMouse, NewButton, Search, ShowGroup, Press, Balloon };
  Kind kind = Kind::None;
  std::int32_t group = 0;
  std::int32_t button = 0;
  std::string balloon;  // Enable, Disable and Balloon
  bool operator==(const HotKeyAction&) const = default;
};

// The window state the dispatch of a hot key depends on.
struct HotKeyContext {
  bool editWindowVisible = false;
  bool shownGroupIsClipboard = false;
  // The user may add buttons to the shown group (access rights and the group's editing lock).
  bool newButtonAllowed = true;
};

inline constexpr char kOtherProgramOwner[] = "another program.";
inline constexpr char kExcludedOwner[] = "excluded key list";

// Every shortcut key of the program: the system functions', each group's show key and each
// button's key, their registrations with the system, and the dispatch of a pressed key.
//
// Ids are process-local numbers in the application range and are released when their key goes.
// A key the system refuses keeps its value (so the next save keeps it) and stays without an id,
// inactive for this run. Each press is found through an index from id to function, checked
// against the records, so neither a press nor a registration scans every group.
class ShortcutKeyTable {
public:
  ShortcutKeyTable(GroupTable& table, HotKeys& hotKeys);

  std::array<SystemKey, kSystemFunctionCount> SystemKeys{};
  // While off, only the keys of the first two system functions act.
  bool ShortcutKeysEnabled = true;
  // Rows of the exclude list, without the grid's trailing empty row.
  std::vector<ExcludedKey> ExcludeList;
  // The key files were read: until then a save must not write the keys (all of them still 0).
  bool Loaded = false;

  // The stored value of a function's key; 0 for a function that does not exist.
  std::int32_t KeyValue(FunctionId function) const;
  // The function's key is registered and acts.
  bool IsActive(FunctionId function) const;
  // The name a function has in the key list: a system name, "Show Group: " + group, or "group: caption".
  std::string FunctionName(FunctionId function) const;

  // Gives a function the value as loaded from the key file and registers it. A refused key keeps
  // its value and is noted for the next report. False when the function does not exist.
  bool LoadKey(FunctionId function, std::int32_t value);
  // Registers the show key and the button keys of a group afresh.
  void RegGroupHotKeys(std::int32_t group);
  // Releases them; the values stay.
  void UnregGroupHotKeys(std::int32_t group);
  // The keys refused since the last call, one line each (key text and function), for one report.
  std::vector<std::string> TakeRefusedKeys();

  // Gives the function the value: refused (false) when the value is in the exclude list or the
  // system refuses it; the previous key then keeps working. A new key is registered under a fresh
  // id before the old one is released. 0 clears the key.
  bool UpdateShortCut(FunctionId function, std::int32_t value);
  // Who uses a value, the last match winning: the exclude list, a system function, a group's
  // show key, a button (groups in the given order); "another program." when none.
  std::string FindKeyOwner(std::int32_t value, const std::vector<std::int32_t>& groupsInListOrder) const;
  bool IsExcluded(std::int32_t value) const;

  // The handler of a hot-key message.
  HotKeyAction HandleHotKey(std::int32_t id, std::intptr_t lParam, const HotKeyContext& context);

  // Registration ids.
  std::int32_t MakeNewAtom();

  const GroupTable& Table() const { return table_; }

private:
  // Where a function keeps its key value and its registration id; both null for no function.
  struct Slots {
    std::int32_t* value = nullptr;
    std::int32_t* id = nullptr;
  };
  Slots SlotsOf(FunctionId function);
  const std::int32_t* IdSlot(FunctionId function) const;
  // Registers value under a fresh id; the id, or 0 when the system refused it.
  std::int32_t Register(FunctionId function, std::int32_t value);
  void Release(std::int32_t& id);
  // The function an id belongs to, if it still does.
  const FunctionId* FindById(std::int32_t id);
  void Reindex();

  GroupTable& table_;
  HotKeys& hotKeys_;
  std::int32_t atomCounter_ = 0;
  std::unordered_map<std::int32_t, FunctionId> owners_;
  std::vector<std::string> refused_;
};

// The real groups in the order of the group list, then any group the list misses, in table order.
std::vector<std::int32_t> GroupsInListOrder(const GroupTable& table, const std::vector<std::string>& groupOrder);

}  // namespace qlr
