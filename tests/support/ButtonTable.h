#pragma once
#include <string>
#include <utility>
#include <vector>

#include "store/GroupTable.h"

namespace qlr::testsupport {

// A group of buttons given as (caption, text) pairs, appended to the table; answers its index.
// The texts tell buttons of the same caption apart.
inline int AddButtonGroup(GroupTable& table, const std::string& name,
                          std::vector<std::pair<std::string, std::string>> buttons) {
  GroupRec group;
  group.Name = name;
  for (auto& [caption, text] : buttons) {
    ButtonRec button;
    button.Name = std::move(caption);
    button.Text = std::move(text);
    group.AddButton(std::move(button));
  }
  return table.AppendGroup(std::move(group));
}

// The texts of a group's buttons in order, separated by blanks.
inline std::string ButtonTexts(const GroupTable& table, int group) {
  const GroupRec& record = table.Groups[static_cast<std::size_t>(group)];
  std::string texts;
  for (int b = 1; b <= record.NumButtons(); ++b) {
    texts += (b > 1 ? " " : "") + record.Buttons[static_cast<std::size_t>(b)].Text;
  }
  return texts;
}

}  // namespace qlr::testsupport
