#include "engine/functions/ButtonFunctions.h"

#include <string>

#include "base/AsciiCase.h"
#include "base/ScopeExit.h"
#include "base/TextFunctions.h"
#include "engine/Engine.h"
#include "engine/RunDialogs.h"
#include "engine/TypingHost.h"
#include "engine/VariableExpansion.h"
#include "platform/SharedDialogs.h"

namespace qlr::ButtonFunctions {
namespace {

constexpr std::size_t kButtonNameLimit = 255;
// A sub-button that calls itself, directly or through others, stops here instead of running until
// the stack is exhausted.
constexpr int kMaxSubButtonDepth = 50;

// The password of a group that holds a sub-button, asked each time. The target window comes back
// however the box is closed, so the rest of the run never types into the button window.
bool SubButtonPasswordGiven(Engine& engine, const ButtonModel::SubButton& sub) {
  TypingHost& host = engine.host();
  host.window.BringButtonWindowToFront();
  ScopeExit back([&engine] { ReturnFromRunBox(engine); });
  host.window.SetMainTimer(false);
  ScopeExit timerBack([&host] { host.window.SetMainTimer(true); });
  std::string answer;
  if (!engine.dialogs().InputQuery("Group Password", "Please type the password for this group:", answer)) return false;
  if (answer != sub.password) {
    engine.dialogs().MyMessageDlg("Invalid Password.", MsgDlgType::mtError, mbOK);
    return false;
  }
  if (sub.inShownGroup) host.window.UnlockShownGroup();
  return true;
}

void RunSubButton(Engine& engine, std::string_view argument) {
  const std::string expanded = ReplaceVars(engine, argument);
  const std::size_t comma = expanded.find(',');
  const std::string_view group = std::string_view(expanded).substr(0, comma);
  const std::string_view button = Head(std::string_view(expanded).substr(comma + 1), kButtonNameLimit);
  TypingHost& host = engine.host();
  const auto sub = host.buttons.FindSubButton(group, button);
  if (!sub) return;
  const bool locked = sub->inShownGroup && !host.window.ShownGroupUnlocked();
  if ((locked || !sub->password.empty()) && !SubButtonPasswordGiven(engine, *sub)) return;

  if (engine.SubButtonDepth >= kMaxSubButtonDepth) {
    engine.HaltTyping();
    ShowRunMessage(engine,
                   "Typing has been stopped because sub-buttons called each other more than " +
                       std::to_string(kMaxSubButtonDepth) + " levels deep.\n\nButton: " + std::string(button) +
                       "\nGroup:  " + std::string(group),
                   MsgDlgType::mtError, mbOK);
    return;
  }
  ++engine.SubButtonDepth;
  ScopeExit leave([&engine] { --engine.SubButtonDepth; });
  // Inside the current run: it shares the stop state, the key counters and a pending label.
  engine.SendString(sub->text, false);
}

}  // namespace

void RollUp(Engine& engine, ItemContext&) { engine.host().window.RollUpButtonWindow(); }

// {GROUP name}: the name as written, in any case.
void Group(Engine& engine, ItemContext& item) { engine.host().window.ShowGroup(item.argument); }

// {SUB name} shows a group and remembers the one shown before; {SUB RETURN} goes back to it;
// {SUB group,button} types another button's text as part of this run.
void Sub(Engine& engine, ItemContext& item) {
  const std::string_view argument = item.argument;
  if (argument.find(',') != std::string_view::npos) return RunSubButton(engine, argument);
  TypingHost& host = engine.host();
  if (AsciiUpperCase(argument) == "RETURN") {
    if (const auto previous = engine.SubReturns.Pop()) host.window.ShowGroup(*previous);
    return;
  }
  const std::string shown = host.window.ShownGroupName();
  if (!host.window.ShowGroup(argument)) return;
  engine.SubReturns.Push(shown);
}

// {MSG text}: the window's caption from now on; an empty text brings back the program's name.
void Msg(Engine& engine, ItemContext& item) {
  const std::string caption = ReplaceVars(engine, item.argument);
  engine.host().window.ChangeWindowCaption(caption.empty() ? std::string("Quillora") : caption);
}

}  // namespace qlr::ButtonFunctions
