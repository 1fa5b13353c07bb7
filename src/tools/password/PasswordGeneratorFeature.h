#pragma once
#include <memory>
#include <optional>
#include <string>

#include "editor/PasswordPicker.h"
#include "tools/password/PassForm.h"
#include "ui/Application.h"

namespace qlr {

class Clipboard;
class RandomSource;

// The password dialog as the edit window's {Password} item uses it: shown over the mouse
// pointer, and its password copied to the clipboard marked so that clipboard histories (the
// program's own clipboard group among them) do not keep it.
class PasswordGeneratorFeature final : public PasswordPicker {
public:
  PasswordGeneratorFeature(ui::Application& app, Clipboard& clipboard, RandomSource& random)
      : app_(app), clipboard_(clipboard), random_(random) {}
  ~PasswordGeneratorFeature() override;

  std::optional<std::string> GeneratePassword() override;

private:
  ui::Application& app_;
  Clipboard& clipboard_;
  RandomSource& random_;
  std::unique_ptr<TPassForm> form_;
};

}  // namespace qlr
