#pragma once
#include <string>
#include <string_view>

namespace qlr {

// The editor's named user variables as {VAR name} reaches them: a 1-based table of name,
// description and text.
class UserVariables {
public:
  virtual ~UserVariables() = default;

  // The index of the last variable whose name equals name (ASCII letters without regard to case);
  // 0 when there is none.
  virtual int FindUserVar(std::string_view name) = 0;
  virtual std::string Text(int index) = 0;
  virtual void SetText(int index, std::string text) = 0;
  // Appends a variable with this name and an empty description and text (the editor's list of
  // names shows it too); answers its index.
  virtual int AddUserVar(std::string_view name) = 0;
};

}  // namespace qlr
