/*
 * Answers questions about groups and buttons by reading the group table afresh at each call, and
 * gives names out as copies, so a later change of the table does not alter an answer. The current
 * position comes from the table, the running one from press_. A position or name that matches
 * nothing gives an empty string or nullopt.
 */
#include "app/buttonwindow/GroupTableButtonModel.h"

namespace qlr {

std::string GroupTableButtonModel::GroupName(int group) const {
  // Groups is indexed by the group number itself, without subtracting 1, so 0 and numbers beyond
  // GroupCount() must be stopped before the access.
  if (group < 1 || group > table_.GroupCount()) return {};
  return table_.Groups[static_cast<std::size_t>(group)].Name;
}

std::string GroupTableButtonModel::CurrentButtonCaption() const {
  if (table_.CurGroup < 1) return {};
  const ButtonRec* button = table_.ButtonAt(table_.CurGroup, table_.CurButton);
  return button ? button->Name : std::string();
}

std::string GroupTableButtonModel::CurrentGroupName() const { return GroupName(table_.CurGroup); }

std::string GroupTableButtonModel::RunningButtonCaption() const {
  const ButtonRec* button = table_.ButtonAt(press_->RunningGroup(), press_->RunningButton());
  return button ? button->Name : std::string();
}

std::string GroupTableButtonModel::RunningGroupName() const { return GroupName(press_->RunningGroup()); }

std::optional<std::vector<std::string>> GroupTableButtonModel::ClipboardGroupEntries() const {
  const int group = table_.FindClipboardGroup();
  // No clipboard group gives nullopt, while one without buttons gives an empty list.
  if (group == 0) return std::nullopt;
  std::vector<std::string> texts;
  const GroupRec& clipboard = table_.Groups[static_cast<std::size_t>(group)];
  for (int button = 1; button <= clipboard.NumButtons(); ++button) {
    // Buttons count from 1 but the answer from 0: button 1 becomes texts[0].
    texts.push_back(clipboard.Buttons[static_cast<std::size_t>(button)].Text);
  }
  return texts;
}

std::optional<ButtonModel::SubButton> GroupTableButtonModel::FindSubButton(std::string_view group,
                                                                           std::string_view button) const {
  const int g = table_.FindGroup(group);
  if (g == 0) return std::nullopt;
  const int b = table_.FindButton(g, button);
  if (b < 1) return std::nullopt;
  const GroupRec& rec = table_.Groups[static_cast<std::size_t>(g)];
  return SubButton{rec.Buttons[static_cast<std::size_t>(b)].Text, rec.Password, g == table_.CurGroup};
}

}  // namespace qlr
