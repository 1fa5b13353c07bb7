#pragma once
#include "triggers/PhraseEngine.h"

namespace qlr {

class TMainForm;

// The phrase engine's view of the button window: its typing runs, the phrase hint and the press.
class MainFormPhraseHost final : public PhraseHost {
public:
  explicit MainFormPhraseHost(TMainForm& form) : form_(form) {}

  bool TypingRuns() override;
  bool HintShowing() override;
  std::string HintKeyword() override;
  void HideHint() override;
  void OfferPhrase(int group, int button) override;
  void PressButton(int group, int button, std::string_view prefix) override;

private:
  TMainForm& form_;
};

}  // namespace qlr
