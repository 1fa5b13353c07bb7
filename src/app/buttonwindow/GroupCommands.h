#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "base/UpperCaseOrder.h"
#include "platform/SharedDialogs.h"

namespace qlr {

// The name for a new group, asked for from the group menu; "" when the command ends without one.
// Refused: beyond the group limit, and names another group has without regard to ASCII case.
std::string AskNewGroupName(SharedDialogs& dialogs, int groupCount, int maxGroups,
                            const std::function<int(std::string_view)>& findGroup);

// The new name for group `group`; "" when nothing changes. The clipboard group keeps its name; a
// change of letter case of the group's own name is allowed.
std::string AskGroupRename(SharedDialogs& dialogs, int group, std::string_view oldName, bool isClipboardGroup,
                           const std::function<int(std::string_view)>& findGroup);

// Makes a new group with create(); when any of its steps fails, undo() takes the half-made group
// away again and the user reads "Error creating new group.". Answers whether the group was made.
bool CreateGroupOrUndo(SharedDialogs& dialogs, const std::function<void()>& create, const std::function<void()>& undo);

// The shown group after group `deleted` was removed: it stays the shown group, moving down with its
// record when it lay behind; 0 when the shown group itself was deleted (the caller shows the first).
int ShownGroupAfterDelete(int shown, int deleted);

std::string TrimBlanks(std::string_view text);

// Buttons first..last+1 sorted by upper-cased caption, comparing byte codes; whole records swap
// and equal captions keep their order.
template <class ButtonArray>
void SortButtons(ButtonArray& buttons, int first, int last) {
  BubbleSortByUpperName(buttons, first, last, [](const auto& button) -> const std::string& { return button.Name; });
}

}  // namespace qlr
