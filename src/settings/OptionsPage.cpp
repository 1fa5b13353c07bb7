/*
 * Builds the delay, hint and statistics controls, sends what the user does in them to the options
 * model and shows the model's state again. The constructor adds the controls to the form and wires
 * their events; the handlers write to the model or call the statistics commands, and those whose
 * change can show elsewhere on the page end in Refresh. ShowModel fills the two statistics lists
 * before it calls Refresh, because Refresh ticks rows by index and needs them in place. Arrange
 * places the controls and takes nothing from the model.
 */
#include "settings/OptionsPage.h"

#include <algorithm>

#include "platform/VirtualKeys.h"
#include "settings/SetupLayout.h"
#include "store/SetupOptions.h"
#include "ui/Form.h"
#include "ui/PageControl.h"

namespace qlr {

// The control members are references, so they have to be bound here. C++ initialises members in
// the order the class declares them, whatever the order of this list; form_ comes after the
// controls and is not yet bound while they are added, which is why they go through site.form.
OptionsPage::OptionsPage(SetupPageSite& site, StatisticsCommands& commands)
    : DelayBox(site.form.Add<ui::GroupBox>("DelayBox")),
      StartDelayLabel(site.form.Add<ui::Label>("StartDelayLabel")),
      StartDelaySpin(site.form.Add<ui::SpinEdit>("StartDelaySpin")),
      TypeDelayLabel(site.form.Add<ui::Label>("TypeDelayLabel")),
      TypeDelaySpin(site.form.Add<ui::SpinEdit>("TypeDelaySpin")),
      HintBox(site.form.Add<ui::GroupBox>("HintBox")),
      ShowHint(site.form.Add<ui::CheckBox>("ShowHint")),
      ShowHintKey(site.form.Add<ui::CheckBox>("ShowHintKey")),
      ShowHintPhrase(site.form.Add<ui::CheckBox>("ShowHintPhrase")),
      ShowHintText(site.form.Add<ui::CheckBox>("ShowHintText")),
      ShowHintWatch(site.form.Add<ui::CheckBox>("ShowHintWatch")),
      StatBox(site.form.Add<ui::GroupBox>("StatBox")),
      SaveStats(site.form.Add<ui::CheckBox>("SaveStats")),
      StatListLabel(site.form.Add<ui::Label>("StatListLabel")),
      StatList(site.form.Add<ui::CheckListBox>("StatList")),
      StatIncNameLabel(site.form.Add<ui::Label>("StatIncNameLabel")),
      StatIncName(site.form.Add<ui::CheckListBox>("StatIncName")),
      ResetDaily(site.form.Add<ui::CheckBox>("ResetDaily")),
      SaveSeparately(site.form.Add<ui::CheckBox>("SaveSeparately")),
      StatDirectory(site.form.Add<ui::LabeledEdit>("StatDirectory")),
      FindStatDirButton(site.form.Add<ui::Button>("FindStatDirButton")),
      ShowStatsButton(site.form.Add<ui::Button>("ShowStatsButton")),
      form_(site.form),
      model_(site.model),
      commands_(commands) {
  for (ui::GroupBox* box : {&DelayBox, &HintBox, &StatBox}) box->SetParent(&site.sheet);
  DelayBox.SetCaption("Delays");
  HintBox.SetCaption("Button hints");
  StatBox.SetCaption("Button Usage Statistics");

  for (ui::Control* control : std::initializer_list<ui::Control*>{&StartDelayLabel, &StartDelaySpin, &TypeDelayLabel,
                                                                  &TypeDelaySpin}) {
    control->SetParent(&DelayBox);
  }
  StartDelayLabel.SetCaption("Before start of typing (ms)");
  StartDelayLabel.SetFocusControl(&StartDelaySpin);
  StartDelaySpin.SetRange(kStartDelayRange.min, kStartDelayRange.max);
  StartDelaySpin.SetIncrement(10);
  StartDelaySpin.SetHint("Milliseconds to wait before a button starts typing");
  TypeDelayLabel.SetCaption("Between keys (ms)");
  TypeDelayLabel.SetFocusControl(&TypeDelaySpin);
  TypeDelaySpin.SetRange(kTypeDelayRange.min, kTypeDelayRange.max);
  TypeDelaySpin.SetHint("Milliseconds to wait between two typed keys");

  // A row ties a hint box to its option through a pointer to member, so one handler body serves
  // them all. A further hint needs a row here, a tick and an entry for its enabled state in
  // Refresh, and a place in Arrange.
  const struct {
    ui::CheckBox& box;
    ui::GroupBox& parent;
    const char* caption;
    bool Options::*field;
  } hints[] = {
      {ShowHint, HintBox, "Show button hint", &Options::ShowHint},
      {ShowHintKey, HintBox, "Shortcut key", &Options::ShowHintKey},
      {ShowHintPhrase, HintBox, "Shortcut phrase", &Options::ShowHintPhrase},
      {ShowHintText, HintBox, "Text to be typed", &Options::ShowHintText},
      {ShowHintWatch, HintBox, "Window watch", &Options::ShowHintWatch},
  };
  for (const auto& hint : hints) {
    hint.box.SetParent(&hint.parent);
    hint.box.SetCaption(hint.caption);
    // The handler outlives this local table, so it captures a copy of the member pointer and not a
    // reference to the row.
    bool Options::*field = hint.field;
    hint.box.OnClick = [this, field](ui::Control& sender) {
      model_.Opts().*field = static_cast<ui::CheckBox&>(sender).Checked();
      DropFocusWhileShown(form_);
      Refresh();
    };
  }

  for (ui::Control* control : std::initializer_list<ui::Control*>{
           &SaveStats, &StatListLabel, &StatList, &StatIncNameLabel, &StatIncName, &ResetDaily, &SaveSeparately,
           &StatDirectory, &FindStatDirButton, &ShowStatsButton}) {
    control->SetParent(&StatBox);
  }
  SaveStats.SetCaption("Save button usage statistics");
  StatListLabel.SetCaption("Include in Statistics:");
  StatList.SetHint("Information included in statistics file");
  StatIncNameLabel.SetCaption("Include in Filename:");
  StatIncName.SetHint("Information used to create statistics file name");
  ResetDaily.SetCaption("Reset usage daily");
  SaveSeparately.SetCaption("Save events separate");
  StatDirectory.EditLabel().SetCaption("Statistics Directory:");
  StatDirectory.SetReadOnly(true);
  FindStatDirButton.SetCaption("...");
  FindStatDirButton.SetHint("Select folder where statisctics file is saved");
  ShowStatsButton.SetCaption("Show Statistics");
  ShowStatsButton.SetHint("Generate and view active statistics file");

  // The model gets the text as typed. No Refresh follows: it would set the spin box from the model
  // while the user is still typing in it.
  StartDelaySpin.OnChange = [this](ui::Control&) { model_.SetStartDelay(StartDelaySpin.Text()); };
  TypeDelaySpin.OnChange = [this](ui::Control&) { model_.SetTypeDelay(TypeDelaySpin.Text()); };
  SaveStats.OnClick = [this](ui::Control&) {
    model_.SetSaveStats(SaveStats.Checked());
    DropFocusWhileShown(form_);
    Refresh();
  };
  // The event does not say which row was ticked, so the ticks of all rows are written. This relies
  // on row i of the list being entry i of the model's list, which RefreshStatLists sets up.
  StatList.OnClickCheck = [this](ui::Control&) {
    for (int i = 0; i < StatList.Count(); ++i) model_.SetStatColumn(i, StatList.Checked(i));
    Refresh();
  };
  // The ticked parts make up the export's file name, so Refresh is needed here for StatDirectory
  // to show the new path.
  StatIncName.OnClickCheck = [this](ui::Control&) {
    for (int i = 0; i < StatIncName.Count(); ++i) model_.SetStatNamePart(i, StatIncName.Checked(i));
    Refresh();
  };
  StatList.OnKeyDown = [this](ui::Control&, ui::KeyEvent& key) { StatListKeyDown(StatList, key); };
  StatIncName.OnKeyDown = [this](ui::Control&, ui::KeyEvent& key) { StatListKeyDown(StatIncName, key); };
  ResetDaily.OnClick = [this](ui::Control&) {
    model_.SetResetDaily(ResetDaily.Checked());
    DropFocusWhileShown(form_);
  };
  SaveSeparately.OnClick = [this](ui::Control&) {
    model_.SetSaveSeparately(SaveSeparately.Checked());
    DropFocusWhileShown(form_);
    Refresh();
  };
  FindStatDirButton.OnClick = [this](ui::Control&) {
    DropFocusWhileShown(form_);
    commands_.ChooseStatisticsFolder();
    Refresh();
  };
  ShowStatsButton.OnClick = [this](ui::Control&) {
    DropFocusWhileShown(form_);
    commands_.ShowStatistics();
  };
}

void OptionsPage::ShowModel(bool) {
  RefreshStatLists();
  Refresh();
}

// Fills both lists again from the model, names, ticks and order; needed whenever the order of the
// entries changes, since Refresh sets no names.
void OptionsPage::RefreshStatLists() {
  const auto fill = [](ui::CheckListBox& list, const std::vector<CheckedItem>& rows) {
    std::vector<std::string> names;
    for (const CheckedItem& row : rows) names.push_back(row.name);
    // The current row is remembered by number and set again after the fill. It stays at the same
    // position, not on the same entry, so a caller that moved an entry must select its new row
    // itself.
    const int current = list.ItemIndex();
    list.SetItems(names);
    for (std::size_t i = 0; i < rows.size(); ++i) list.SetChecked(static_cast<int>(i), rows[i].checked);
    list.SetItemIndex(current);
  };
  fill(StatList, model_.Admin().StatList);
  fill(StatIncName, model_.Admin().StatIncName);
}

// Writes the model's state into the controls and then asks the model which of them may be used. It
// takes the rows of StatList as already filled, one for each entry of the model's list.
void OptionsPage::Refresh() {
  const Options& o = model_.Opts();
  StartDelaySpin.SetValue(o.StartDelay);
  TypeDelaySpin.SetValue(o.TypeDelay);
  ShowHint.SetChecked(o.ShowHint);
  ShowHintKey.SetChecked(o.ShowHintKey);
  ShowHintPhrase.SetChecked(o.ShowHintPhrase);
  ShowHintText.SetChecked(o.ShowHintText);
  ShowHintWatch.SetChecked(o.ShowHintWatch);
  const AdminConfig& admin = model_.Admin();
  SaveStats.SetChecked(admin.SaveStats);
  ResetDaily.SetChecked(admin.ResetDaily);
  SaveSeparately.SetChecked(admin.SaveSeparately);
  for (std::size_t i = 0; i < admin.StatList.size(); ++i) StatList.SetChecked(static_cast<int>(i), admin.StatList[i].checked);
  StatDirectory.SetText(commands_.StatisticsFilePath());
  for (ui::Control* control : std::initializer_list<ui::Control*>{
           &StartDelaySpin, &TypeDelaySpin, &HintBox, &ShowHint, &ShowHintKey, &ShowHintPhrase, &ShowHintText,
           &ShowHintWatch, &StatBox, &SaveStats, &StatList, &StatIncName, &ResetDaily, &SaveSeparately, &StatDirectory,
           &FindStatDirButton, &ShowStatsButton}) {
    // The control's own name is the key the model is asked with, so renaming a control in the
    // constructor also changes the question asked here.
    control->SetEnabled(model_.Enabled(control->Name()));
  }
}

// Moves the selected entry one row up or down in the model and then shows the result; for row 2
// and Up, the model is asked to move entry 2 by -1. Other keys return at once and are left to the
// list.
void OptionsPage::StatListKeyDown(ui::CheckListBox& list, ui::KeyEvent& key) {
  if (key.key != vk::Up && key.key != vk::Down) return;
  const int delta = key.key == vk::Up ? -1 : 1;
  const int index = list.ItemIndex();
  // The list's address decides which of the model's two lists is changed; a list other than
  // StatList counts as the file name parts.
  const int moved = &list == &StatList ? model_.MoveStatColumn(index, delta) : model_.MoveStatNamePart(index, delta);
  RefreshStatLists();
  // Must come after RefreshStatLists, which puts the selection back on the old row number; this
  // moves it along with the entry, so a repeated key press carries the same entry further.
  list.SetItemIndex(moved);
  key.Accept();
  Refresh();
}

// Stacks the three boxes and then places the controls inside each. At a scale of 1 and a width of
// 400, inner is 380 and the contents run from 8 to 388.
void OptionsPage::Arrange(int width, int height) {
  const int row = form_.Scale(22);
  const int inner = width - 4 - form_.Scale(16);
  const int left = form_.Scale(8);
  const int first = form_.Scale(20);
  // The boxes are stacked first because the height of StatBox is read further down. At a scale of
  // 1 the heights asked for are 82, 94 and 350.
  StackBoxes({{&DelayBox, first + 2 * form_.Scale(28) + form_.Scale(6)},
              {&HintBox, first + 3 * row + form_.Scale(8)},
              {&StatBox, first + form_.Scale(330)}},
             width, height, form_.Scale(3), true);

  const int labelWidth = form_.Scale(190);
  StartDelayLabel.SetBounds(left, first + form_.Scale(4), labelWidth, row);
  StartDelaySpin.SetBounds(left + labelWidth, first, form_.Scale(80), form_.Scale(24));
  TypeDelayLabel.SetBounds(left, first + form_.Scale(32), labelWidth, row);
  TypeDelaySpin.SetBounds(left + labelWidth, first + form_.Scale(28), form_.Scale(80), form_.Scale(24));

  // Two columns with a gap of 8: an inner width of 380 gives 186 each, the right one starting at
  // 202 and ending at 388.
  const int half = (inner - form_.Scale(8)) / 2;
  ShowHint.SetBounds(left, first, half, row);
  ShowHintKey.SetBounds(left + form_.Scale(16), first + row, half - form_.Scale(16), row);
  ShowHintPhrase.SetBounds(left + form_.Scale(16), first + 2 * row, half - form_.Scale(16), row);
  ShowHintText.SetBounds(left + half + form_.Scale(8), first + row, half, row);
  ShowHintWatch.SetBounds(left + half + form_.Scale(8), first + 2 * row, half, row);

  int top = first;
  SaveStats.SetBounds(left, top, inner, row);
  top += row + form_.Scale(2);
  StatListLabel.SetBounds(left, top, half, row);
  StatIncNameLabel.SetBounds(left + half + form_.Scale(8), top, half, row);
  top += row;
  // The list takes the height the rest of the box leaves, but at least 60. At a scale of 1, top is
  // 66 here, so a box 350 high gives 350 - 66 - 128 = 156. The 128 covers the gap of 24, the
  // folder row of 32, the button of 28 and 44 below it.
  const int listHeight = std::max(StatBox.Height() - top - form_.Scale(128), form_.Scale(60));
  StatList.SetBounds(left, top, half, listHeight);
  StatIncName.SetBounds(left + half + form_.Scale(8), top, half, form_.Scale(48));
  ResetDaily.SetBounds(left + half + form_.Scale(8), top + form_.Scale(54), half, row);
  SaveSeparately.SetBounds(left + half + form_.Scale(8), top + form_.Scale(54) + row, half, row);
  top += listHeight + form_.Scale(24);
  const int pick = form_.Scale(30);
  StatDirectory.SetBounds(left, top, inner - pick - form_.Scale(4), form_.Scale(24));
  FindStatDirButton.SetBounds(left + inner - pick, top, pick, form_.Scale(24));
  top += form_.Scale(32);
  ShowStatsButton.SetBounds(left, top, inner, form_.Scale(28));
}

}  // namespace qlr
