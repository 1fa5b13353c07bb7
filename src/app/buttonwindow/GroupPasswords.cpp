/*
 * Asks for, sets, removes and locks group passwords through dialogs, and writes the outcome
 * straight into the caller's data. GroupLock holds references to the password and the unlocked
 * flag, so passing it by value still changes the originals. Nothing is saved here: the answers
 * tell the caller what changed. GroupOpenOrAsk and ToggleGroupLock both leave the actual question
 * to AskGroupPassword.
 */
#include "app/buttonwindow/GroupPasswords.h"

namespace qlr {

namespace {

// Cancelling ends silently, while a wrong answer is reported in a box whose kind the caller picks:
// an error when setting a password, a warning when removing one.
bool CurrentPasswordGiven(SharedDialogs& dialogs, const GroupLock& lock, MsgDlgType wrongType) {
  std::string answer;
  if (!dialogs.InputQuery("Existing Group Password", "Please type the CURRENT password:", answer)) return false;
  if (answer != lock.password) {
    dialogs.MyMessageDlg("Invalid Password.", wrongType, mbOK);
    return false;
  }
  return true;
}

std::string RemovedText(std::string_view name) {
  return "Password protection for the " + std::string(name) + " group has been removed.";
}

}  // namespace

bool AskGroupPassword(SharedDialogs& dialogs, GroupLock lock) {
  std::string answer;
  if (!dialogs.InputQuery("Group Password", "Please type the password for this group:", answer)) return false;
  if (answer == lock.password) {
    lock.groupUnlocked = true;
    return true;
  }
  dialogs.MyMessageDlg("Invalid Password.", MsgDlgType::mtError, mbOK);
  return false;
}

bool GroupOpenOrAsk(SharedDialogs& dialogs, GroupLock lock) {
  if (lock.password.empty() || lock.groupUnlocked) return true;
  return AskGroupPassword(dialogs, lock);
}

PasswordChange SetGroupPassword(SharedDialogs& dialogs, GroupLock lock) {
  // Without a password there is nothing to confirm, so a first password goes straight to the next
  // question.
  if (!lock.password.empty() && !CurrentPasswordGiven(dialogs, lock, MsgDlgType::mtError)) return PasswordChange::None;
  std::string first;
  if (!dialogs.InputQuery("New Group Password", "Please type the NEW password:", first)) return PasswordChange::None;
  // With no old password, an empty new one changes nothing and ends here. With an old one, it goes
  // on to the second question, where another empty answer means removal.
  if (lock.password.empty() && first.empty()) return PasswordChange::None;
  std::string second;
  if (!dialogs.InputQuery("New Group Password", "Please re-type the NEW password:", second)) return PasswordChange::None;
  // This has to come before the comparison: two empty answers are equal, so they would otherwise
  // be reported as Set.
  if (first.empty() && second.empty()) {
    lock.password.clear();
    return PasswordChange::Removed;
  }
  if (first != second) {
    dialogs.MyMessageDlg("Passwords are not identical. Password not set.", MsgDlgType::mtWarning, mbOK);
    return PasswordChange::None;
  }
  lock.password = first;
  return PasswordChange::Set;
}

PasswordChange RemoveGroupPassword(SharedDialogs& dialogs, GroupLock lock) {
  if (lock.password.empty()) {
    dialogs.MyMessageDlg("The " + std::string(lock.groupName) + " group is not password protected.",
                         MsgDlgType::mtWarning, mbOK);
    return PasswordChange::None;
  }
  if (!CurrentPasswordGiven(dialogs, lock, MsgDlgType::mtWarning)) return PasswordChange::None;
  // Any answer but Yes, closing the box included, keeps the password although the current one was
  // typed correctly.
  if (dialogs.MyMessageDlg("Are you sure you want to remove the password protection for the " +
                               std::string(lock.groupName) + " group?",
                           MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
    return PasswordChange::None;
  }
  lock.password.clear();
  // With no password and the flag true, ToggleGroupLock does nothing: its first branch needs a
  // password, its second a locked group.
  lock.groupUnlocked = true;
  return PasswordChange::Removed;
}

void TellPasswordChange(SharedDialogs& dialogs, PasswordChange change, std::string_view groupName) {
  if (change == PasswordChange::Set) {
    dialogs.MyMessageDlg("Password for " + std::string(groupName) +
                             " group set.\n\nNOTE: Buttons are still accesible if Window Watch,\nShortcut Key, or "
                             "Shortcut Phrase is assigned!",
                         MsgDlgType::mtInformation, mbOK);
  } else if (change == PasswordChange::Removed) {
    dialogs.MyMessageDlg(RemovedText(groupName), MsgDlgType::mtInformation, mbOK);
  }
}

void ToggleGroupLock(SharedDialogs& dialogs, GroupLock lock) {
  if (lock.groupUnlocked && !lock.password.empty()) {
    lock.groupUnlocked = false;
    dialogs.MyMessageDlg("Group Locked.", MsgDlgType::mtInformation, mbOK);
  } else if (!lock.groupUnlocked) {
    // The result can be dropped, since a right answer has already set the flag through the
    // reference.
    AskGroupPassword(dialogs, lock);
  }
}

}  // namespace qlr
