/*
 * Deletes, copies and moves button records within a GroupTable, asking the user before a record is
 * deleted or overwritten. Groups and buttons count from 1, and source and target are checked
 * before use. Indices, not references, are carried across a question, because the groups may
 * change while it is open; they are checked again afterwards. MoveButtonToGroup never copies by
 * itself: CopyWanted leaves that to its caller.
 */
#include "app/buttonwindow/ButtonMenuCommands.h"

#include <string>
#include <utility>

#include "store/ClipboardCoding.h"

namespace qlr {

namespace {

constexpr char kCopyPrefix[] = "Copy of ";

// No range check here or in ButtonAt: callers test the indices first.
GroupRec& GroupAt(GroupTable& table, int group) { return table.Groups[static_cast<std::size_t>(group)]; }

ButtonRec& ButtonAt(GroupTable& table, int group, int button) {
  return GroupAt(table, group).Buttons[static_cast<std::size_t>(button)];
}

bool Exists(const GroupTable& table, int group, int button) {
  return group >= 1 && group <= table.GroupCount() && button >= 1 &&
         button <= table.Groups[static_cast<std::size_t>(group)].NumButtons();
}

// Must run before the record is erased or overwritten, since the callback gets only indices and
// has to find the old button there. An atom of 0 means there is nothing to release.
void ReleaseHotKeyOf(const ButtonCommandContext& context, int group, int button) {
  if (ButtonAt(context.table, group, button).HotKeyAtom != 0 && context.releaseHotKey) {
    context.releaseHotKey(group, button);
  }
}

std::string ReplaceQuestion(const std::string& caption, const std::string& targetName) {
  return "The \"" + caption + "\" button already exists in the \"" + targetName +
         "\" group.\n\nDo you want to replace it?";
}

}  // namespace

bool DeleteButton(const ButtonCommandContext& context, int group, int button) {
  GroupTable& table = context.table;
  if (!Exists(table, group, button)) return false;
  if (GroupAt(table, group).NumButtons() <= 1) {
    context.dialogs.MyMessageDlg(
        "You can not delete the last button in a Group.\nPlease use the Delete Group option or\nthe Edit button "
        "option to change the button.",
        MsgDlgType::mtWarning, mbOK);
    return false;
  }
  // A copy of the name, so it does not depend on the record while the question is open.
  const std::string caption = ButtonAt(table, group, button).Name;
  if (context.dialogs.MyMessageDlg("Are you sure you want to delete the " + caption + " button?",
                                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
    return false;
  }
  // The question may have let a run change the groups meanwhile.
  if (!Exists(table, group, button)) return false;
  // Release comes before the deletion: once the later buttons close up, this index names another
  // button.
  ReleaseHotKeyOf(context, group, button);
  GroupAt(table, group).DeleteButton(button);
  return true;
}

ButtonRec CopiedButton(const ButtonRec& source, bool fromClipboardGroup, double now) {
  // Starts from the whole source, so whatever is not reset below, such as the text colour, carries
  // over.
  ButtonRec copy = source;
  if (fromClipboardGroup) copy.Text = ConvertToType(source.Text);
  copy.ShortcutKey = 0;
  copy.HotKeyAtom = 0;
  copy.ShortcutPhrase.clear();
  copy.WindowWatch.clear();
  copy.TimesUsed = 0;
  copy.LastUsed = 0;
  copy.LastEdited = now;
  return copy;
}

bool CopyButtonToGroup(const ButtonCommandContext& context, int group, int button, int target) {
  GroupTable& table = context.table;
  if (!Exists(table, group, button) || target < 1 || target > table.GroupCount()) return false;
  // Taken before any question, so the copy holds the button as it was when the command began, even
  // if the source changes meanwhile.
  ButtonRec copy = CopiedButton(ButtonAt(table, group, button), GroupAt(table, group).IsClipboardGroup(), context.now);
  const std::string caption = copy.Name;
  // Stays -1 unless the user agrees to replace; -1 means append.
  int overwrite = -1;
  if (target == group) {
    // No search for an existing name here: copying "Mail" into its own group twice gives "Copy of
    // Mail" both times.
    copy.Name = kCopyPrefix + caption;
  } else if (const int match = table.FindButton(target, caption); match >= 1) {
    const ModalResult answer = context.dialogs.MyMessageDlg(
        ReplaceQuestion(caption, GroupAt(table, target).Name) + "\n\nClick No to create a \"" + kCopyPrefix + caption +
            "\" button in the target group.",
        MsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel);
    if (answer == mrYes) {
      overwrite = match;
    } else if (answer == mrNo) {
      copy.Name = kCopyPrefix + caption;
    } else {
      // Cancel, or any answer but Yes and No, leaves before the table is touched.
      return false;
    }
  }
  if (overwrite >= 1) {
    // If the button to replace vanished during the question, nothing is written, whereas a move
    // appends in that case.
    if (!Exists(table, target, overwrite)) return false;
    ReleaseHotKeyOf(context, target, overwrite);
    ButtonAt(table, target, overwrite) = std::move(copy);
  } else {
    GroupAt(table, target).AddButton(std::move(copy));
  }
  return true;
}

MoveResult MoveButtonToGroup(const ButtonCommandContext& context, int group, int button, int target) {
  GroupTable& table = context.table;
  if (!Exists(table, group, button) || target < 1 || target > table.GroupCount()) return MoveResult::Nothing;
  // Both refusals below end in this offer; a Yes only reports CopyWanted and changes nothing.
  const auto offerCopy = [&context](const char* text, MsgDlgType type) {
    return context.dialogs.MyMessageDlg(text, type, mbYes | mbNo) == mrYes ? MoveResult::CopyWanted
                                                                           : MoveResult::Nothing;
  };
  if (target == group) {
    return offerCopy("You cannot move a button to the same group.\n\nDo you want to copy it instead?",
                     MsgDlgType::mtConfirmation);
  }
  if (GroupAt(table, group).NumButtons() <= 1) {
    return offerCopy(
        "You cannot move the last button from a group.\n\nDo you want to copy it instead?\n\nNote: You can delete the "
        "group after you copy the button.",
        MsgDlgType::mtWarning);
  }
  const std::string caption = ButtonAt(table, group, button).Name;
  const int match = table.FindButton(target, caption);
  if (match >= 1 && context.dialogs.MyMessageDlg(ReplaceQuestion(caption, GroupAt(table, target).Name),
                                                 MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
    return MoveResult::Nothing;
  }
  // The source may have gone during the question.
  if (!Exists(table, group, button)) return MoveResult::Nothing;
  // The emptied record keeps its place until the deletion at the end, so the index stays valid.
  // Source and target are different groups here, so writing to the target shifts nothing in the
  // source. The moved button's own hot key is not released, only that of a replaced one.
  ButtonRec moved = std::move(ButtonAt(table, group, button));
  if (match >= 1 && Exists(table, target, match)) {
    ReleaseHotKeyOf(context, target, match);
    ButtonAt(table, target, match) = std::move(moved);
  } else {
    GroupAt(table, target).AddButton(std::move(moved));
  }
  GroupAt(table, group).DeleteButton(button);
  return MoveResult::Moved;
}

}  // namespace qlr
