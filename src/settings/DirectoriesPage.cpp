#include "settings/DirectoriesPage.h"

#include "settings/SetupLayout.h"
#include "store/SetupOptions.h"
#include "ui/Form.h"
#include "ui/PageControl.h"

namespace qlr {

DirectoriesPage::DirectoriesPage(SetupPageSite& site, FolderCommands& folders)
    : DataDirBox(site.form.Add<ui::GroupBox>("DataDirBox")),
      DataDirectory(site.form.Add<ui::Edit>("DataDirectory")),
      FindDataDirButton(site.form.Add<ui::Button>("FindDataDirButton")),
      VarDirBox(site.form.Add<ui::GroupBox>("VarDirBox")),
      VarDirectory(site.form.Add<ui::Edit>("VarDirectory")),
      FindVarDirButton(site.form.Add<ui::Button>("FindVarDirButton")),
      ShareBox(site.form.Add<ui::GroupBox>("ShareBox")),
      MonitorGroupDir(site.form.Add<ui::CheckBox>("MonitorGroupDir")),
      ShareChanges(site.form.Add<ui::CheckBox>("ShareChanges")),
      ShowChangeMsg(site.form.Add<ui::CheckBox>("ShowChangeMsg")),
      GroupDirectory(site.form.Add<ui::Edit>("GroupDirectory")),
      form_(site.form),
      model_(site.model),
      folders_(folders) {
  for (ui::GroupBox* box : {&DataDirBox, &VarDirBox, &ShareBox}) box->SetParent(&site.sheet);
  DataDirBox.SetCaption("Button Data Directory");
  VarDirBox.SetCaption("User Variable Directory");
  ShareBox.SetCaption("Button && Group Sharing");
  DataDirectory.SetParent(&DataDirBox);
  DataDirectory.SetReadOnly(true);
  FindDataDirButton.SetParent(&DataDirBox);
  FindDataDirButton.SetCaption("...");
  FindDataDirButton.SetHint("Select the folder of the button data files");
  VarDirectory.SetParent(&VarDirBox);
  VarDirectory.SetReadOnly(true);
  FindVarDirButton.SetParent(&VarDirBox);
  FindVarDirButton.SetCaption("...");
  FindVarDirButton.SetHint("Select the folder of the user variable file");
  for (ui::Control* control : std::initializer_list<ui::Control*>{&MonitorGroupDir, &ShareChanges, &ShowChangeMsg,
                                                                  &GroupDirectory}) {
    control->SetParent(&ShareBox);
  }
  MonitorGroupDir.SetCaption("Import and update groups automatically");
  ShareChanges.SetCaption("Share button changes automatically");
  ShowChangeMsg.SetCaption("Show notification when changes are applied");
  GroupDirectory.SetReadOnly(true);
  GroupDirectory.SetHint("The group list file or the shared folder");

  FindDataDirButton.OnClick = [this](ui::Control&) {
    DropFocusWhileShown(form_);
    folders_.ChooseDataFolder();
    Refresh();
  };
  FindVarDirButton.OnClick = [this](ui::Control&) {
    DropFocusWhileShown(form_);
    folders_.ChooseVariableFolder();
    Refresh();
  };
  MonitorGroupDir.OnClick = [this](ui::Control&) {
    model_.SetSharingMode(SharingMode::Monitor, MonitorGroupDir.Checked());
    DropFocusWhileShown(form_);
    Refresh();
  };
  ShareChanges.OnClick = [this](ui::Control&) {
    model_.SetSharingMode(SharingMode::Share, ShareChanges.Checked());
    DropFocusWhileShown(form_);
    Refresh();
  };
  ShowChangeMsg.OnClick = [this](ui::Control&) {
    model_.Admin().ChangeMsg = ShowChangeMsg.Checked();
    DropFocusWhileShown(form_);
  };
}

void DirectoriesPage::ShowModel(bool) { Refresh(); }

void DirectoriesPage::Refresh() {
  DataDirectory.SetText(folders_.DataDir());
  VarDirectory.SetText(folders_.VarDir());
  const AdminConfig& admin = model_.Admin();
  MonitorGroupDir.SetChecked(admin.Monitor);
  ShareChanges.SetChecked(admin.ShareChanges);
  ShowChangeMsg.SetChecked(admin.ChangeMsg);
  GroupDirectory.SetText(admin.GroupFile);
  for (ui::Control* control : std::initializer_list<ui::Control*>{&DataDirBox, &DataDirectory, &FindDataDirButton,
                                                                  &VarDirectory, &FindVarDirButton, &ShareBox,
                                                                  &MonitorGroupDir, &ShareChanges, &ShowChangeMsg}) {
    control->SetEnabled(model_.Enabled(control->Name()));
  }
}

void DirectoriesPage::Arrange(int width, int height) {
  const int row = form_.Scale(22);
  const int inner = width - 4 - form_.Scale(16);
  const int left = form_.Scale(8);
  const int first = form_.Scale(22);
  const int folderBox = first + form_.Scale(34);
  StackBoxes({{&DataDirBox, folderBox}, {&VarDirBox, folderBox}, {&ShareBox, first + 4 * row + form_.Scale(40)}}, width,
             height, form_.Scale(3), true);
  const int pick = form_.Scale(30);
  for (auto [edit, button] : {std::pair<ui::Edit*, ui::Button*>{&DataDirectory, &FindDataDirButton},
                              std::pair<ui::Edit*, ui::Button*>{&VarDirectory, &FindVarDirButton}}) {
    edit->SetBounds(left, first, inner - pick - form_.Scale(4), form_.Scale(24));
    button->SetBounds(left + inner - pick, first, pick, form_.Scale(24));
  }
  int top = first;
  for (ui::CheckBox* box : {&MonitorGroupDir, &ShareChanges, &ShowChangeMsg}) {
    box->SetBounds(left, top, inner, row);
    top += row;
  }
  GroupDirectory.SetBounds(left, top + form_.Scale(4), inner, form_.Scale(24));
}

}  // namespace qlr
