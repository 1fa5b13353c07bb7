// The group menu's commands that tie the shown group to an application or to a window title.
#include "app/buttonwindow/MainForm.h"
#include "base/AsciiCase.h"
#include "platform/HelpContexts.h"
#include "platform/VirtualKeys.h"
#include "ui/Application.h"

namespace qlr {

namespace {

// The wait for the user's click on the program to associate ends after this long without one.
constexpr std::uint32_t kPickLimitMs = 60000;
// At 50 ms a step the limit allows 1200 polls. Only the sleeps are counted, so slow message
// handling makes the real wait longer.
constexpr std::uint32_t kPickPollMs = 50;

// The window title takes precedence over the application. The result is empty when the group has
// neither, which MonitorCommand uses to leave the note out of its introduction.
std::string AssociationText(const GroupRec& group) {
  if (!group.MonitorWindow.empty()) {
    return "This group is currently associated with the \"" + group.MonitorWindow + "\" window.";
  }
  if (!group.MonitorApplication.empty()) {
    return "This group is currently associated with the \"" + group.MonitorApplication + "\" application.";
  }
  return {};
}

}  // namespace

// What differs between the two association commands. The member pointers let one MonitorCommand
// serve both: field receives the chosen name and other is cleared, so setting one kind of
// association removes the other.
struct TMainForm::MonitorKind {
  const char* noun;  // "application" or "window"
  const char* intro;
  int helpTopic;
  const char* confirmCaption;
  const char* checkCaption;
  std::string GroupRec::*field;
  std::string GroupRec::*other;
};

// Polls until a window of another thread comes to the front and returns it; 0 means the user gave
// up, the time ran out or the program is ending.
WindowHandle TMainForm::WaitForOtherForeground() {
  Desktop& desktop = ctx_.platform.desktop;
  // The window in front at the start is remembered because only a change to a different one counts
  // as the user's choice.
  const WindowHandle before = desktop.GetForegroundWindow();
  for (std::uint32_t waited = 0; waited < kPickLimitMs; waited += kPickPollMs) {
    ctx_.platform.clock.Sleep(kPickPollMs);
    // Keeps the program responding during the wait; it is also what lets the tracking poll switch
    // groups meanwhile.
    App().ProcessMessages();
    // Escape, or the program ending meanwhile, gives up the wait.
    if ((ctx_.platform.keyboard.GetAsyncKeyState(vk::Escape) & 0x8000) != 0 || App().Terminated()) return 0;
    const WindowHandle now = desktop.GetForegroundWindow();
    // The foreground window can be 0 while activation passes between windows, and a window of this
    // thread is the program's own, so neither ends the wait.
    if (now != 0 && now != before &&
        desktop.GetWindowThreadProcessId(now, nullptr) != desktop.GetCurrentThreadId()) {
      return now;
    }
  }
  return 0;
}

// Runs in order: introduction, wait for the click, confirmation of the name, conflict check, then
// the change and the save. Cancelling any step leaves the associations as they were.
void TMainForm::MonitorCommand(const MonitorKind& kind) {
  // The wait and the dialogs let the poll run: it may bring up another group (the one that
  // monitors the program clicked), so the group is looked up again by its name afterwards.
  const std::string groupName = ShownGroup().Name;
  const std::string current = AssociationText(ShownGroup());
  if (ctx_.dialogs.MyMessageDlg(std::string(kind.intro) + (current.empty() ? "" : "\n\n" + current),
                                MsgDlgType::mtInformation, mbOK | mbCancel | mbHelp, kind.helpTopic) == mrOk) {
    if (const WindowHandle chosen = WaitForOtherForeground()) {
      Desktop& desktop = ctx_.platform.desktop;
      // A title is cut to its first 254 bytes, so one of 300 loses its last 46. The result is only
      // a proposal that the user can edit in the next dialog.
      std::string answer = kind.field == &GroupRec::MonitorWindow ? desktop.GetWindowTextA(chosen).substr(0, 254)
                                                                  : desktop.GetWindowProgramName(chosen);
      // Starts false, not at the group's stored setting, and later overwrites HideOnFocusLoss.
      bool hide = false;
      // A name the user emptied monitors nothing: the command ends there.
      if (ctx_.dialogs.InputCheckPos(kind.confirmCaption,
                                     "Associate " + groupName + " group with " + kind.noun +
                                         (kind.field == &GroupRec::MonitorWindow ? " title:" : ":"),
                                     kind.checkCaption, answer, hide) &&
          !answer.empty() && ctx_.table.FindGroup(groupName) != 0) {
        // FindGroup gives 0 for a name not in the table, which the condition above has ruled out;
        // the group may have been deleted while the dialogs were open.
        const int own = ctx_.table.FindGroup(groupName);
        // Looks for another group that already has this name in the same field. Answering No
        // leaves before either group is changed; Yes takes the name from the first match and ends
        // the search.
        for (int g = 1; g <= ctx_.table.GroupCount(); ++g) {
          GroupRec& other = ctx_.table.Groups[static_cast<std::size_t>(g)];
          if (g == own || !SameTextAscii(other.*kind.field, answer)) continue;
          if (ctx_.dialogs.MyMessageDlg("The " + answer + " " + kind.noun + " is already monitored by the " +
                                            other.Name + " group.\n\nDo you want to associate it with the " +
                                            groupName + " group instead?",
                                        MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
            return;
          }
          (other.*kind.field).clear();
          break;
        }
        GroupRec& group = ctx_.table.Groups[static_cast<std::size_t>(own)];
        group.*kind.field = answer;
        (group.*kind.other).clear();
        group.HideOnFocusLoss = hide;
        SaveSettings();
      }
    }
  }
  // Also reached after Cancel or a wait without a choice. It uses the group shown now, which may
  // differ from the one the command started with.
  groupMenu_.ShowMonitoring(ShownGroup());
}

void TMainForm::MenuMonitorApplicationClick() {
  // Built on the first call and reused; it holds only constants, nothing of the shown group.
  static const MonitorKind kind{
      "application",
      "This feature enables Quillora to automatically switch to a group and move \nthe button window when you "
      "activate a specific application. To start, click OK\nand DIRECTLY after that on the application you want to "
      "associate with this group.",
      helpcontext::MonitorApplication, "Confirm application association", "Hide Quillora when application loses focus",
      &GroupRec::MonitorApplication, &GroupRec::MonitorWindow};
  MonitorCommand(kind);
}

void TMainForm::MenuMonitorWindowClick() {
  // The member pointers are the reverse of the application command's, so choosing a window title
  // drops the application name.
  static const MonitorKind kind{
      "window",
      "This feature enables Quillora to automatically switch to a group and move \nthe button window when you "
      "activate a specific window. To start, click OK\nand DIRECTLY after that on the window you want to associate "
      "with this group.",
      helpcontext::MonitorWindow, "Confirm window association", "Hide Quillora when window loses focus",
      &GroupRec::MonitorWindow, &GroupRec::MonitorApplication};
  MonitorCommand(kind);
}

void TMainForm::MenuCancelMonitorClick() {
  GroupRec& group = ShownGroup();
  // Tests the fields in the same order as AssociationText, so the association named in the
  // question is the one removed.
  std::string* field = !group.MonitorWindow.empty()        ? &group.MonitorWindow
                       : !group.MonitorApplication.empty() ? &group.MonitorApplication
                                                           : nullptr;
  if (field == nullptr) {
    ctx_.dialogs.MyMessageDlg("This group is currently not monitoring an application or window.", MsgDlgType::mtError,
                              mbOK);
    return;
  }
  if (ctx_.dialogs.MyMessageDlg(AssociationText(group) + "\n\nDo you want to remove the association?",
                                MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes) {
    // Clears only the field picked above, and saves only after a Yes.
    field->clear();
    SaveSettings();
  }
}

}  // namespace qlr
