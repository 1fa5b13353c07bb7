#pragma once
#include <functional>
#include <memory>

#include "app/features/FeatureServices.h"
#include "store/DataStore.h"
#include "tools/search/FoundButtonActions.h"
#include "tools/search/SearchForm.h"

namespace qlr {

class TMainForm;

// The search window as the button window's roads open it, acting on the button window.
class SearchWindowFeature final : public ToolWindows, private FoundButtonActions {
public:
  SearchWindowFeature(ui::Application& app, SharedDialogs& dialogs, Clock& clock, Options& options, DataStore& store)
      : app_(app), dialogs_(dialogs), clock_(clock), options_(options), store_(store) {}
  ~SearchWindowFeature() override;

  // Once the button window exists; until then the window does not open.
  void Attach(TMainForm& mainForm) { mainForm_ = &mainForm; }

  void ShowSearchWindow() override;
  // nullptr until it was first shown.
  TSearchForm* Form() { return form_.get(); }

private:
  const GroupTable& Groups() override;
  bool ShownGroupUnlocked() override;
  void ShowGroup(int group) override;
  void EditButton(int group, int button) override;
  void PaintButton(int group, int button, bool inverted) override;
  void PressButton(int group, int button) override;
  void SaveSearchSettings() override { store_.SaveSearchSettings(); }

  ui::Application& app_;
  SharedDialogs& dialogs_;
  Clock& clock_;
  Options& options_;
  DataStore& store_;
  TMainForm* mainForm_ = nullptr;
  std::unique_ptr<TSearchForm> form_;
};

}  // namespace qlr
