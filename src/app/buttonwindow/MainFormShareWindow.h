#pragma once
#include "app/features/SharingFeature.h"

namespace qlr {

class TMainForm;

// The button window as the share watch sees it.
class MainFormShareWindow final : public ShareWindow {
public:
  explicit MainFormShareWindow(TMainForm& form) : form_(form) {}

  bool TypingRuns() const override;
  bool EditWindowVisible() const override;
  std::string MakeCaption(std::string_view text) override;
  void BuildGroupListAndMenus() override;
  void Display() override;

private:
  TMainForm& form_;
};

}  // namespace qlr
