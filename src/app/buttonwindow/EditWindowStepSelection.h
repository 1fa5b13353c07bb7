#pragma once
#include <functional>

#include "engine/TypingHost.h"

namespace qlr {

class TQlrForm;

// Step mode selects the step about to run in the edit window's text memo.
class EditWindowStepSelection final : public StepSelection {
public:
  // The edit window, nullptr until the program attached it.
  explicit EditWindowStepSelection(std::function<TQlrForm*()> editWindow) : editWindow_(std::move(editWindow)) {}

  void SelectStep(std::size_t start, std::size_t length) override;

private:
  std::function<TQlrForm*()> editWindow_;
};

}  // namespace qlr
