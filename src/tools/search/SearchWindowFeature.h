#pragma once
#include <functional>
#include <memory>

#include "tools/search/FoundButtonActions.h"
#include "tools/search/SearchForm.h"

namespace qlr {

// The search window as the button window's roads open it, acting on the button window.
class SearchWindowFeature final {
public:
  SearchWindowFeature(ui::Application& app, SharedDialogs& dialogs, Clock& clock, Options& options)
      : app_(app), dialogs_(dialogs), clock_(clock), options_(options) {}
  ~SearchWindowFeature();

  // What found buttons act on, once the button window exists; until then the window does not open.
  void Attach(FoundButtonActions& buttons) { buttons_ = &buttons; }

  void ShowSearchWindow();
  bool SearchWindowVisible() const { return form_ && form_->Visible(); }
  // nullptr until it was first shown.
  TSearchForm* Form() { return form_.get(); }

private:
  ui::Application& app_;
  SharedDialogs& dialogs_;
  Clock& clock_;
  Options& options_;
  FoundButtonActions* buttons_ = nullptr;
  std::unique_ptr<TSearchForm> form_;
};

}  // namespace qlr
