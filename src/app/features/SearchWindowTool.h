#pragma once
#include "app/features/FeatureServices.h"
#include "tools/search/SearchWindowFeature.h"

namespace qlr {

// The search window as the button window's roads to it ask for it.
class SearchWindowTool final : public ToolWindows {
public:
  explicit SearchWindowTool(SearchWindowFeature& search) : search_(search) {}
  void ShowSearchWindow() override { search_.ShowSearchWindow(); }
  bool SearchWindowVisible() const override { return search_.SearchWindowVisible(); }

private:
  SearchWindowFeature& search_;
};

}  // namespace qlr
