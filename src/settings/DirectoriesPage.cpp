/*
 * Builds and runs the settings page for the data folder, the variable folder and group sharing.
 * Clicks go to the options model or to the two command interfaces, and Refresh then copies the
 * resulting state back into the controls, so the page shows what was accepted and not merely what
 * was clicked. The share list is filled separately by RefreshShareList, which also records its
 * ticks in shownShared_; a later click is recognised by comparing against that record. Arrange
 * places the controls and relies on the parents set in the constructor.
 */
#include "settings/DirectoriesPage.h"

#include <algorithm>

#include "settings/SetupLayout.h"
#include "store/SetupOptions.h"
#include "ui/Form.h"
#include "ui/PageControl.h"

namespace qlr {

// The form creates the controls and the page holds references to them. The handlers set below
// capture this, so the page must stay at its address for as long as the controls can fire. The
// names given here also serve as keys: Refresh passes them to model_.Enabled.
DirectoriesPage::DirectoriesPage(SetupPageSite& site, FolderCommands& folders, ShareBoxCommands& sharing)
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
      FindGroupDirButton(site.form.Add<ui::Button>("FindGroupDirButton")),
      LoadGroupDirFileButton(site.form.Add<ui::Button>("LoadGroupDirFileButton")),
      ShareList(site.form.Add<ui::CheckListBox>("ShareList")),
      ShareAllButton(site.form.Add<ui::Button>("ShareAllButton")),
      ShareNoneButton(site.form.Add<ui::Button>("ShareNoneButton")),
      form_(site.form),
      model_(site.model),
      folders_(folders),
      sharing_(sharing) {
  for (ui::GroupBox* box : {&DataDirBox, &VarDirBox, &ShareBox}) box->SetParent(&site.sheet);
  DataDirBox.SetCaption("Button Data Directory");
  VarDirBox.SetCaption("User Variable Directory");
  // The doubled ampersand shows as one; a single one would mark an access key.
  ShareBox.SetCaption("Button && Group Sharing");
  DataDirectory.SetParent(&DataDirBox);
  // The path changes through the picker button alone, so a typed folder cannot bypass its checks.
  DataDirectory.SetReadOnly(true);
  FindDataDirButton.SetParent(&DataDirBox);
  FindDataDirButton.SetCaption("...");
  FindDataDirButton.SetHint("Select the folder of the button data files");
  VarDirectory.SetParent(&VarDirBox);
  VarDirectory.SetReadOnly(true);
  FindVarDirButton.SetParent(&VarDirBox);
  FindVarDirButton.SetCaption("...");
  FindVarDirButton.SetHint("Select the folder of the user variable file");
  // The list type is spelled out because the pointers have different types, from which the
  // compiler could not deduce a common one.
  for (ui::Control* control : std::initializer_list<ui::Control*>{
           &MonitorGroupDir, &ShareChanges, &ShowChangeMsg, &GroupDirectory, &FindGroupDirButton,
           &LoadGroupDirFileButton, &ShareList, &ShareAllButton, &ShareNoneButton}) {
    control->SetParent(&ShareBox);
  }
  MonitorGroupDir.SetCaption("Import and update groups automatically");
  ShareChanges.SetCaption("Share button changes automatically");
  ShowChangeMsg.SetCaption("Show notification when changes are applied");
  GroupDirectory.SetReadOnly(true);
  GroupDirectory.SetHint("The group list file or the shared folder");
  FindGroupDirButton.SetCaption("...");
  FindGroupDirButton.SetHint("Select folder where sharing files are stored");
  LoadGroupDirFileButton.SetCaption("Process Now");
  LoadGroupDirFileButton.SetHint("Process sharing information now");
  ShareList.SetHint("List of groups to share changes");
  ShareAllButton.SetCaption("Share All");
  ShareNoneButton.SetCaption("Share None");

  FindDataDirButton.OnClick = [this](ui::Control&) {
    DropFocusWhileShown(form_);
    folders_.ChooseDataFolder();
    // Needed after a cancelled choice as well as a successful one, as the command reports no
    // result.
    Refresh();
  };
  FindVarDirButton.OnClick = [this](ui::Control&) {
    DropFocusWhileShown(form_);
    folders_.ChooseVariableFolder();
    Refresh();
  };
  MonitorGroupDir.OnClick = [this](ui::Control&) { MonitorGroupDirClick(); };
  ShareChanges.OnClick = [this](ui::Control&) { ShareChangesClick(); };
  FindGroupDirButton.OnClick = [this](ui::Control&) { FindGroupDirButtonClick(); };
  LoadGroupDirFileButton.OnClick = [this](ui::Control&) { LoadGroupDirFileButtonClick(); };
  ShareList.OnClickCheck = [this](ui::Control&) { ShareListClickCheck(); };
  ShareAllButton.OnClick = [this](ui::Control&) { ShareAll(true); };
  ShareNoneButton.OnClick = [this](ui::Control&) { ShareAll(false); };
  ShowChangeMsg.OnClick = [this](ui::Control&) {
    // This option goes straight into the admin settings, since it needs no path and affects no
    // other control here.
    model_.Admin().ChangeMsg = ShowChangeMsg.Checked();
    DropFocusWhileShown(form_);
  };
}

// The list is filled first, then Refresh sets the remaining values and what is enabled.
void DirectoriesPage::ShowModel(bool) {
  RefreshShareList();
  Refresh();
}

// Monitor mode wins when it is on; with both modes off the answer is Share, so the path button
// still has a mode to work with.
SharingMode DirectoriesPage::ShownMode() const {
  return model_.Admin().Monitor ? SharingMode::Monitor : SharingMode::Share;
}

// Shared by both mode boxes. The model decides what the click does and may ask for a path through
// the callback; the page learns from taken whether one was chosen.
void DirectoriesPage::SharingModeClick(SharingMode mode, ui::CheckBox& box) {
  DropFocusWhileShown(form_);
  bool taken = false;
  // The callback holds a reference to the local taken, so SetSharingMode has to use it before
  // returning and must not store it.
  model_.SetSharingMode(mode, box.Checked(), [this, mode, &taken] {
    auto path = sharing_.ChooseSharingPath(mode);
    taken = path.has_value();
    return path;
  });
  // The boxes are brought in line with the model before the follow-up commands run, so a dialog
  // opened by them appears over a current page. The path is announced before the mode change.
  Refresh();
  if (taken) sharing_.SharingPathTaken(mode);
  sharing_.SharingModeChanged();
}

void DirectoriesPage::FindGroupDirButtonClick() {
  DropFocusWhileShown(form_);
  const SharingMode mode = ShownMode();
  const auto path = sharing_.ChooseSharingPath(mode);
  // A cancelled or refused choice leaves the path and the page untouched.
  if (!path) return;
  TakeSharingPath(model_.Admin(), *path);
  Refresh();
  sharing_.SharingPathTaken(mode);
}

void DirectoriesPage::LoadGroupDirFileButtonClick() {
  DropFocusWhileShown(form_);
  sharing_.ProcessSharingNow(ShownMode());
  // Processing can change the groups, so names and ticks are read again.
  RefreshShareList();
}

void DirectoriesPage::ShareListClickCheck() {
  // The tick that changed is the row that differs from what the list showed.
  for (int row = 0; row < ShareList.Count(); ++row) {
    const auto at = static_cast<std::size_t>(row);
    // Example: with recorded ticks yes, no, no and boxes now yes, yes, no, row 1 alone differs and
    // one SetGroupShared call follows. The record is updated before that call, so the same change
    // is not reported twice.
    if (ShareList.Checked(row) == shownShared_[at]) continue;
    shownShared_[at] = ShareList.Checked(row);
    sharing_.SetGroupShared(ShareList.Items()[at], shownShared_[at]);
  }
}

// Sends one command for the whole list, then sets the boxes and the record together. If the record
// were left behind, the next single click would report the other rows as changed too.
void DirectoriesPage::ShareAll(bool shared) {
  DropFocusWhileShown(form_);
  sharing_.ShareAllGroups(shared);
  for (int row = 0; row < ShareList.Count(); ++row) {
    ShareList.SetChecked(row, shared);
    shownShared_[static_cast<std::size_t>(row)] = shared;
  }
}

// Names, ticks and shownShared_ are rebuilt from one snapshot, which keeps them the same length
// and in the same order. ShareListClickCheck indexes the record by row and depends on this.
void DirectoriesPage::RefreshShareList() {
  const std::vector<CheckedItem> groups = sharing_.SharedGroups();
  std::vector<std::string> names;
  names.reserve(groups.size());
  for (const CheckedItem& group : groups) names.push_back(group.name);
  ShareList.SetItems(std::move(names));
  shownShared_.assign(groups.size(), false);
  for (std::size_t row = 0; row < groups.size(); ++row) {
    ShareList.SetChecked(static_cast<int>(row), groups[row].checked);
    shownShared_[row] = groups[row].checked;
  }
}

// Copies state one way, from folders and model to the controls. It does not touch the rows of the
// share list.
void DirectoriesPage::Refresh() {
  DataDirectory.SetText(folders_.DataDir());
  VarDirectory.SetText(folders_.VarDir());
  const AdminConfig& admin = model_.Admin();
  MonitorGroupDir.SetChecked(admin.Monitor);
  ShareChanges.SetChecked(admin.ShareChanges);
  ShowChangeMsg.SetChecked(admin.ChangeMsg);
  GroupDirectory.SetText(admin.GroupFile);
  for (ui::Control* control : std::initializer_list<ui::Control*>{
           &DataDirBox, &DataDirectory, &FindDataDirButton, &VarDirectory, &FindVarDirButton, &ShareBox,
           &MonitorGroupDir, &ShareChanges, &ShowChangeMsg, &GroupDirectory, &FindGroupDirButton,
           &LoadGroupDirFileButton, &ShareList, &ShareAllButton, &ShareNoneButton}) {
    // What is enabled depends on the model, so it is worked out again after the values; the
    // control's name is the key.
    control->SetEnabled(model_.Enabled(control->Name()));
  }
}

// Lays out from a few scaled measures. At scale 1 and width 400, inner is 400 - 4 - 16 = 380, so
// the contents of a box run from 8 to 388.
void DirectoriesPage::Arrange(int width, int height) {
  const int row = form_.Scale(22);
  const int inner = width - 4 - form_.Scale(16);
  const int left = form_.Scale(8);
  const int first = form_.Scale(22);
  const int folderBox = first + form_.Scale(34);
  const int buttonHeight = form_.Scale(26);
  // The boxes must be stacked first, because the list and the bottom buttons are placed from the
  // height ShareBox receives here. At scale 1 it asks for 22 + 88 + 100 + 26 = 236.
  StackBoxes({{&DataDirBox, folderBox},
              {&VarDirBox, folderBox},
              {&ShareBox, first + 4 * row + form_.Scale(100) + buttonHeight}},
             width, height, form_.Scale(3), true);
  const int pick = form_.Scale(30);
  for (auto [edit, button] : {std::pair<ui::Edit*, ui::Button*>{&DataDirectory, &FindDataDirButton},
                              std::pair<ui::Edit*, ui::Button*>{&VarDirectory, &FindVarDirButton}}) {
    // At width 400 the edit is 380 - 30 - 4 = 346 wide and ends at 354; the button starts at 358,
    // leaving a gap of 4.
    edit->SetBounds(left, first, inner - pick - form_.Scale(4), form_.Scale(24));
    button->SetBounds(left + inner - pick, first, pick, form_.Scale(24));
  }
  int top = first;
  for (ui::CheckBox* box : {&MonitorGroupDir, &ShareChanges, &ShowChangeMsg}) {
    box->SetBounds(left, top, inner, row);
    top += row;
  }
  top += form_.Scale(4);
  const int process = form_.Scale(90);
  // In the same example the edit ends at 260, the picker takes 264 to 294 and the process button
  // 298 to 388.
  GroupDirectory.SetBounds(left, top, inner - pick - process - form_.Scale(8), form_.Scale(24));
  FindGroupDirButton.SetBounds(left + inner - pick - process - form_.Scale(4), top, pick, form_.Scale(24));
  LoadGroupDirFileButton.SetBounds(left + inner - process, top, process, form_.Scale(24));
  top += form_.Scale(30);
  const int buttonsTop = ShareBox.Height() - buttonHeight - form_.Scale(8);
  // The list takes the space left above the bottom buttons. With a box 236 high they start at 202
  // and the list at 122, so it gets 202 - 122 - 4 = 76; in a low box it keeps at least 40.
  ShareList.SetBounds(left, top, inner, std::max(buttonsTop - top - form_.Scale(4), form_.Scale(40)));
  const int half = (inner - form_.Scale(6)) / 2;
  ShareAllButton.SetBounds(left, buttonsTop, half, buttonHeight);
  ShareNoneButton.SetBounds(left + half + form_.Scale(6), buttonsTop, half, buttonHeight);
}

}  // namespace qlr
