#pragma once
#include <optional>
#include <string>

#include "editor/PixelPicker.h"
#include "ui/Application.h"
#include "platform/SharedDialogs.h"

namespace qlr {

class Desktop;
class Keyboard;

// The magnifier, made for each pick and let go after it.
class MagnifierFeature final : public PixelPicker {
public:
  MagnifierFeature(ui::Application& app, SharedDialogs& dialogs, Desktop& desktop, Keyboard& keyboard)
      : app_(app), dialogs_(dialogs), desktop_(desktop), keyboard_(keyboard) {}

  std::optional<std::string> SelectPixel() override;

private:
  ui::Application& app_;
  SharedDialogs& dialogs_;
  Desktop& desktop_;
  Keyboard& keyboard_;
};

}  // namespace qlr
