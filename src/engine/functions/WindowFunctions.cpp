/*
 * Checks, finds, arranges and waits for windows named in an item's argument. Apart from App, the
 * functions split off the argument's alternative first, expand variables in the window reference
 * and then compare or look up the window. If that fails, the alternative is typed or the run stops
 * with a message naming the running button and group. Functions that change a window finish by
 * sleeping for the start delay, before the next item gets its turn.
 */
#include "engine/functions/WindowFunctions.h"

#include <optional>
#include <string>

#include "base/IntConversion.h"
#include "engine/Engine.h"
#include "engine/RunDialogs.h"
#include "engine/RunWaits.h"
#include "engine/TypingHost.h"
#include "engine/VariableExpansion.h"
#include "engine/WindowSearch.h"

namespace qlr::WindowFunctions {
namespace {

// WinWait counts ten searches to a second, so its factor of 10 must change along with this
// interval.
constexpr std::uint32_t kSearchIntervalMs = 100;

// "Button: …\nGroup:  …\n", naming the button whose run this is.
std::string ButtonAndGroup(Engine& engine) {
  TypingHost& host = engine.host();
  return "Button: " + host.buttons.RunningButtonCaption() + "\nGroup:  " + host.buttons.RunningGroupName() + "\n";
}

void WaitStartDelay(Engine& engine) { engine.platform().clock.Sleep(engine.host().target.StartDelay()); }

void RestoreIfMinimised(Desktop& desktop, WindowHandle window) {
  if (desktop.IsIconic(window)) desktop.OpenIcon(window);
}

// The argument's window reference with its alternative split off, the reference expanded.
struct Reference {
  std::string text;
  // A view and not a copy: it is valid only as long as the text it points into.
  std::optional<std::string_view> alternative;
};

Reference ReadReference(Engine& engine, std::string_view argument) {
  const WithAlternative split = SplitAlternative(argument);
  // Splitting comes before expansion, so nothing inside a variable's value can be taken for the
  // start of an alternative. The alternative itself is passed on unexpanded.
  return {ReplaceVars(engine, split.rest), split.alternative};
}

// The reason completes the sentence "because the requested window ...", so it has to begin with a
// verb and carry no full stop.
void NotFound(Engine& engine, const Reference& reference, std::string_view why) {
  TypeAlternativeOrStop(engine, reference.alternative,
                        "Typing has been stopped because the requested window " + std::string(why) + ".\n\n" +
                            ButtonAndGroup(engine) + "Window: " + reference.text);
}

// "a,b,reference": the two numbers are taken as written, the reference after the second comma
// (which may itself hold commas) is expanded.
struct NumbersAndReference {
  std::int32_t a = 0, b = 0;
  Reference reference;
};

// "100,50,Notes, draft" gives 100, 50 and the reference "Notes, draft". With commas at 3 and 6 the
// second number is 6 - 3 - 1 = 2 characters long. A missing comma or a part that is not a number
// gives no result.
std::optional<NumbersAndReference> ReadNumbersAndReference(Engine& engine, std::string_view argument) {
  const WithAlternative split = SplitAlternative(argument);
  const std::size_t first = split.rest.find(',');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = split.rest.find(',', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto a = TryStrToInt(split.rest.substr(0, first));
  const auto b = TryStrToInt(split.rest.substr(first + 1, second - first - 1));
  if (!a || !b) return std::nullopt;
  return NumbersAndReference{*a, *b, {ReplaceVars(engine, split.rest.substr(second + 1)), split.alternative}};
}

void SetWindowSizePos(Engine& engine, std::string_view argument, std::uint32_t flag) {
  const auto parsed = ReadNumbersAndReference(engine, argument);
  // A malformed argument makes the item do nothing: no message appears and the alternative is not
  // typed.
  if (!parsed) return;
  Desktop& desktop = engine.platform().desktop;
  const WindowHandle window = FindReferencedWindow(desktop, parsed->reference.text);
  if (window == 0) return NotFound(engine, parsed->reference, "can not be found");
  RestoreIfMinimised(desktop, window);
  desktop.SetForegroundWindow(window);
  // The same two numbers are passed as position and as size, and the flag decides which pair is
  // ignored: with NoSize they are left and top, with NoMove width and height.
  desktop.SetWindowPos(window, parsed->a, parsed->b, parsed->a, parsed->b, flag);
  WaitStartDelay(engine);
}

}  // namespace

void Window(Engine& engine, ItemContext& item) {
  const Reference reference = ReadReference(engine, item.argument);
  const std::string title = ReadWindowTitle(engine.platform().desktop, engine.TargetWindow);
  // For a partial title the last character is cut off and the rest may stand anywhere in the
  // title; otherwise the whole title must be equal. Only the target window is examined, and no
  // window is searched for or activated.
  const bool matches = IsPartialTitle(reference.text)
                           ? TitleContains(title, std::string_view(reference.text).substr(0, reference.text.size() - 1))
                           : title == reference.text;
  if (matches) return;
  TypeAlternativeOrStop(engine, reference.alternative,
                        "Typing has been stopped because the requested window is not active.\n\n" +
                            ButtonAndGroup(engine) + "Window: " + reference.text + "\nActive: " + title);
}

void Activate(Engine& engine, ItemContext& item) {
  const Reference reference = ReadReference(engine, item.argument);
  Desktop& desktop = engine.platform().desktop;
  const WindowHandle window = FindReferencedWindow(desktop, reference.text);
  if (window == 0) return NotFound(engine, reference, "can not be activated");
  RestoreIfMinimised(desktop, window);
  desktop.SetForegroundWindow(window);
  WaitStartDelay(engine);
}

void WinPos(Engine& engine, ItemContext& item) { SetWindowSizePos(engine, item.argument, swp::NoSize); }
void WinSize(Engine& engine, ItemContext& item) { SetWindowSizePos(engine, item.argument, swp::NoMove); }

void WinMax(Engine& engine, ItemContext& item) {
  const Reference reference = ReadReference(engine, item.argument);
  Desktop& desktop = engine.platform().desktop;
  const WindowHandle window = FindReferencedWindow(desktop, reference.text);
  if (window == 0) return NotFound(engine, reference, "can not be found");
  // Restored and brought to the front before it is maximised, whereas WinMin minimises the window
  // directly without either step.
  RestoreIfMinimised(desktop, window);
  desktop.SetForegroundWindow(window);
  desktop.ShowWindow(window, showcmd::Maximized);
  WaitStartDelay(engine);
}

void WinMin(Engine& engine, ItemContext& item) {
  const Reference reference = ReadReference(engine, item.argument);
  Desktop& desktop = engine.platform().desktop;
  const WindowHandle window = FindReferencedWindow(desktop, reference.text);
  if (window == 0) return NotFound(engine, reference, "can not be found");
  desktop.ShowWindow(window, showcmd::Minimize);
  WaitStartDelay(engine);
}

void WinWait(Engine& engine, ItemContext& item) {
  const WithAlternative split = SplitAlternative(item.argument);
  // The last comma separates the seconds, so the reference may hold commas itself: "Notes,
  // draft,5" waits for "Notes, draft". Without a comma or a valid number the item ends without
  // waiting.
  const std::size_t comma = split.rest.rfind(',');
  if (comma == std::string_view::npos) return;
  const auto seconds = TryStrToInt(split.rest.substr(comma + 1));
  if (!seconds) return;
  const Reference reference{ReplaceVars(engine, split.rest.substr(0, comma)), split.alternative};

  Desktop& desktop = engine.platform().desktop;
  // Widened to 64 bits before multiplying, since large 32-bit values times 10 would overflow.
  const std::int64_t searches = static_cast<std::int64_t>(*seconds) * 10;
  // The first search comes before any pause, so a window already open is taken at once. 5 seconds
  // allow 50 searches with 49 pauses between them; zero or a negative number leaves just this one.
  WindowHandle window = FindReferencedWindow(desktop, reference.text);
  for (std::int64_t made = 1; window == 0 && made < searches; ++made) {
    // A click or the stop keys end the wait, and with it the run.
    if (!WaitRound(engine, kSearchIntervalMs)) return;
    window = FindReferencedWindow(desktop, reference.text);
  }
  if (window != 0) {
    desktop.SetForegroundWindow(window);
    WaitStartDelay(engine);
    return;
  }
  TypingHost& host = engine.host();
  // Reached only when the searches are used up; a wait broken off by the user has already returned
  // without this message.
  TypeAlternativeOrStop(engine, reference.alternative,
                        "Typing has been stopped because the requested window did not become active.\n\nGroup:  " +
                            host.buttons.RunningGroupName() + "\nButton: " + host.buttons.RunningButtonCaption() +
                            "\nWindow: " + reference.text + "\nTimeout: " + std::to_string(*seconds));
}

// The whole argument is the program name, with no alternative split off, and it must match
// exactly, including upper and lower case.
void App(Engine& engine, ItemContext& item) {
  const std::string wanted = ReplaceVars(engine, item.argument);
  const std::string name = engine.platform().desktop.GetWindowProgramName(engine.TargetWindow);
  if (name == wanted) return;
  // Halted before the message is shown, so the run is already stopped while the message is open.
  engine.HaltTyping();
  ShowRunMessage(engine,
                 "Typing has been stopped because the requested application is not active.\n\n" +
                     ButtonAndGroup(engine) + "Application: " + wanted + "\nActive: " + name,
                 MsgDlgType::mtInformation, mbOK);
}

}  // namespace qlr::WindowFunctions
