/*
 * Shows a run's input and message boxes between two window switches: the button window comes
 * forward, the box runs, and a scope guard then calls ReturnFromRunBox on each way out, Cancel
 * included.
 */
#include "engine/RunDialogs.h"

#include "base/ScopeExit.h"
#include "base/TextFunctions.h"
#include "engine/Engine.h"
#include "engine/RunWaits.h"
#include "engine/TypingHost.h"

namespace qlr {

std::string AskForInput(Engine& engine, std::string_view caption, std::string_view prompt,
                        std::string_view defaultAnswer) {
  engine.host().window.BringButtonWindowToFront();
  ScopeExit back([&engine] { ReturnFromRunBox(engine); });
  // A single "&" would be taken as an accelerator mark and vanish from the prompt.
  const std::string shownPrompt = ReplaceAll(prompt, "&", "&&");
  // The box edits this copy of the default; on Cancel it is dropped, so callers cannot tell Cancel
  // from an empty answer.
  std::string answer(defaultAnswer);
  if (!engine.dialogs().InputQueryPos(caption, shownPrompt, answer)) return {};
  return answer;
}

ModalResult ShowRunMessage(Engine& engine, std::string_view text, MsgDlgType type, MsgDlgButtons buttons) {
  engine.host().window.BringButtonWindowToFront();
  ScopeExit back([&engine] { ReturnFromRunBox(engine); });
  return engine.dialogs().MyMessageDlg(text, type, buttons);
}

void ReturnFromRunBox(Engine& engine) {
  // Presses are forgotten before the start delay, so an Escape pressed during that delay can still
  // stop the run.
  ForgetStopKeyPresses(engine);
  engine.host().target.BringTargetWindowBack(engine);
}

}  // namespace qlr
