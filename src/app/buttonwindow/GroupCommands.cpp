/*
 * Carries out the question-and-answer part of the group commands: asks for a name, checks it and
 * reports a refusal, while the caller hands in the lookup, the creation and the undo as functions.
 * An empty string stands for every ending without a name, whether the user cancelled, typed only
 * blanks or was refused; refusals have already been shown in a box by then. Group numbers start at
 * 1, which leaves 0 free to mean no group.
 */
#include "app/buttonwindow/GroupCommands.h"

#include <exception>

namespace qlr {

// The casts to unsigned char keep bytes from 0x80 up, which a signed char would make negative and
// so cut off as blanks. Control characters such as tab and line feed go with the spaces.
std::string TrimBlanks(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return std::string(text);
}

std::string AskNewGroupName(SharedDialogs& dialogs, int groupCount, int maxGroups,
                            const std::function<int(std::string_view)>& findGroup) {
  if (groupCount >= maxGroups) {
    dialogs.MyMessageDlg("You have reached the limit of " + std::to_string(maxGroups) + " groups.", MsgDlgType::mtWarning,
                         mbOK);
    return {};
  }
  std::string answer;
  if (!dialogs.InputQueryPos("Create new Group", "What would you like to name the new Group?", answer)) return {};
  const std::string name = TrimBlanks(answer);
  if (name.empty()) return {};
  if (findGroup(name) != 0) {
    dialogs.MyMessageDlg("The " + name + " group already exists.\n\nPlease choose another group name.",
                         MsgDlgType::mtError, mbOK);
    return {};
  }
  return name;
}

std::string AskGroupRename(SharedDialogs& dialogs, int group, std::string_view oldName, bool isClipboardGroup,
                           const std::function<int(std::string_view)>& findGroup) {
  if (isClipboardGroup) {
    dialogs.MyMessageDlg("The Clipboard group can not be renamed.", MsgDlgType::mtError, mbOK);
    return {};
  }
  std::string answer(oldName);
  if (!dialogs.InputQueryPos("Rename Group", "What would you like to rename the Group to?", answer)) return {};
  if (answer.empty() || answer == oldName) return {};
  const std::string name = TrimBlanks(answer);
  if (name.empty() || name == oldName) return {};
  const int existing = findGroup(name);
  // Finding the group itself is no clash: if group 3 is "Mail" and "MAIL" finds 3, the rename goes
  // on, but finding 5 refuses it.
  if (existing != 0 && existing != group) {
    dialogs.MyMessageDlg("The " + name + " group already exists!", MsgDlgType::mtWarning, mbOK);
    return {};
  }
  return name;
}

bool CreateGroupOrUndo(SharedDialogs& dialogs, const std::function<void()>& create, const std::function<void()>& undo) {
  try {
    create();
    return true;
  } catch (const std::exception&) {
    undo();
  }
  dialogs.MyMessageDlg("Error creating new group.", MsgDlgType::mtError, mbOK);
  return false;
}

int ShownGroupAfterDelete(int shown, int deleted) {
  if (shown == deleted) return 0;
  // Groups behind the deleted one move down by one: with 5 shown, deleting 2 gives 4 and deleting
  // 7 leaves 5.
  return shown > deleted ? shown - 1 : shown;
}

}  // namespace qlr
