/*
 * Turns mouse items into mouse_event calls on the engine's platform. Arguments are read as
 * comma-separated integers, and an item whose numbers cannot be read makes no move of its own.
 * Moves go through MoveTo, which scales pixels to absolute coordinates, while button events carry
 * no position and act wherever the pointer is at that moment. That is why items that combine both
 * move first, pause, and only then press or release. The drag items differ: the user moves the
 * pointer, and the code watches for it to come to rest.
 */
#include "engine/functions/MouseFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "base/IntConversion.h"
#include "engine/DecimalTenths.h"
#include "engine/Engine.h"
#include "engine/TypingHost.h"
#include "engine/VariableExpansion.h"
#include "engine/functions/TimingFunctions.h"

namespace qlr::MouseFunctions {
namespace {

constexpr std::uint32_t kPositionSettleMs = 10;
// One round is a tenth of a second, so a time counted in tenths can be used directly as a number
// of rounds.
constexpr std::int32_t kRestPollMs = 100;
constexpr std::int32_t kWheelNotch = 120;
constexpr std::size_t kFieldLimit = 255;

// The two flags of one button are kept together so that a click or drag releases the same button
// it pressed.
struct ButtonEvents {
  std::uint32_t down;
  std::uint32_t up;
};
constexpr ButtonEvents kLeft{mouseevent::LeftDown, mouseevent::LeftUp};
constexpr ButtonEvents kRight{mouseevent::RightDown, mouseevent::RightUp};
constexpr ButtonEvents kMiddle{mouseevent::MiddleDown, mouseevent::MiddleUp};

// Without the Move flag the zero offsets leave the pointer alone, so the event happens at its
// current position.
void Send(Engine& engine, std::uint32_t flags) { engine.platform().mouse.mouse_event(flags, 0, 0, 0); }

void MoveTo(Engine& engine, Point point) {
  Mouse& mouse = engine.platform().mouse;
  // The screen size is read again for each move, so a change of resolution during a run is picked
  // up.
  const Size screen = mouse.PrimaryScreenSize();
  mouse.mouse_event(mouseevent::Move | mouseevent::Absolute, NormaliseMouseCoordinate(point.x, screen.width),
                    NormaliseMouseCoordinate(point.y, screen.height), 0);
}

// A double click is simply two clicks at the same spot, 1 ms apart, which the system joins by its
// double-click time. The pause also follows the last click.
void Click(Engine& engine, ButtonEvents button, int count) {
  for (int i = 0; i < count; ++i) {
    Send(engine, button.down);
    Send(engine, button.up);
    engine.platform().clock.Sleep(1);
  }
}

// "x,y": x before the first comma, y from at most ten characters after it.
std::optional<Point> ReadPoint(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = TryStrToInt(text.substr(0, comma));
  const auto y = TryStrToInt(text.substr(comma + 1, 10));
  if (!x || !y) return std::nullopt;
  return Point{*x, *y};
}

// Moves to the position of the expanded argument; a text that is no position is ignored.
void MoveToArgument(Engine& engine, std::string_view argument) {
  // The expanded text may be a temporary: it lives until the end of this full expression, and
  // ReadPoint returns numbers rather than views into it.
  if (const auto point = ReadPoint(ReplaceVars(engine, argument))) MoveTo(engine, *point);
}

// The position items: move there, let the target see the move, then act.
template <typename Action>
void AtPosition(Engine& engine, std::string_view argument, Action action) {
  // When the argument is no position the move is skipped, but the pause and the action still
  // follow, so the button acts where the pointer already is.
  MoveToArgument(engine, argument);
  engine.platform().clock.Sleep(kPositionSettleMs);
  action();
}

// The next field before a comma; the rest keeps at most 255 characters after it.
std::optional<std::string_view> NextField(std::string_view& rest) {
  // Without a comma the result is empty and rest stays unchanged, so the last field of a list is
  // read from rest itself.
  const std::size_t comma = rest.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::string_view field = rest.substr(0, comma);
  rest = rest.substr(comma + 1, kFieldLimit);
  return field;
}

// Waits until the pointer rests: `needed` rounds of 100 ms in a row in which it moved less than
// tolerance pixels on both axes, within `polls` rounds. The stop keys end the wait and the run.
bool WaitForNoMouseMove(Engine& engine, std::int32_t tolerance, std::int64_t polls, std::optional<std::int64_t> needed) {
  Desktop& desktop = engine.platform().desktop;
  Point previous = desktop.GetCursorPos();
  std::int64_t resting = 0;
  // Each round compares with the round before, not with the start, so a slow drift below the
  // tolerance counts as rest. With needed = 3, the rounds still, still, moved, still, still, still
  // succeed at the sixth, because the move sets the count back to 0. A tolerance of 1 allows no
  // movement, and with 0 or less no round counts as still. Without a needed value the wait can
  // only end as false.
  for (std::int64_t round = 0; round < polls; ++round) {
    TimingFunctions::SleepWithBreak(engine, kRestPollMs);
    if (!engine.IsRunning()) return false;
    const Point now = desktop.GetCursorPos();
    // Widened before subtracting, so that coordinates far apart cannot overflow an int.
    const bool still = std::abs(static_cast<long long>(now.x) - previous.x) < tolerance &&
                       std::abs(static_cast<long long>(now.y) - previous.y) < tolerance;
    resting = still ? resting + 1 : 0;
    if (still && needed && resting == *needed) return true;
    previous = now;
  }
  return false;
}

void MouseDrag(Engine& engine, ButtonEvents button, std::string_view argument) {
  // This comes before the argument is read, so the window is raised even if the fields turn out to
  // be unusable.
  engine.host().window.BringButtonWindowToFront();
  std::string_view rest = argument;
  // The fields are tolerance, rest time and time limit, taken without ReplaceVars here. A rest of
  // 20 tenths means 20 still rounds, or about 2 seconds; a limit of 100 tenths allows 100 rounds
  // for each of the two waits.
  const auto toleranceText = NextField(rest);
  const auto restText = NextField(rest);
  if (!toleranceText || !restText) return;
  const auto tolerance = TryStrToInt(*toleranceText);
  const auto restTime = ReadDecimalTenths(*restText, engine.Format.DecimalSeparator);
  const auto timeLimit = ReadDecimalTenths(rest.substr(0, 10), engine.Format.DecimalSeparator);
  if (!tolerance || !restTime || !timeLimit) return;
  const std::int64_t polls = timeLimit->WholeTenthsOrLess();
  // The first rest picks the starting point. If it does not come within the limit, or the run
  // ends, no button has been pressed yet and nothing needs releasing.
  if (!WaitForNoMouseMove(engine, *tolerance, polls, restTime->wholeTenths)) return;
  engine.platform().sound.MessageBeep(sound::Default);
  Send(engine, button.down);
  // The result is ignored on purpose: after a rest, a timeout or a stopped run alike, the button
  // must come up again. Counting starts afresh, so the user has the rest time to begin moving.
  WaitForNoMouseMove(engine, *tolerance, polls, restTime->wholeTenths);
  Send(engine, button.up);
}

}  // namespace

std::int32_t NormaliseMouseCoordinate(int pixel, int extent) {
  // Computed as the system's own examples do it: the scale first, then rounded to the nearest
  // integer with halves going to the even neighbour.
  const double scaled = std::nearbyint(65535.0 / std::max(extent, 1) * pixel);
  // Converting a double outside the range of int32 is undefined, so the value is clamped before
  // the cast. For pixel 960 of 1920 the scale is 34.1328125 and the product 32767.5, which rounds
  // to the even 32768.
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(scaled, kLow, kHigh));
}

