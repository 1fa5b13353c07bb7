#pragma once
#include "editor/CataloguePickers.h"
#include "editor/PasswordPicker.h"
#include "editor/PixelPicker.h"
#include "editor/ScreenPickers.h"
#include "platform/FileSystem.h"
#include "platform/SharedDialogs.h"

namespace qlr {
namespace ui {
class Form;
}

// The catalogue's pickers: a file from the open dialog, a typed name from the query box, a window,
// program or place of the screen the user clicks, a pixel from the magnifier and a password from the
// password generator.
class DialogPickers final : public CataloguePickers {
public:
  DialogPickers(ui::Form& owner, SharedDialogs& dialogs, FileSystem& files, PasswordPicker& passwords,
                ScreenPickers& screen, PixelPicker& pixels)
      : owner_(owner), dialogs_(dialogs), files_(files), passwords_(passwords), screen_(screen), pixels_(pixels) {}

  std::optional<std::string> SelectFileName(bool allowLarge, std::string_view filter) override;
  std::optional<std::string> InputBox(std::string_view caption, std::string_view prompt) override;

  std::optional<std::string> AskWindowTitle(std::string_view feature) override { return screen_.AskWindowTitle(feature); }
  std::optional<PickedWindow> AskWindowTitleFor(std::string_view sentence) override {
    return screen_.AskWindowTitleFor(sentence);
  }
  std::optional<std::string> AskActivateTitle() override { return screen_.AskActivateTitle(); }
  std::optional<std::string> AskApplicationName() override { return screen_.AskApplicationName(); }
  std::optional<std::string> GetMousePos() override { return screen_.GetMousePos(); }
  std::optional<std::string> GetMouseSelect() override { return screen_.GetMouseSelect(); }
  std::optional<std::string> SelectPixel() override { return pixels_.SelectPixel(); }
  std::optional<std::string> GeneratePassword() override { return passwords_.GeneratePassword(); }

  // Files up to this size are taken without a question.
  static constexpr std::uint64_t kLargeFileBytes = 2500;

private:
  ui::Form& owner_;
  SharedDialogs& dialogs_;
  FileSystem& files_;
  PasswordPicker& passwords_;
  ScreenPickers& screen_;
  PixelPicker& pixels_;
};

}  // namespace qlr
