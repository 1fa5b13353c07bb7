#pragma once
#include <string>
#include <string_view>

#include "platform/SharedDialogs.h"

namespace qlr {

class Engine;

// The boxes a run shows. Each brings the button window to the foreground first (the user is
// working in another program) and afterwards brings the target window back and waits the start
// delay, so typing goes on where it was.

// The engine's question box: the answer, or "" on Cancel.
std::string AskForInput(Engine& engine, std::string_view caption, std::string_view prompt,
                        std::string_view defaultAnswer);
ModalResult ShowRunMessage(Engine& engine, std::string_view text, MsgDlgType type, MsgDlgButtons buttons);

// What follows every box of a run: an Escape that closed the box is no stop request; the target
// window comes back and the start delay is waited.
void ReturnFromRunBox(Engine& engine);

}  // namespace qlr
