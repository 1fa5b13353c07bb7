#pragma once
#include "engine/UserVariables.h"
#include "store/GroupTable.h"

namespace qlr {

// The editor's user variables as the typing engine reaches them: the store's table, element 0
// unused. A variable made here reaches the disk with the next full save.
class UserVariablesOnTable : public UserVariables {
public:
  explicit UserVariablesOnTable(GroupTable& table) : table_(table) {}

  int FindUserVar(std::string_view name) override;
  std::string Text(int index) override;
  void SetText(int index, std::string text) override;
  int AddUserVar(std::string_view name) override;

private:
  GroupTable& table_;
};

}  // namespace qlr
