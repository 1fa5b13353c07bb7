/*
 * Holds up a run for a time, a key or an answer, and produces the date and time texts that items
 * type or argument expansion inserts. The waits sleep briefly, process messages and look at the
 * keyboard in turn, so the program keeps responding and the user can break off. Waits that change
 * the window caption put it back when they end, also after a break. The formats are shared state
 * in engine.Format: the first DateText call replaces them, and items that format a time or date
 * afterwards work with the new ones.
 */
#include "engine/functions/TimingFunctions.h"

#include <optional>

#include "base/FormatDateTime.h"
#include "base/IntConversion.h"
#include "base/TextFunctions.h"
#include "engine/DateTimeItems.h"
#include "engine/Engine.h"
#include "engine/KeyOutput.h"
#include "engine/RunDialogs.h"
#include "engine/RunWaits.h"
#include "engine/TypingHost.h"
#include "engine/VariableExpansion.h"
#include "platform/VirtualKeys.h"

namespace qlr::TimingFunctions {
namespace {

constexpr std::uint32_t CtrlPollMs = 10;
constexpr std::int32_t SliceMs = 10;
constexpr std::int32_t MaxDelayMs = 10000;
constexpr std::int32_t MaxSpeedMs = 1000;
constexpr std::uint32_t PauseTimerMs = 1000;

// The user presses Ctrl in the program being typed into, whose keys this program's own key state
// never sees: the keyboard's present state is read.
bool CtrlDown(Keyboard& keyboard) { return keyboard.GetAsyncKeyState(vk::Control) < 0; }

// Escape down, or tapped since the last read. The read takes the tap from the run's own stop
// check, so it is handed on to it.
bool EscPressed(Engine& engine) {
  if (engine.platform().keyboard.GetAsyncKeyState(vk::Escape) == 0) return false;
  engine.EscapeEndedCtrlWait = true;
  return true;
}

// Sent as command text, so an item in the produced text would run, unlike with SendSpecial.
void TypeProduced(Engine& engine, const std::string& text) { engine.SendString(text, false); }

// Typed as it stands: no item in it runs.
void SendSpecial(Engine& engine, std::string_view text) {
  for (char c : text) engine.keys().SendKey(c);
}

// The first {DATE ...} of the program's life switches to the system default locale's formats for
// good; the short date format stays the program's own.
void FollowSystemFormats(Engine& engine) {
  if (engine.FormatFollowsSystem) return;
  engine.Format = ProgramFormatSettings(engine.platform().locale.GetSystemFormatSettings());
  engine.FormatFollowsSystem = true;
}

// Puts the group and button that are being typed under the message, so the user can tell which
// text is asking.
std::string ConfirmText(Engine& engine, std::string_view message) {
  std::string text(message);
  text += "\n\n(" + engine.host().buttons.CurrentGroupName() + " : " + engine.host().buttons.CurrentButtonCaption() + ")";
  text += "\n\nClick OK to continue, Cancel to stop";
  return text;
}

void AskToContinue(Engine& engine, const std::string& text) {
  // Any answer other than OK halts the run.
  if (ShowRunMessage(engine, text, MsgDlgType::mtConfirmation, mbOK | mbCancel) != mrOk) engine.HaltTyping();
}

// The seconds left are kept in the engine and read again each round. Zero or a negative number
// skips the loop, so the caption is set and restored at once.
void TimedPause(Engine& engine, std::int32_t seconds) {
  Platform& platform = engine.platform();
  TypingHost& host = engine.host();
  engine.PauseSecondsLeft = seconds;
  host.window.SetWindowCaption("[Pause " + std::to_string(seconds) + "]");
  // The pause timer ticks once a second while the loop processes messages.
  std::uint32_t lastTick = platform.clock.GetTickCount();
  while (engine.PauseSecondsLeft > 0 && engine.IsRunning()) {
    platform.pump.ProcessMessages();
    if (StopKeyPressed(engine)) engine.HaltTyping();
    platform.clock.Sleep(1);
    // The unsigned difference stays right when the tick counter wraps round. Moving lastTick by
    // whole seconds instead of to the present keeps the remainder: if processing messages took
    // 3200 ms, three seconds are counted and 200 ms carry over to the next.
    while (platform.clock.GetTickCount() - lastTick >= PauseTimerMs) {
      lastTick += PauseTimerMs;
      --engine.PauseSecondsLeft;
      host.window.SetWindowCaption("[Pause " + std::to_string(engine.PauseSecondsLeft) + "]");
    }
  }
  host.window.RestoreWindowCaption();
}

}  // namespace

void SleepWithBreak(Engine& engine, std::int32_t ms) {
  Platform& platform = engine.platform();
  if (ms < 0) ms = 0;
  for (std::int32_t slice = 0; slice <= ms / SliceMs; ++slice) {
    platform.clock.Sleep(SliceMs);
    platform.pump.ProcessMessages();
    // Tested after the messages, so a halt made while they were processed and one made by a key
    // both end the wait here, without the remaining slices.
    if (StopKeyPressed(engine)) engine.HaltTyping();
    if (!engine.IsRunning()) return;
  }
  // The part below one slice, such as 5 of 25 ms, is too short to need its own stop check.
  platform.clock.Sleep(static_cast<std::uint32_t>(ms % SliceMs));
}

// Day and month names come from the format settings and are sent character by character, so a
// brace in one would be typed and not start an item.
void Day(Engine& engine, ItemContext&) { SendSpecial(engine, DayText(engine)); }
void Month(Engine& engine, ItemContext&) { SendSpecial(engine, MonthText(engine)); }

void TimeNow(Engine& engine, ItemContext&) {
  SendSpecial(engine, FormatDateTime(engine.Format.LongTimeFormat, engine.platform().clock.Now(), engine.Format));
}

void DateToday(Engine& engine, ItemContext&) {
  SendSpecial(engine, FormatDateTime(engine.Format.ShortDateFormat, engine.platform().clock.Now(), engine.Format));
}

void WeekNum(Engine& engine, ItemContext&) { TypeProduced(engine, WeekNumText(engine)); }
void DayNum(Engine& engine, ItemContext&) { TypeProduced(engine, DayNumText(engine)); }

void Pause(Engine& engine, ItemContext& item) {
  TypingHost& host = engine.host();
  // The argument is tested before expansion: only an item written without one gets this standard
  // question.
  if (item.argument.empty()) {
    AskToContinue(engine, "The Pause function has stopped typing for the\n" + host.buttons.CurrentButtonCaption() +
                              " button in " + host.buttons.CurrentGroupName() + " group.\n\nClick OK to continue, Cancel to stop");
    return;
  }
  // Expanded before the number test, so a variable can supply the seconds. "5" counts down five
  // seconds, while "Check the form" is shown as a question.
  const std::string expanded = ReplaceVars(engine, item.argument);
  if (auto seconds = TryStrToInt(expanded)) {
    TimedPause(engine, *seconds);
    return;
  }
  AskToContinue(engine, ConfirmText(engine, ReplaceAllIgnoringAsciiCase(expanded, "{Enter}", "\n")));
  // The countdown caption of an empty timed pause flashes by, as it always has.
  host.window.SetWindowCaption("[Pause 0]");
  host.window.RestoreWindowCaption();
}

void Delay(Engine& engine, ItemContext& item) {
  std::int32_t ms = StrToIntDef(ReplaceVars(engine, item.argument), 1);
  // Too long a delay is not cut to the limit but becomes 1 ms: 10000 stays, 10001 gives 1.
  // Unreadable text also gives 1, and a negative number passes through to SleepWithBreak, which
  // treats it as 0.
  if (ms > MaxDelayMs) ms = 1;
  engine.host().window.SetWindowCaption("[Delay " + std::to_string(ms) + "]");
  SleepWithBreak(engine, ms);
  engine.host().window.RestoreWindowCaption();
}

void Speed(Engine& engine, ItemContext& item) {
  // The argument is read as written, without expanding variables. Unreadable text and values above
  // 1000 both give 0, while a negative number is stored unchanged.
  std::int32_t ms = StrToIntDef(item.argument, 0);
  engine.SpeedOverride = ms > MaxSpeedMs ? 0 : ms;
}

void Date(Engine& engine, ItemContext& item) { TypeProduced(engine, DateText(engine, item.argument)); }

void Time(Engine& engine, ItemContext& item) { TypeProduced(engine, TimeText(engine, item.argument)); }

void DateTime(Engine& engine, ItemContext& item) { TypeProduced(engine, DateTimeText(engine, item.argument)); }

std::string DateText(Engine& engine, std::string_view argument) {
  // Has to come before the formatting below, which reads engine.Format.
  FollowSystemFormats(engine);
  const std::string expanded = ReplaceVars(engine, argument);
  std::optional<std::string> badBaseDate;
  auto text = FormatDateItem(expanded, engine.platform().clock.Now(), engine.Format, badBaseDate);
  // The message does not halt the run here; an item that gives no text yields an empty string.
  if (badBaseDate) ShowRunMessage(engine, "\"" + *badBaseDate + "\" is not a valid date.", MsgDlgType::mtError, mbOK);
  return text.value_or(std::string());
}

std::string TimeText(Engine& engine, std::string_view argument) {
  // The argument goes in unexpanded together with the variables. The system formats are not
  // fetched here, so the result depends on whether a date item has already switched them. The flag
  // is false for a time alone and true in DateTimeText.
  return FormatTimeItem(argument, engine.platform().clock.Now(), engine.Format, false, engine.Vars)
      .value_or(std::string());
}

std::string DateTimeText(Engine& engine, std::string_view argument) {
  return FormatTimeItem(argument, engine.platform().clock.Now(), engine.Format, true, engine.Vars)
      .value_or(std::string());
}

std::string DayText(Engine& engine) {
  // DayOfWeek counts from 1 and the name table from 0, so day 1 is entry 0.
  return engine.Format.LongDayNames[DayOfWeek(engine.platform().clock.Now()) - 1];
}

std::string MonthText(Engine& engine) { return FormatDateTime("mmmm", engine.platform().clock.Now(), engine.Format); }

// The qlr:: prefix is needed here and in DayNumText: a plain name would find this namespace's own
// function, which takes an engine and not a date.
std::string WeekNumText(Engine& engine) { return qlr::WeekNumText(engine.platform().clock.Now()); }

std::string DayNumText(Engine& engine) { return qlr::DayNumText(engine.platform().clock.Now()); }

void WaitForCtrl(Engine& engine, ItemContext&) { WaitForCtrlKey(engine); }

void WaitForCtrlKey(Engine& engine) {
  Platform& platform = engine.platform();
  Keyboard& keyboard = platform.keyboard;
  engine.host().window.SetWindowCaption("[Press Ctrl]");
  // Ctrl is tested first, so Esc is read only while Ctrl is up. If Esc ends this loop, the next
  // one normally ends at once because Ctrl is not down.
  while (!CtrlDown(keyboard) && !EscPressed(engine)) {
    platform.clock.Sleep(CtrlPollMs);
    platform.pump.ProcessMessages();
  }
  // Waits for the release as well, so that the keys typed next do not go out with Ctrl still held.
  while (CtrlDown(keyboard) && !EscPressed(engine)) {
    platform.clock.Sleep(CtrlPollMs);
    platform.pump.ProcessMessages();
  }
  engine.host().window.RestoreWindowCaption();
}

}  // namespace qlr::TimingFunctions
