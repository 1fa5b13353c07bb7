/*
 * Passes the engine's variable indexes straight to the table, with 0 meaning not found.
 */
#include "app/features/UserVariablesOnTable.h"

#include "base/AsciiCase.h"

namespace qlr {

int UserVariablesOnTable::FindUserVar(std::string_view name) {
  // The last one of a name wins, as the editor's lookup has it.
  for (int i = table_.UserVarCount(); i >= 1; --i) {
    if (SameTextAscii(table_.UserVars[static_cast<std::size_t>(i)].Name, name)) return i;
  }
  // Callers can hand this 0 on: Text then gives an empty string and SetText changes nothing.
  return 0;
}

std::string UserVariablesOnTable::Text(int index) {
  if (index < 1 || index > table_.UserVarCount()) return {};
  return table_.UserVars[static_cast<std::size_t>(index)].Text;
}

void UserVariablesOnTable::SetText(int index, std::string text) {
  if (index < 1 || index > table_.UserVarCount()) return;
  table_.UserVars[static_cast<std::size_t>(index)].Text = std::move(text);
}

// Duplicates are not checked for: a second variable of the same name hides the earlier one from
// FindUserVar.
int UserVariablesOnTable::AddUserVar(std::string_view name) {
  table_.UserVars.push_back(VarRec{std::string(name), {}, {}});
  return table_.UserVarCount();
}

}  // namespace qlr