void MouseMove(Engine& engine, ItemContext& item) { MoveToArgument(engine, item.argument); }

void MouseMoveRel(Engine& engine, ItemContext& item) {
  const auto offset = ReadPoint(ReplaceVars(engine, item.argument));
  if (!offset) return;
  const Point now = engine.platform().desktop.GetCursorPos();
  // Offsets may be anything a variable holds: the sum is taken wide and kept in range.
  const auto along = [](int from, int by) {
    const std::int64_t sum = std::int64_t{from} + by;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  };
  // The sum goes out as an absolute move, because Windows may alter relative moves by the pointer
  // speed and acceleration settings.
  MoveTo(engine, Point{along(now.x, offset->x), along(now.y, offset->y)});
}

void MouseLeft(Engine& engine, ItemContext&) { Click(engine, kLeft, 1); }
void MouseRight(Engine& engine, ItemContext&) { Click(engine, kRight, 1); }
void MouseDblLeft(Engine& engine, ItemContext&) { Click(engine, kLeft, 2); }
void MouseDblRight(Engine& engine, ItemContext&) { Click(engine, kRight, 2); }

void MouseWheel(Engine& engine, ItemContext& item) {
  const auto notches = TryStrToInt(item.argument);
  if (!notches) return;
  // The product is taken in 64 bits and then wrapped to 32, so a huge count cannot overflow a
  // signed int. 2 gives 240 and -1 gives -120; positive values turn the wheel forward, away from
  // the user.
  const auto delta = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(*notches) * kWheelNotch));
  engine.platform().mouse.mouse_event(mouseevent::Wheel, 0, 0, delta);
}

