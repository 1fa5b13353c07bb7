#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "app/features/FeatureServices.h"
#include "app/lifecycle/ProgramContext.h"
#include "store/AdminFile.h"
#include "store/exchange/GroupFileExchange.h"
#include "store/exchange/GroupListPoll.h"

namespace qlr {

class DataStore;
namespace ui {
class Form;
}

// The button window as group files see it: its group list and menus follow an import, and a
// deleted group leaves them.
class GroupFilesWindow {
public:
  virtual ~GroupFilesWindow() = default;
  virtual void DeleteGroup(const std::string& name) = 0;
  virtual void BuildGroupListAndMenus() = 0;
  // The shown group's buttons after it was imported over.
  virtual void GroupListChange() = 0;
  // A group's place in the group selector from 0 (-1: none), the group it selects, and showing one.
  virtual int GroupListIndexOf(std::string_view name) const = 0;
  virtual std::string SelectedGroupName() const = 0;
  virtual void SelectGroupListEntry(int index) = 0;
  // The owner of the file dialogs.
  virtual ui::Form& DialogOwner() = 0;
};


// Group files, CSV files and the group list in the program: the import and export commands with
// their dialogs, the import of a second start's command line, and the monitor mode's poll.
class GroupFilesFeature final : public GroupFiles {
public:
  // admin: the administrator file as read at start-up; the poll keeps the list's stamp in it, and
  // the next full save writes it back.
  GroupFilesFeature(ProgramContext& context, AdminConfig& admin, DataStore& store);

  // The button window whose lists and menus follow an import; set once it exists.
  void Attach(GroupFilesWindow& window) { window_ = &window; }

  int LoadGroupFromFile(std::string_view path) override;
  void LoadGroupMenuClick() override;
  void SaveGroupToFile(int group) override;
  void MinuteTick() override;
  // The poll of the group list; force reads the list even when its stamp did not change.
  void ProcessGroupListFile(bool force);

private:
  class Dialogs;
  class Keys;
  class PollHost;

  ExchangeContext MakeContext(ExchangeDialogs& dialogs, ImportHotKeys& keys);
  // The lists and menus after an import; the group's place in the group selector, from 1.
  int ShowImport(const ExchangeImport& result);
  std::string ChooseExportFile(const std::string& groupName, int& filterIndex, bool& chosen);
  // A listed group file the timer's poll could not read goes into the error log, once for each
  // version (its listed stamp).
  void LogDamagedListedFile(const std::string& path, std::int32_t stamp);

  ProgramContext& ctx_;
  AdminConfig& admin_;
  DataStore& store_;
  GroupFilesWindow* window_ = nullptr;
  ListPollCounter pollCounter_;
  std::set<std::pair<std::string, std::int32_t>> loggedDamage_;
};

}  // namespace qlr
