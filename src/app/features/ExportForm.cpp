/*
 * Builds the dialog that asks what an export takes along of a group and gives the answer as
 * ExportChoices. The constructor lays the controls out from top to bottom, applies the
 * administrator's first states and locks, then closes the edit-lock and delete sections for a CSV
 * export. After that the handlers only move the focus and keep OK in step with Protect and the
 * password. Choices reads the boxes as they stand when it is called.
 */
#include "app/features/ExportForm.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/Monitor.h"

namespace qlr {

bool ExportOkEnabled(bool protect, const std::string& password) { return !protect || !password.empty(); }

// The members are references to the controls Add creates. They are initialised in the order the
// header declares them, whatever the order here, so the two lists should stay alike.
TExportForm::TExportForm(ui::Application& app, const std::string& groupName, Kind kind,
                         const std::vector<ExportOption>& adminOptions)
    : Form(app, "TExportForm", "ExportForm"),
      IncludeBox(Add<ui::Label>("IncludeBox")),
      Password(Add<ui::CheckBox>("Password")),
      Monitoring(Add<ui::CheckBox>("Monitoring")),
      Columns(Add<ui::CheckBox>("Columns")),
      Location(Add<ui::CheckBox>("Location")),
      Color(Add<ui::CheckBox>("Color")),
      Key(Add<ui::CheckBox>("Key")),
      Phrase(Add<ui::CheckBox>("Phrase")),
      Title(Add<ui::CheckBox>("Title")),
      EditBox(Add<ui::Label>("EditBox")),
      Protect(Add<ui::CheckBox>("Protect")),
      PasswordLabel(Add<ui::Label>("PasswordLabel")),
      PasswordBox(Add<ui::Edit>("PasswordBox")),
      DeleteBox(Add<ui::Label>("DeleteBox")),
      DelGroup(Add<ui::CheckBox>("DelGroup")),
      OkButton(Add<ui::Button>("OkButton")),
      CancelButton(Add<ui::Button>("CancelButton")) {
  SetCaption("Group Export Options  [" + groupName + " group]");
  SetBorderStyle(ui::BorderStyle::ToolWindow);
  SetClientWidth(Scale(340));
  FocusSink().SetLeft(-500);

  const int indent = Scale(24);
  const int rowWidth = ClientWidth() - indent - Scale(12);
  // The top edge of the next row, moved on after each one: an inserted row pushes down everything
  // below it and makes the form taller.
  int top = Scale(10);
  const auto heading = [&](ui::Label& label, const char* caption) {
    label.SetCaption(caption);
    label.SetBounds(Scale(12), top, ClientWidth() - Scale(24), Scale(16));
    top += Scale(22);
  };
  heading(IncludeBox, "Include items in export file");
  // key is the name the administrator's options use for a box. It is the control's own name except
  // for Title, which goes by Watch.
  const struct {
    ui::CheckBox& box;
    const char* key;
    const char* caption;
  } boxes[] = {
      {Password, "Password", "Group password"},
      {Monitoring, "Monitoring", "Application && Window monitoring information"},
      {Columns, "Columns", "Number of button columns"},
      {Location, "Location", "Button window location on screen"},
      {Color, "Color", "Button color information"},
      {Key, "Key", "Button shortcut key information"},
      {Phrase, "Phrase", "Button shortcut phrase information"},
      {Title, "Watch", "Button window watch information"},
  };
  // The first entry with the key wins. A key missing from the administrator's list gives an
  // enabled box, checked unless it is Protect.
  const auto admin = [&adminOptions](const char* key) {
    const auto found = std::find_if(adminOptions.begin(), adminOptions.end(),
                                    [key](const ExportOption& option) { return option.key == key; });
    return found == adminOptions.end() ? ExportOption{key, std::string(key) != "Protect", true} : *found;
  };
  for (const auto& row : boxes) {
    row.box.SetCaption(row.caption);
    const ExportOption option = admin(row.key);
    row.box.SetChecked(option.initiallyChecked);
    // A locked box keeps its check mark, and Choices counts it like the others.
    row.box.SetEnabled(option.enabled);
    row.box.SetBounds(indent, top, rowWidth, Scale(19));
    row.box.OnClick = [this](ui::Control&) { MonitoringClick(); };
    top += Scale(22);
  }

  top += Scale(8);
  heading(EditBox, "Button Edit");
  Protect.SetCaption("Password protect modifying of group");
  Protect.SetBounds(indent, top, rowWidth, Scale(19));
  // Only the lock is applied here; whether Protect starts checked is settled below, once the
  // export kind has been looked at.
  Protect.SetEnabled(admin("Protect").enabled);
  Protect.OnClick = [this](ui::Control&) { ProtectClick(); };
  top += Scale(26);
  PasswordLabel.SetCaption("Password:");
  PasswordLabel.SetBounds(indent, top + Scale(3), Scale(64), Scale(16));
  PasswordBox.SetPasswordChar('*');
  PasswordBox.SetBounds(indent + Scale(68), top, rowWidth - Scale(68), Scale(23));
  PasswordBox.OnChange = [this](ui::Control&) { PasswordBoxChange(); };
  PasswordLabel.SetFocusControl(&PasswordBox);
  top += Scale(32);

  heading(DeleteBox, "Delete Group");
  DelGroup.SetCaption("Delete group from remote computer");
  DelGroup.SetBounds(indent, top, rowWidth, Scale(19));
  DelGroup.OnClick = [this](ui::Control&) { DelGroupClick(); };
  top += Scale(22);

  const int buttonTop = top + Scale(12);
  OkButton.SetCaption("OK");
  OkButton.modalResult = mrOk;
  OkButton.SetDefault(true);
  CancelButton.SetCaption("Cancel");
  CancelButton.modalResult = mrCancel;
  CancelButton.Cancel = true;
  const int width = Scale(75);
  const int gap = Scale(12);
  // Centres the pair: unscaled, (340 - 150 - 12) / 2 = 89, so OK starts at 89 and Cancel at 176,
  // which leaves 89 on the right.
  const int left = (ClientWidth() - 2 * width - gap) / 2;
  OkButton.SetBounds(left, buttonTop, width, Scale(25));
  CancelButton.SetBounds(left + width + gap, buttonTop, width, Scale(25));
  SetClientHeight(buttonTop + Scale(25) + Scale(12));

  // Runs after the rows are set up, so that it overrides the administrator's states. With Protect
  // unchecked, the empty password does not hold OK back.
  if (kind == Kind::Csv) {
    // A CSV file carries no edit lock and no list entry.
    Protect.SetChecked(false);
    Protect.SetEnabled(false);
    EditBox.SetEnabled(false);
    PasswordLabel.SetEnabled(false);
    PasswordBox.SetEnabled(false);
    DeleteBox.SetEnabled(false);
    DelGroup.SetEnabled(false);
  } else if (admin("Protect").initiallyChecked) {
    Protect.SetChecked(true);
    // While the dialog is not showing, this leaves the focus alone and only updates OK, which
    // stays disabled until a password is entered.
    ProtectClick();
  }
  UpdateOkButton();
}

ExportChoices TExportForm::Choices() const {
  // Title fills Watch. The password's text and DelGroup are not part of the result.
  return ExportChoices{.Password = Password.Checked(),
                       .Monitoring = Monitoring.Checked(),
                       .Columns = Columns.Checked(),
                       .Location = Location.Checked(),
                       .Color = Color.Checked(),
                       .Key = Key.Checked(),
                       .Phrase = Phrase.Checked(),
                       .Watch = Title.Checked(),
                       .Protect = Protect.Checked()};
}

void TExportForm::PlaceAt(std::optional<Point> remembered) {
  const ui::MonitorList monitors = App().Monitors();
  if (monitors.empty()) return;
  const Rect screen = ui::PrimaryMonitor(monitors).bounds;
  int left = remembered ? remembered->x : screen.left + (screen.right - screen.left - Width()) / 2;
  int top = remembered ? remembered->y : screen.top + (screen.bottom - screen.top - Height()) / 2;
  // The monitor is chosen by the top left corner alone. On one spanning 0 to 1920, a form 340 wide
  // remembered at 1800 would end at 2140, so it moves to 1580.
  const Rect area = ui::MonitorNearest(monitors, Point{left, top}).bounds;
  left = std::max(left, area.left);
  top = std::max(top, area.top);
  if (left + Width() > area.right) left = area.right - Width();
  if (top + Height() > area.bottom) top = area.bottom - Height();
  SetBounds(left, top, Width(), Height());
}

void TExportForm::UpdateOkButton() { OkButton.SetEnabled(ExportOkEnabled(Protect.Checked(), PasswordBox.Text())); }

void TExportForm::MonitoringClick() {
  // All the boxes of the include section share this handler, not just Monitoring.
  if (Visible()) DropFocus();
}

void TExportForm::ProtectClick() {
  // The focus is dropped first and given to the password box last; the other way round the box
  // would lose it again.
  if (Visible()) DropFocus();
  UpdateOkButton();
  if (Protect.Checked() && Visible()) PasswordBox.SetFocus();
}

void TExportForm::PasswordBoxChange() { UpdateOkButton(); }

void TExportForm::DelGroupClick() {
  if (Visible()) DropFocus();
}

}  // namespace qlr
