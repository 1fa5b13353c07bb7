/*
 * Lets the settings window work on the main form through an interface, with the calls forwarded to
 * the form and one groups-page adapter owned here.
 */
#pragma once
#include "app/buttonwindow/MainFormGroupsPageHost.h"
#include "app/features/SettingsButtonWindow.h"

namespace qlr {

class TMainForm;

// The button window as the settings window sees it.
class MainFormSettingsWindow final : public SettingsButtonWindow {
public:
  explicit MainFormSettingsWindow(TMainForm& form) : form_(form), groupsPage_(form) {}

  void StopFadeTimer() override;
  void ResetFadeTimer() override;
  void ApplyFadeTimer(const FadeTimerAfterClose& timer) override;
  void ApplyAdvancedTracking(bool on) override;
  int Alpha() override;
  void SaveChangedGroups() override;
  GroupsPageHost& GroupsPage() override { return groupsPage_; }

private:
  TMainForm& form_;
  // Held by value, so the reference from GroupsPage is good only while this object lives.
  MainFormGroupsPageHost groupsPage_;
};

}  // namespace qlr
