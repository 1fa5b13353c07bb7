// The shortcut phrases on the button window: the offer over the window the user types in, and the
// press that takes it.
#include "app/buttonwindow/MainForm.h"
#include "app/buttonwindow/MainFormPhraseHost.h"

namespace qlr {

bool MainFormPhraseHost::TypingRuns() { return form_.Press().IsRunning(); }
bool MainFormPhraseHost::HintShowing() { return form_.phraseHint_.Visible(); }
std::string MainFormPhraseHost::HintKeyword() { return form_.phraseHintKeyword_; }
void MainFormPhraseHost::HideHint() { form_.HidePhraseHint(); }

void MainFormPhraseHost::OfferPhrase(int group, int button) {
  const GroupRec& offered = form_.Table().Groups[static_cast<std::size_t>(group)];
  const std::string text = offered.Name + " - " + offered.Buttons[static_cast<std::size_t>(button)].Name;
  form_.phraseHintKeyword_.clear();
  form_.ShowHintOverWindow(form_.Context().platform.desktop.GetForegroundWindow(), text);
}

void MainFormPhraseHost::PressButton(int group, int button, std::string_view prefix) {
  form_.PressButton(group, button, prefix);
}

}  // namespace qlr
