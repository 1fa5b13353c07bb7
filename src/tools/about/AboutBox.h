#pragma once
#include <functional>

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/IconView.h"
#include "ui/Label.h"

namespace qlr {

// The about box: the program's icon, its name and version, the maker's notice and addresses, and
// a way to the maker's web site. Its texts are filled by whoever shows it.
class TmyAboutBox final : public ui::Form {
public:
  explicit TmyAboutBox(ui::Application& app);

  ui::GroupBox& Panel1;
  ui::IconView& ProgramIcon;
  ui::Label& ProductName;
  ui::Label& Copyright;
  ui::Label& Comments;
  ui::Button& OKButton;
  ui::Button& WebButton;

  // The program's web-site command, which "Website" runs.
  std::function<void()> OpenWebSite;

  void FormShow();
  void WebButtonClick();
};

}  // namespace qlr
