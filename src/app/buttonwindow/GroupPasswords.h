#pragma once
#include <string>
#include <string_view>

#include "platform/SharedDialogs.h"

namespace qlr {

// A group's password and the shown group's lock, as the group menu changes them. Passwords are
// compared exactly, case included; empty means none.
struct GroupLock {
  std::string& password;
  bool& groupUnlocked;
  std::string_view groupName;
};

enum class PasswordChange { None, Set, Removed };

// "Password Protect": the current password first (when there is one), then the new one twice.
// The caller shows the group again and saves when the answer is Set or Removed, and only then
// tells the user (TellPasswordChange): the box never reports a password that is not on disk yet.
PasswordChange SetGroupPassword(SharedDialogs& dialogs, GroupLock lock);
// "Remove Password".
PasswordChange RemoveGroupPassword(SharedDialogs& dialogs, GroupLock lock);
// The information box after a password was set or removed and saved; nothing for None.
void TellPasswordChange(SharedDialogs& dialogs, PasswordChange change, std::string_view groupName);
// "Unlock Group" / "Lock Group".
void ToggleGroupLock(SharedDialogs& dialogs, GroupLock lock);
// The question every locked group asks before a click, the group menu or its unlock item.
// True when the answer unlocked the group.
bool AskGroupPassword(SharedDialogs& dialogs, GroupLock lock);
// The one check of every road into a group's buttons and commands (its menus, reordering, drops
// into it): true when the group has no password or is unlocked; otherwise the question decides.
bool GroupOpenOrAsk(SharedDialogs& dialogs, GroupLock lock);

// The caption of the group menu's lock item.
inline const char* LockItemCaption(bool groupUnlocked) { return groupUnlocked ? "Lock Group" : "Unlock Group"; }

}  // namespace qlr
