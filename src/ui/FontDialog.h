#pragma once
#include <functional>

#include "ui/Font.h"

namespace qlr::ui {

class Application;

// The system's font dialog: name, size and style of a font, sizes limited to a range; with
// OnApply set it has an Apply button that hands the font over without closing.
class FontDialog {
public:
  explicit FontDialog(Application& app) : app_(app) {}

  ui::Font SelectedFont;
  int MinSize = 6;
  int MaxSize = 24;
  std::function<void(FontDialog& sender)> OnApply;
  // The list of font names reaches down to the level of the dialog's lowest box, so more names show.
  bool TallNameList = false;

  // True when the user chose a font with OK; SelectedFont holds it then.
  bool Execute();
  Application& App() const { return app_; }

private:
  Application& app_;
};

}  // namespace qlr::ui
