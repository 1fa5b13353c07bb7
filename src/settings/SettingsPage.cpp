/*
 * Builds the general settings page and keeps its controls in step with the options model. Handlers
 * either write an option directly, go through a setter of the model, or hand the work to the
 * window host, the page commands or the backup commands. Refresh then reads the model again, so
 * the controls show what was really stored and not just what was clicked. The two password boxes
 * go furthest in this: their click is undone first, and only Refresh shows the outcome.
 */
#include "settings/SettingsPage.h"

#include <cmath>
#include <string>

#include "settings/SetupLayout.h"
#include "ui/Form.h"
#include "ui/PageControl.h"

namespace qlr {
namespace {
// The row number is itself the stored backup frequency: the handler passes ItemIndex to
// SetBackupFreq, and Refresh selects row BackupFreq. Row 0 is no backup and row 4 is backup on
// exit, so a new mode belongs at the end; inserting one earlier would change the meaning of
// settings already saved.
constexpr const char* kBackupModes[] = {"No automatic backup", "Backup every day at", "Backup every week",
                                        "Backup every month", "Backup on exit"};
}  // namespace

// Members are initialised in the order the class declares them, not in the order of this list. The
// controls are added through site.form, and each is given the name that Refresh later uses to ask
// the model whether it is enabled.
SettingsPage::SettingsPage(SetupPageSite& site, SetupWindowHost& host, SettingsPageCommands& commands,
                           BackupBoxCommands& backups)
    : OptionsBox(site.form.Add<ui::GroupBox>("OptionsBox")),
      ShowWindowOnStart(site.form.Add<ui::CheckBox>("ShowWindowOnStart")),
      VerifyOnTop(site.form.Add<ui::CheckBox>("VerifyOnTop")),
      AdvTrack(site.form.Add<ui::CheckBox>("AdvTrack")),
      ShortPhrase(site.form.Add<ui::CheckBox>("ShortPhrase")),
      ShowShorts(site.form.Add<ui::LinkLabel>("ShowShorts")),
      ActKeyBox(site.form.Add<ui::GroupBox>("ActKeyBox")),
      ActivationKey(site.form.Add<ui::ComboBox>("ActivationKey")),
      ActivationKeyText(site.form.Add<ui::Label>("ActivationKeyText")),
      BackupBox(site.form.Add<ui::GroupBox>("BackupBox")),
      BackupDirectory(site.form.Add<ui::Edit>("BackupDirectory")),
      FindBackupDirButton(site.form.Add<ui::Button>("FindBackupDirButton")),
      AutoBackup(site.form.Add<ui::ComboBox>("AutoBackup")),
      BackupTime(site.form.Add<ui::DateTimePicker>("BackupTime")),
      BackupNowButton(site.form.Add<ui::Button>("BackupNowButton")),
      RestoreBackupButton(site.form.Add<ui::Button>("RestoreBackupButton")),
      PasswordBox(site.form.Add<ui::GroupBox>("PasswordBox")),
      PasswordStartup(site.form.Add<ui::CheckBox>("PasswordStartup")),
      PasswordPopup(site.form.Add<ui::CheckBox>("PasswordPopup")),
      SetPasswordButton(site.form.Add<ui::Button>("SetPasswordButton")),
      FadeBox(site.form.Add<ui::GroupBox>("FadeBox")),
      FadeOutMode(site.form.Add<ui::CheckBox>("FadeOutMode")),
      RollUpMode(site.form.Add<ui::CheckBox>("RollUpMode")),
      MinimizeMode(site.form.Add<ui::CheckBox>("MinimizeMode")),
      FadeTimeLabel(site.form.Add<ui::Label>("FadeTimeLabel")),
      FadeTime(site.form.Add<ui::SpinEdit>("FadeTime")),
      FadeLevelLabel(site.form.Add<ui::Label>("FadeLevelLabel")),
      FadeLevel(site.form.Add<ui::SpinEdit>("FadeLevel")),
      ClickThrough(site.form.Add<ui::CheckBox>("ClickThrough")),
      form_(site.form),
      model_(site.model),
      host_(host),
      commands_(commands),
      backups_(backups) {
  for (ui::GroupBox* box : {&OptionsBox, &ActKeyBox, &BackupBox, &PasswordBox, &FadeBox}) box->SetParent(&site.sheet);
  OptionsBox.SetCaption("Options");
  ActKeyBox.SetCaption("Activation key");
  BackupBox.SetCaption("Backup");
  PasswordBox.SetCaption("Password");
  FadeBox.SetCaption("Auto hide button window");

  // Holds only what the check boxes have in common. Their click handlers are set further down,
  // since several do more than store a flag.
  const struct {
    ui::CheckBox& box;
    ui::GroupBox& parent;
    const char* caption;
    const char* hint;
  } checks[] = {
      {ShowWindowOnStart, OptionsBox, "Show button window on start", "Show the button window when Quillora starts"},
      {VerifyOnTop, OptionsBox, "Verify button window is always on top", "Keep the button window above other windows"},
      {AdvTrack, OptionsBox, "Advanced window tracking", "Clicks on the button window leave the focus in your window"},
      {ShortPhrase, OptionsBox, "Enable Shortcut phrase monitoring", "Type a button's shortcut phrase anywhere to press it"},
      {PasswordStartup, PasswordBox, "Ask for password on startup",
       "Protect button information file with a password required at startup"},
      {PasswordPopup, PasswordBox, "Ask for password on pop up",
       "Require button information file password when restoring button window"},
      {FadeOutMode, FadeBox, "Fade out", "Fade the button window when it is not used"},
      {RollUpMode, FadeBox, "Roll up", "Roll the button window up to its group name when it is not used"},
      {MinimizeMode, FadeBox, "Minimize", "Hide the button window when it is not used"},
      {ClickThrough, FadeBox, "Click through", "Clicks go through the faded button window"},
  };
  for (const auto& check : checks) {
    check.box.SetParent(&check.parent);
    check.box.SetCaption(check.caption);
    check.box.SetHint(check.hint);
  }
  ShowShorts.SetParent(&OptionsBox);
  ShowShorts.SetCaption("Show all");
  ShowShorts.SetHint("Write and show a report of all shortcut keys, phrases, monitors, watches and variables");

  ActivationKey.SetParent(&ActKeyBox);
  ActivationKey.SetStyle(ui::ComboStyle::DropDownList);
  // The option stores the text of the chosen item and not its row, so these items can change
  // places without harm, but rewording one would stop a saved key from being found in Refresh.
  ActivationKey.SetItems({std::begin(kActivationKeys), std::end(kActivationKeys)});
  ActivationKeyText.SetParent(&ActKeyBox);
  ActivationKeyText.SetCaption("Window watch and shortcut monitoring button activation key.");
  ActivationKeyText.SetWordWrap(true);

  BackupDirectory.SetParent(&BackupBox);
  BackupDirectory.SetReadOnly(true);
  BackupDirectory.SetHint("Folder of the backup files");
  FindBackupDirButton.SetParent(&BackupBox);
  FindBackupDirButton.SetCaption("...");
  FindBackupDirButton.SetHint("Select the backup folder");
  AutoBackup.SetParent(&BackupBox);
  AutoBackup.SetStyle(ui::ComboStyle::DropDownList);
  AutoBackup.SetItems({std::begin(kBackupModes), std::end(kBackupModes)});
  BackupTime.SetParent(&BackupBox);
  BackupTime.SetKind(ui::DateTimeKind::Time);
  BackupTime.SetFormat("hh:mm tt");
  BackupNowButton.SetParent(&BackupBox);
  BackupNowButton.SetCaption("Backup Now");
  RestoreBackupButton.SetParent(&BackupBox);
  RestoreBackupButton.SetCaption("Restore");

  SetPasswordButton.SetParent(&PasswordBox);
  SetPasswordButton.SetCaption("Set Password");

  for (ui::Control* control : std::initializer_list<ui::Control*>{&FadeTimeLabel, &FadeTime, &FadeLevelLabel, &FadeLevel}) {
    control->SetParent(&FadeBox);
  }
  FadeTimeLabel.SetCaption("Minutes of inactivity");
  FadeTimeLabel.SetFocusControl(&FadeTime);
  FadeTime.SetRange(kFadeTimeRange.min, kFadeTimeRange.max);
  FadeLevelLabel.SetCaption("Fade transparency");
  FadeLevelLabel.SetFocusControl(&FadeLevel);
  FadeLevel.SetRange(kFadeLevelRange.min, kFadeLevelRange.max);

  // Makes the handler for boxes that just store a flag and affect nothing else on the page, which
  // is why it has no Refresh. The returned handler holds its own copy of the member pointer and
  // stays valid after the constructor ends.
  const auto plainOption = [this](bool Options::*field) {
    return [this, field](ui::Control& sender) {
      model_.Opts().*field = static_cast<ui::CheckBox&>(sender).Checked();
      DropFocusWhileShown(form_);
    };
  };
  ShowWindowOnStart.OnClick = plainOption(&Options::ShowWindowOnStart);
  VerifyOnTop.OnClick = plainOption(&Options::VerifyOnTop);
  ShortPhrase.OnClick = plainOption(&Options::ShortPhrase);
  AdvTrack.OnClick = [this](ui::Control&) { AdvTrackClick(); };
  ShowShorts.OnClick = [this](ui::Control&) {
    DropFocusWhileShown(form_);
    commands_.ShowShortcutReport();
  };
  // The choice is stored on every change, but the focus is moved away only when the list closes,
  // so stepping through the keys with the keyboard is not cut short.
  ActivationKey.OnChange = [this](ui::Control&) { ActivationKeyChange(); };
  ActivationKey.OnCloseUp = [this](ui::Control&) { DropFocusWhileShown(form_); };
  FindBackupDirButton.OnClick = [this](ui::Control&) {
    DropFocusWhileShown(form_);
    backups_.ChooseBackupFolder();
    Refresh();
  };
  AutoBackup.OnChange = [this](ui::Control&) {
    model_.SetBackupFreq(AutoBackup.ItemIndex());
    Refresh();
  };
  BackupTime.OnChange = [this](ui::Control&) {
    // Keeps the time and drops the date: a value of 45000.75 is stored as 0.75. Because floor
    // rounds down, the result lies from 0 up to but not including 1 for negative values too; -1.25
    // also gives 0.75.
    model_.Opts().BackupTime = BackupTime.Value() - std::floor(BackupTime.Value());
  };
  BackupNowButton.OnClick = [this](ui::Control&) {
    DropFocusWhileShown(form_);
    backups_.BackupNow();
    Refresh();
  };
  RestoreBackupButton.OnClick = [this](ui::Control&) {
    DropFocusWhileShown(form_);
    backups_.RestoreBackup();
    // The options are read again after the restore, so the page shows whatever they hold by then.
    Refresh();
  };
  SetPasswordButton.OnClick = [this](ui::Control&) {
    DropFocusWhileShown(form_);
    commands_.SetPassword();
    Refresh();
  };
  // The boxes stand for the password's state, which only the password questions change: the
  // click's own toggle is taken back before the question is asked.
  PasswordStartup.OnClick = [this](ui::Control&) {
    // Has to come before the command, which decides by the option and not by the box. With the
    // option off, a click ticks the box, this unticks it, and only a password that was really set
    // lets Refresh tick it again.
    PasswordStartup.SetChecked(model_.Opts().PasswordStartup);
    DropFocusWhileShown(form_);
    commands_.PasswordStartupClicked();
    Refresh();
  };
  PasswordPopup.OnClick = [this](ui::Control&) {
    PasswordPopup.SetChecked(model_.Opts().PasswordPopup);
    DropFocusWhileShown(form_);
    commands_.PasswordPopupClicked();
    Refresh();
  };
  FadeOutMode.OnClick = [this](ui::Control&) { AutoHideModeClick(AutoHideMode::FadeOut, FadeOutMode); };
  RollUpMode.OnClick = [this](ui::Control&) { AutoHideModeClick(AutoHideMode::RollUp, RollUpMode); };
  MinimizeMode.OnClick = [this](ui::Control&) { AutoHideModeClick(AutoHideMode::Minimize, MinimizeMode); };
  // FadeTime is followed by its text and FadeLevel by its number. Neither handler calls Refresh,
  // which would set the box from the model in the middle of typing.
  FadeTime.OnChange = [this](ui::Control&) { FadeTimeChange(); };
  // A step of the arrows moves the focus away as a click does; typing keeps it, or a second digit
  // would never reach the box.
  FadeTime.OnStep = [this](ui::Control&) { DropFocusWhileShown(form_); };
  FadeLevel.OnChange = [this](ui::Control&) { model_.SetFadeLevel(std::to_string(FadeLevel.Value())); };
  ClickThrough.OnClick = [this](ui::Control&) {
    model_.SetClickThrough(ClickThrough.Checked());
    DropFocusWhileShown(form_);
    Refresh();
  };
}

void SettingsPage::ShowModel(bool) { Refresh(); }

// Copies the model into the controls and then sets which may be used. It is the one place that
// does so, for the first showing as well as after a handler, so a new option needs its line here.
void SettingsPage::Refresh() {
  const Options& o = model_.Opts();
  ShowWindowOnStart.SetChecked(o.ShowWindowOnStart);
  VerifyOnTop.SetChecked(o.VerifyOnTop);
  AdvTrack.SetChecked(o.AdvTrack);
  ShortPhrase.SetChecked(o.ShortPhrase);
  // The saved key is looked up by its text. When no item matches, row 0 is shown, while the option
  // keeps its text until the user picks a key.
  int activation = 0;
  for (int i = 0; i < ActivationKey.Count(); ++i) {
    if (ActivationKey.Items()[static_cast<std::size_t>(i)] == o.ActivationKey) activation = i;
  }
  ActivationKey.SetItemIndex(activation);
  BackupDirectory.SetText(o.BackupDir);
  AutoBackup.SetItemIndex(o.BackupFreq);
  BackupTime.SetValue(o.BackupTime);
  PasswordStartup.SetChecked(o.PasswordStartup);
  PasswordPopup.SetChecked(o.PasswordPopup);
  FadeOutMode.SetChecked(o.FadeOutMode);
  RollUpMode.SetChecked(o.RollUpMode);
  MinimizeMode.SetChecked(o.MinimizeMode);
  // The stored time and level are turned into numbers by the two helpers before they reach the
  // spin boxes.
  FadeTime.SetValue(FadeMinutes(o.FadeTime));
  FadeLevel.SetValue(FadeLevelValue(o.FadeLevel));
  ClickThrough.SetChecked(o.ClickThrough);

  // BackupBox itself is not in this list, only controls inside it, so locking the backup settings
  // leaves the box around the restore button as it is. ActivationKey and ShowShorts are not in it
  // either and keep the state they have.
  for (ui::Control* control : std::initializer_list<ui::Control*>{
           &OptionsBox, &ShowWindowOnStart, &VerifyOnTop, &AdvTrack, &ShortPhrase, &BackupDirectory,
           &FindBackupDirButton, &AutoBackup, &BackupTime, &BackupNowButton, &PasswordBox, &PasswordStartup,
           &PasswordPopup, &SetPasswordButton, &FadeBox, &FadeOutMode, &RollUpMode, &MinimizeMode, &FadeTime,
           &FadeLevel, &ClickThrough}) {
    control->SetEnabled(model_.Enabled(control->Name()));
  }
  // The restore stays available whatever the administrator locks.
  RestoreBackupButton.SetEnabled(true);
}

// Works out the height each box needs, stacks the boxes and then places their contents. The
// heights do not depend on the height of the page, so a change to a row below has to be matched in
// the sums here.
void SettingsPage::Arrange(int width, int) {
  const int row = form_.Scale(22);
  const int inner = width - 4 - form_.Scale(16);
  const int left = form_.Scale(8);
  const int first = form_.Scale(20);

  // At a scale of 1 the heights are 116, 76, 116, 72 and 172.
  const int optionsHeight = first + 4 * row + form_.Scale(8);
  const int actKeyHeight = first + form_.Scale(56);
  // Three scaled rows are added up, not 90 scaled once, so that rounding in Scale cannot make the
  // box differ from the rows placed with buttonRow below.
  const int backupHeight = first + 3 * form_.Scale(30) + form_.Scale(6);
  const int passwordHeight = first + 2 * row + form_.Scale(8);
  // Four check box rows, the three modes and ClickThrough, and two spin box rows of 28 between
  // them.
  const int fadeHeight = first + 4 * row + 2 * form_.Scale(28) + form_.Scale(8);
  StackBoxes({{&OptionsBox, optionsHeight},
              {&ActKeyBox, actKeyHeight},
              {&BackupBox, backupHeight},
              {&PasswordBox, passwordHeight},
              {&FadeBox, fadeHeight}},
             width, 0, form_.Scale(3), false);

  int top = first;
  for (ui::CheckBox* box : {&ShowWindowOnStart, &VerifyOnTop, &AdvTrack, &ShortPhrase}) {
    box->SetBounds(left, top, inner - form_.Scale(80), row);
    top += row;
  }
  // Sits beside the fourth check box, ShortPhrase. The check boxes end 80 before the right edge
  // and the link starts 70 before it, which leaves a gap of 10.
  ShowShorts.SetBounds(left + inner - form_.Scale(70), first + 3 * row + form_.Scale(2), form_.Scale(70), row);

  ActivationKey.SetBounds(left, first, form_.Scale(110), row);
  ActivationKeyText.SetBounds(left + form_.Scale(120), first, inner - form_.Scale(120), form_.Scale(52));

  const int buttonRow = form_.Scale(30);
  const int pick = form_.Scale(30);
  BackupDirectory.SetBounds(left, first, inner - pick - form_.Scale(4), form_.Scale(24));
  FindBackupDirButton.SetBounds(left + inner - pick, first, pick, form_.Scale(24));
  AutoBackup.SetBounds(left, first + buttonRow, form_.Scale(190), form_.Scale(24));
  BackupTime.SetBounds(left + form_.Scale(198), first + buttonRow, form_.Scale(110), form_.Scale(24));
  // Two equal buttons with a gap of 6: an inner width of 380 gives 187 each, and the second ends
  // at the right edge of the contents.
  const int half = (inner - form_.Scale(6)) / 2;
  BackupNowButton.SetBounds(left, first + 2 * buttonRow, half, form_.Scale(26));
  RestoreBackupButton.SetBounds(left + half + form_.Scale(6), first + 2 * buttonRow, half, form_.Scale(26));

  PasswordStartup.SetBounds(left, first, inner - form_.Scale(130), row);
  PasswordPopup.SetBounds(left, first + row, inner - form_.Scale(130), row);
  SetPasswordButton.SetBounds(left + inner - form_.Scale(120), first + form_.Scale(6), form_.Scale(120), form_.Scale(28));

  top = first;
  for (ui::CheckBox* box : {&FadeOutMode, &RollUpMode, &MinimizeMode}) {
    box->SetBounds(left, top, form_.Scale(120), row);
    top += row;
  }
  // top carries on from the three mode rows: at a scale of 1 it is 86 here, 114 for the level and
  // 142 for ClickThrough, which ends at 164 and leaves 8 of the box's 172. The labels sit 4 lower
  // than their spin boxes to line up with the text.
  const int labelWidth = form_.Scale(150);
  FadeTimeLabel.SetBounds(left, top + form_.Scale(4), labelWidth, row);
  FadeTime.SetBounds(left + labelWidth, top, form_.Scale(70), form_.Scale(24));
  top += form_.Scale(28);
  FadeLevelLabel.SetBounds(left, top + form_.Scale(4), labelWidth, row);
  FadeLevel.SetBounds(left + labelWidth, top, form_.Scale(70), form_.Scale(24));
  top += form_.Scale(28);
  ClickThrough.SetBounds(left, top, form_.Scale(200), row);
}

// Unlike the plain options, this one is also passed to the host at once, so it takes effect
// without waiting for the page to close.
void SettingsPage::AdvTrackClick() {
  model_.Opts().AdvTrack = AdvTrack.Checked();
  host_.ApplyAdvancedTracking(AdvTrack.Checked());
  DropFocusWhileShown(form_);
}

void SettingsPage::ActivationKeyChange() {
  const int index = ActivationKey.ItemIndex();
  // ItemIndex is negative when no row is selected; the fallback keeps that from being used as an
  // index and stores a key name in its place.
  model_.Opts().ActivationKey = index >= 0 ? ActivationKey.Items()[static_cast<std::size_t>(index)] : "Control";
}

// Shared by the three auto hide boxes. The model decides what a click means for the modes as a
// whole, so all of them are shown again from it and not just the box that was clicked.
void SettingsPage::AutoHideModeClick(AutoHideMode mode, ui::CheckBox& box) {
  const bool restart = model_.SetAutoHideMode(mode, box.Checked());
  DropFocusWhileShown(form_);
  Refresh();
  // The timer is restarted only when the model asks for it, and last, when the options and the
  // page already agree.
  if (restart) host_.ResetFadeTimer();
}

// Runs for each change of the text, so typing 15 passes through 1 first and the model is given
// both. The model's answer tells whether the fade timer has to start again.
void SettingsPage::FadeTimeChange() {
  const bool restart = model_.SetFadeTime(FadeTime.Text());
  if (restart) host_.ResetFadeTimer();
}

}  // namespace qlr
