#pragma once
#include <cstdint>
#include <memory>

#include "tools/colour/ColorForm.h"
#include "store/Options.h"
#include "ui/Application.h"
#include "platform/SharedDialogs.h"

namespace qlr {

// The colour dialog as the program's button colour command and the edit window's colour button
// reach it. Its favourites and its place are the options', so the next save of the settings file
// keeps them.
class ColourDialogFeature final {
public:
  ColourDialogFeature(ui::Application& app, SharedDialogs& dialogs, Options& options)
      : app_(app), dialogs_(dialogs), options_(options) {}

  // Makes the dialog's window, among the program's other windows.
  void CreateForm();
  TColorForm* Form() { return form_.get(); }

  // Shown preset with the pair; true, with the chosen pair, when the user took it with OK.
  bool ChooseButtonColours(std::int32_t& textColor, std::int32_t& faceColour);

private:
  ui::Application& app_;
  SharedDialogs& dialogs_;
  Options& options_;
  std::unique_ptr<TColorForm> form_;
};

}  // namespace qlr
