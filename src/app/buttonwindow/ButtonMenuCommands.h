#pragma once
#include <functional>

#include "store/GroupTable.h"
#include "platform/SharedDialogs.h"

namespace qlr {

// What the button menu's commands on button records need besides the groups: the questions, the
// release of a button's hot key (its registration and id) before the button goes, and the time.
struct ButtonCommandContext {
  GroupTable& table;
  SharedDialogs& dialogs;
  std::function<void(int group, int button)> releaseHotKey;
  double now = 0;
};

// "Delete Button" in an ordinary group: the last button of a group stays; otherwise, once the
// user confirms, the button's hot key is released and the later buttons close up. True when the
// button was deleted.
bool DeleteButton(const ButtonCommandContext& context, int group, int button);

// The record that Copy to Group writes into the target: the whole source without its shortcut
// key, hot-key id, phrase, window watch and use counts, edited now. A clipboard entry's raw text
// becomes typing text.
ButtonRec CopiedButton(const ButtonRec& source, bool fromClipboardGroup, double now);

// "Copy to Group": into the same group the copy is appended as "Copy of " + caption; a target
// group with a button of the same caption asks whether to replace it (its hot key is released
// first), to append the copy under that name, or to do nothing. True when the groups changed.
bool CopyButtonToGroup(const ButtonCommandContext& context, int group, int button, int target);

enum class MoveResult { Nothing, Moved, CopyWanted };
// "Move to Group": the whole record, with its working hot key, moves to the end of the target or
// replaces a button of the same caption there (whose hot key is released first), and the later
// buttons of the source close up. Into the same group, or for a group's last button, the user is
// offered a copy instead (CopyWanted).
MoveResult MoveButtonToGroup(const ButtonCommandContext& context, int group, int button, int target);

}  // namespace qlr