void MouseLeftDrag(Engine& engine, ItemContext& item) { MouseDrag(engine, kLeft, item.argument); }
void MouseRightDrag(Engine& engine, ItemContext& item) { MouseDrag(engine, kRight, item.argument); }

void MouseSelect(Engine& engine, ItemContext& item) {
  const std::string expanded = ReplaceVars(engine, item.argument);
  // The fields are views into expanded, which therefore has to outlive them as a named string.
  std::string_view rest = expanded;
  const auto x1 = NextField(rest);
  const auto y1 = NextField(rest);
  const auto x2 = NextField(rest);
  if (!x1 || !y1 || !x2) return;
  const auto fromX = TryStrToInt(*x1), fromY = TryStrToInt(*y1), toX = TryStrToInt(*x2), toY = TryStrToInt(rest);
  // All four numbers are checked before the first move, so a bad argument never leaves a selection
  // half done.
  if (!fromX || !fromY || !toX || !toY) return;
  Clock& clock = engine.platform().clock;
  MoveTo(engine, Point{*fromX, *fromY});
  clock.Sleep(kPositionSettleMs);
  // The button goes down between the two moves, so the target sees a drag; the pauses give it time
  // to notice each step before the next.
  Send(engine, kLeft.down);
  clock.Sleep(kPositionSettleMs);
  MoveTo(engine, Point{*toX, *toY});
  clock.Sleep(kPositionSettleMs);
  Send(engine, kLeft.up);
}

// The button stays down when this item ends; a later item has to release it.
void MouseLeftDown(Engine& engine, ItemContext& item) {
  AtPosition(engine, item.argument, [&] { Send(engine, kLeft.down); });
}
void MouseLeftUp(Engine& engine, ItemContext& item) {
  AtPosition(engine, item.argument, [&] { Send(engine, kLeft.up); });
}
void MouseLeftClick(Engine& engine, ItemContext& item) {
  AtPosition(engine, item.argument, [&] { Click(engine, kLeft, 1); });
}
void MouseLeftDblClick(Engine& engine, ItemContext& item) {
  AtPosition(engine, item.argument, [&] { Click(engine, kLeft, 2); });
}
void MouseRightDown(Engine& engine, ItemContext& item) {
  AtPosition(engine, item.argument, [&] { Send(engine, kRight.down); });
}
void MouseRightUp(Engine& engine, ItemContext& item) {
  AtPosition(engine, item.argument, [&] { Send(engine, kRight.up); });
}
void MouseRightClick(Engine& engine, ItemContext& item) {
  AtPosition(engine, item.argument, [&] { Click(engine, kRight, 1); });
}
void MouseRightDblClick(Engine& engine, ItemContext& item) {
  AtPosition(engine, item.argument, [&] { Click(engine, kRight, 2); });
}
void MouseMiddleDown(Engine& engine, ItemContext& item) {
  AtPosition(engine, item.argument, [&] { Send(engine, kMiddle.down); });
}
void MouseMiddleUp(Engine& engine, ItemContext& item) {
  AtPosition(engine, item.argument, [&] { Send(engine, kMiddle.up); });
}
void MouseMiddleClick(Engine& engine, ItemContext& item) {
  AtPosition(engine, item.argument, [&] { Click(engine, kMiddle, 1); });
}
void MouseMiddleDblClick(Engine& engine, ItemContext& item) {
  AtPosition(engine, item.argument, [&] { Click(engine, kMiddle, 2); });
}

}  // namespace qlr::MouseFunctions
