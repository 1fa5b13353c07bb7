/*
 * Runs the password questions and carries a new password, with the two options that depend on it,
 * into the store. The store's default password stands for having none. Changes of the password go
 * through Commit, which saves them or puts the old state back, and the startup box shares the
 * button's dialogue when it is being turned on.
 */
#include "settings/PasswordSettings.h"

#include "platform/HelpContexts.h"
#include "platform/SharedDialogs.h"
#include "store/Options.h"

namespace qlr {
namespace {
constexpr char kCaption[] = "Enter Password";
constexpr char kCurrentPrompt[] = "Please Enter Current Password:";
constexpr char kNewPrompt[] = "Please Enter New Password: (Blank for none)";
constexpr char kRepeatPrompt[] = "Please Re-Enter New Password: (Blank for none)";
constexpr char kInvalid[] = "Invalid Password.";
constexpr char kNotIdentical[] = "The passwords you entered are not identical.\nPlease try again.";
constexpr char kWarning[] =
    "WARNING: Quillora uses state of the art encryption.\nIf you forget your password, you will NOT be able\nto recover "
    "your data!\nPlease see help file for details.";
constexpr char kReset[] = "Password has been reset to default.";
}  // namespace

bool PasswordSettings::CurrentPasswordGiven() {
  std::string typed;
  // Cancelling gives false without a message; only a wrong answer is reported.
  if (!dialogs_.InputQuery(kCaption, kCurrentPrompt, typed)) return false;
  if (store_.PasswordIsRight(typed)) return true;
  dialogs_.MyMessageDlg(kInvalid, MsgDlgType::mtError, mbOK);
  return false;
}

void PasswordSettings::Commit(const std::string& password, bool startup, bool popup) {
  const std::string before = store_.CurrentPassword();
  const bool startupBefore = options_.PasswordStartup;
  const bool popupBefore = options_.PasswordPopup;
  // The password is set before the save because SaveAll writes the data under the current one. The
  // values to go back to were read above, before anything changed.
  store_.SetPassword(password);
  options_.PasswordStartup = startup;
  options_.PasswordPopup = popup;
  if (store_.SaveAll()) return;
  store_.SetPassword(before);
  options_.PasswordStartup = startupBefore;
  options_.PasswordPopup = popupBefore;
}

void PasswordSettings::SetPasswordButtonClick() {
  const std::string current = store_.CurrentPassword();
  const bool passwordSet = current != store_.DefaultPassword();
  // Asked here and not through CurrentPasswordGiven, because a wrong answer also saves while a
  // cancelled question just leaves.
  if (passwordSet) {
    std::string typed;
    if (!dialogs_.InputQuery(kCaption, kCurrentPrompt, typed)) return;
    if (!store_.PasswordIsRight(typed)) {
      dialogs_.MyMessageDlg(kInvalid, MsgDlgType::mtError, mbOK);
      store_.SaveAll();
      return;
    }
  }
  // From here every way out saves, the password unchanged where the user did not give a new one.
  std::string first, second;
  // The second question is asked only when the first was not cancelled.
  if (!dialogs_.InputQuery(kCaption, kNewPrompt, first) || !dialogs_.InputQuery(kCaption, kRepeatPrompt, second)) {
    store_.SaveAll();
    return;
  }
  if (first != second) {
    dialogs_.MyMessageDlg(kNotIdentical, MsgDlgType::mtError, mbOK);
    store_.SaveAll();
    return;
  }
  // Both entries are equal here, so blank means both were blank: the default password returns and
  // both boxes go off. Any other entry turns the startup question on and keeps the pop up choice.
  if (first.empty()) {
    Commit(store_.DefaultPassword(), false, false);
    dialogs_.MyMessageDlg(kReset, MsgDlgType::mtInformation, mbOK);
  } else {
    Commit(first, true, options_.PasswordPopup);
    dialogs_.MyMessageDlg(kWarning, MsgDlgType::mtWarning, mbOK | mbHelp, helpcontext::PasswordWarning);
  }
}

void PasswordSettings::PasswordStartupClicked() {
  // Decided by the option, so the caller must not have changed it for the click.
  if (!options_.PasswordStartup) {
    SetPasswordButtonClick();
    return;
  }
  if (!CurrentPasswordGiven()) return;
  // Saved at once: a data file under the old password and settings that ask for none would lock
  // the user out after a crash.
  Commit(store_.DefaultPassword(), false, false);
}

void PasswordSettings::PasswordPopupClicked() {
  if (!options_.PasswordPopup) {
    // The pop up question can be turned on only while the startup one is on; otherwise the option
    // stays false.
    options_.PasswordPopup = options_.PasswordStartup;
    return;
  }
  if (CurrentPasswordGiven()) options_.PasswordPopup = false;
}

}  // namespace qlr
