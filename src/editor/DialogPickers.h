#pragma once
#include "editor/CataloguePickers.h"
#include "editor/PasswordPicker.h"
#include "platform/FileSystem.h"
#include "ui/SharedDialogs.h"

namespace qlr {
namespace ui {
class Form;
}

// The catalogue's pickers that the program's dialogs can offer: a file from the open dialog, a
// typed name from the query box and a password from the password generator. The pickers that wait
// for the user to click another window or a place on the screen and the magnifier are not built
// yet (see the README): each of them answers as if cancelled, which leaves its item in the memo
// without a value and the caret where the value goes.
class DialogPickers final : public CataloguePickers {
public:
  DialogPickers(ui::Form& owner, SharedDialogs& dialogs, FileSystem& files, PasswordPicker& passwords)
      : owner_(owner), dialogs_(dialogs), files_(files), passwords_(passwords) {}

  std::optional<std::string> SelectFileName(bool allowLarge, std::string_view filter) override;
  std::optional<std::string> InputBox(std::string_view caption, std::string_view prompt) override;

  std::optional<std::string> AskWindowTitle(std::string_view) override { return std::nullopt; }
  std::optional<PickedWindow> AskWindowTitleFor(std::string_view) override { return std::nullopt; }
  std::optional<std::string> AskActivateTitle() override { return std::nullopt; }
  std::optional<std::string> AskApplicationName() override { return std::nullopt; }
  std::optional<std::string> GetMousePos() override { return std::nullopt; }
  std::optional<std::string> GetMouseSelect() override { return std::nullopt; }
  std::optional<std::string> SelectPixel() override { return std::nullopt; }
  std::optional<std::string> GeneratePassword() override { return passwords_.GeneratePassword(); }

  // Files up to this size are taken without a question.
  static constexpr std::uint64_t kLargeFileBytes = 2500;

private:
  ui::Form& owner_;
  SharedDialogs& dialogs_;
  FileSystem& files_;
  PasswordPicker& passwords_;
};

}  // namespace qlr
