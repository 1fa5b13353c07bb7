#pragma once
#include <optional>
#include <string>
#include <vector>

#include "store/AdminFile.h"
#include "store/exchange/ExportChoices.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace qlr {

// The export options dialog: what an export writes of the group. Made for one export.
class TExportForm final : public ui::Form {
public:
  enum class Kind { GroupFile = 1, Csv = 2 };
  // adminOptions: the administrator's first states and locks of the boxes.
  TExportForm(ui::Application& app, const std::string& groupName, Kind kind,
              const std::vector<ExportOption>& adminOptions);

  // Headings of the three sections; the boxes sit on the form itself.
  ui::Label& IncludeBox;
  ui::CheckBox& Password;
  ui::CheckBox& Monitoring;
  ui::CheckBox& Columns;
  ui::CheckBox& Location;
  ui::CheckBox& Color;
  ui::CheckBox& Key;
  ui::CheckBox& Phrase;
  ui::CheckBox& Title;
  ui::Label& EditBox;
  ui::CheckBox& Protect;
  ui::Label& PasswordLabel;
  ui::Edit& PasswordBox;
  ui::Label& DeleteBox;
  ui::CheckBox& DelGroup;
  ui::Button& OkButton;
  ui::Button& CancelButton;

  ExportChoices Choices() const;
  // Shows the dialog at the remembered place (centred when there is none), kept on its monitor.
  void PlaceAt(std::optional<Point> remembered);

  void MonitoringClick();
  void ProtectClick();
  void PasswordBoxChange();
  void DelGroupClick();

private:
  void UpdateOkButton();
};

// OK may be pressed unless the edit password is asked for and still empty.
bool ExportOkEnabled(bool protect, const std::string& password);

}  // namespace qlr
