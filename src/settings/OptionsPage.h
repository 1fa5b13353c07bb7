#pragma once
#include <string>

#include "settings/SetupPage.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/CheckListBox.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/LabeledEdit.h"
#include "ui/SpinEdit.h"

namespace qlr {

class SetupOptionsModel;

// What the statistics box does beyond the options model.
class StatisticsCommands {
public:
  virtual ~StatisticsCommands() = default;
  // The statistics folder followed by the export's file name as the ticked parts make it now.
  virtual std::string StatisticsFilePath() = 0;
  virtual void ChooseStatisticsFolder() = 0;
  // Saves the statistics with their export and opens the export.
  virtual void ShowStatistics() = 0;
};

// The second page: delays, button hints and the usage statistics.
class OptionsPage final : public SetupPage {
public:
  OptionsPage(SetupPageSite& site, StatisticsCommands& commands);

  ui::GroupBox& DelayBox;
  ui::Label& StartDelayLabel;
  ui::SpinEdit& StartDelaySpin;
  ui::Label& TypeDelayLabel;
  ui::SpinEdit& TypeDelaySpin;
  ui::GroupBox& HintBox;
  ui::CheckBox& ShowHint;
  ui::CheckBox& ShowHintKey;
  ui::CheckBox& ShowHintPhrase;
  ui::CheckBox& ShowHintText;
  ui::CheckBox& ShowHintWatch;
  ui::GroupBox& StatBox;
  ui::CheckBox& SaveStats;
  ui::Label& StatListLabel;
  ui::CheckListBox& StatList;
  ui::Label& StatIncNameLabel;
  ui::CheckListBox& StatIncName;
  ui::CheckBox& ResetDaily;
  ui::CheckBox& SaveSeparately;
  ui::LabeledEdit& StatDirectory;
  ui::Button& FindStatDirButton;
  ui::Button& ShowStatsButton;

  void ShowModel(bool openedHere) override;
  void Arrange(int width, int height) override;
  std::vector<ui::ListBox*> WheelLists() override { return {&StatList}; }

  // Up and Down move the selected row of a statistics list with its tick.
  void StatListKeyDown(ui::CheckListBox& list, ui::KeyEvent& key);

private:
  void Refresh();
  void RefreshStatLists();

  ui::Form& form_;
  SetupOptionsModel& model_;
  StatisticsCommands& commands_;
};

}  // namespace qlr
