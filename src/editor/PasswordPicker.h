#pragma once
#include <optional>
#include <string>

namespace qlr {

// The password generator as the edit window's catalogue reaches it.
class PasswordPicker {
public:
  virtual ~PasswordPicker() = default;
  // A new password, already copied to the clipboard; nullopt when the user cancelled.
  virtual std::optional<std::string> GeneratePassword() = 0;
};

}  // namespace qlr
