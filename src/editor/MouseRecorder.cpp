#include "editor/MouseRecorder.h"

#include <algorithm>
#include <iterator>

#include "platform/WindowMessages.h"

namespace qlr {

namespace {

constexpr std::int32_t kWheelNotch = 120;

struct ButtonItems {
  const char* down;
  const char* up;
  const char* click;
  const char* doubleClick;
};
constexpr ButtonItems kItems[] = {
    {"{MouseLeftDown ", "{MouseLeftUp ", "{MouseLeftClick ", "{MouseLeftDblClick "},
    {"{MouseRightDown ", "{MouseRightUp ", "{MouseRightClick ", "{MouseRightDblClick "},
    {"{MouseMiddleDown ", "{MouseMiddleUp ", "{MouseMiddleClick ", "{MouseMiddleDblClick "},
};

std::string At(const char* prefix, Point at) {
  return prefix + std::to_string(at.x) + "," + std::to_string(at.y) + "}";
}

// What each mouse message, in its client and its frame form, stands for.
struct MouseEvent {
  std::uint32_t message, ncMessage;
  enum Kind { Move, Press, Release, DoubleClick } kind;
  int button;
};
constexpr MouseEvent kEvents[] = {
    {wm::MouseMove, wm::NcMouseMove, MouseEvent::Move, 0},
    {wm::LButtonDown, wm::NcLButtonDown, MouseEvent::Press, 0},
    {wm::LButtonUp, wm::NcLButtonUp, MouseEvent::Release, 0},
    {wm::LButtonDblClk, wm::NcLButtonDblClk, MouseEvent::DoubleClick, 0},
    {wm::RButtonDown, wm::NcRButtonDown, MouseEvent::Press, 1},
    {wm::RButtonUp, wm::NcRButtonUp, MouseEvent::Release, 1},
    {wm::RButtonDblClk, wm::NcRButtonDblClk, MouseEvent::DoubleClick, 1},
    {wm::MButtonDown, wm::NcMButtonDown, MouseEvent::Press, 2},
    {wm::MButtonUp, wm::NcMButtonUp, MouseEvent::Release, 2},
    {wm::MButtonDblClk, wm::NcMButtonDblClk, MouseEvent::DoubleClick, 2},
};

// Each half of the hook's data is a signed 16-bit number, whatever the width it arrived in.
Point Unpack(std::uint32_t data) {
  return Point{static_cast<std::int16_t>(data & 0xFFFFu), static_cast<std::int16_t>((data >> 16) & 0xFFFFu)};
}

}  // namespace

std::string DelayItem(std::uint32_t milliseconds) { return "{Delay " + std::to_string(milliseconds) + "}"; }

void MouseRecorder::Start(bool recordDelays) {
  recordDelays_ = recordDelays;
  anyWritten_ = false;
  down_ = {};
  doubled_ = {};
}

RecordedMouse MouseRecorder::OnMouseEvent(std::uint32_t message, std::uint32_t data, const Rect& ignoredArea,
                                          std::uint32_t now) {
  RecordedMouse out;
  // A wheel event carries its delta, not a position.
  if (message == wm::MouseWheel) {
    Wheel(static_cast<std::int16_t>(data & 0xFFFFu), out);
    return out;
  }
  const Point at = Unpack(data);
  if (ignoredArea.Contains(at)) return out;
  const auto* event = std::find_if(std::begin(kEvents), std::end(kEvents), [message](const MouseEvent& e) {
    return e.message == message || e.ncMessage == message;
  });
  if (event == std::end(kEvents)) return out;
  switch (event->kind) {
    case MouseEvent::Move:
      Moved(at, now, out);
      break;
    case MouseEvent::Press:
      Press(event->button, at, out);
      break;
    case MouseEvent::Release:
      Release(event->button, at, now, out);
      break;
    case MouseEvent::DoubleClick:
      DoubleClick(event->button, at, now, out);
      break;
  }
  return out;
}

RecordedMouse MouseRecorder::OnDblClickTimer(std::uint32_t now) {
  RecordedMouse out;
  out.dblClickTimer = TimerChange::Stop;
  if (clickPending_) {
    clickPending_ = false;
    Write(pendingClick_, now, out);
  }
  return out;
}

RecordedMouse MouseRecorder::OnWheelTimer(std::uint32_t now) {
  RecordedMouse out;
  out.wheelTimer = TimerChange::Stop;
  if (!wheelRunning_) return out;
  wheelRunning_ = false;
  // Half notches of a fine wheel add up; what stays below a notch scrolls nothing.
  const std::int64_t notches = wheelDelta_ / kWheelNotch;
  if (notches != 0) Write("{MouseWheel " + std::to_string(notches) + "}", now, out);
  return out;
}

void MouseRecorder::Press(int button, Point at, RecordedMouse&) {
  down_[button] = true;
  doubled_[button] = false;
  pendingDown_ = At(kItems[button].down, at);
  clickRect_ = Rect{at.x - dragThreshold_.width, at.y - dragThreshold_.height, at.x + dragThreshold_.width,
                    at.y + dragThreshold_.height};
}

void MouseRecorder::Moved(Point at, std::uint32_t now, RecordedMouse& out) {
  bool dragged = false;
  for (bool& down : down_) {
    if (down && !clickRect_.Contains(at)) {
      down = false;
      dragged = true;
    }
  }
  if (!dragged) return;
  FlushClick(now, out);
  Write(pendingDown_, now, out);
}

void MouseRecorder::Release(int button, Point at, std::uint32_t now, RecordedMouse& out) {
  if (!down_[button]) {
    // The press went out as the start of a drag; after a double click the release says nothing.
    if (!doubled_[button]) {
      FlushClick(now, out);
      Write(At(kItems[button].up, at), now, out);
    }
    return;
  }
  down_[button] = false;
  // A release away from the press that no move reported is no click.
  if (!clickRect_.Contains(at)) return;
  if (clickPending_ && pendingButton_ == button) {
    clickPending_ = false;
    out.dblClickTimer = TimerChange::Stop;
    Write(At(kItems[button].doubleClick, at), now, out);
    return;
  }
  // A click of another button follows the one held back.
  FlushClick(now, out);
  clickPending_ = true;
  pendingButton_ = button;
  pendingClick_ = At(kItems[button].click, at);
  out.dblClickTimer = TimerChange::Start;
}

void MouseRecorder::DoubleClick(int button, Point at, std::uint32_t now, RecordedMouse& out) {
  doubled_[button] = true;
  // The double click stands for the click held back.
  if (clickPending_ && pendingButton_ == button) {
    clickPending_ = false;
  } else {
    FlushClick(now, out);
  }
  out.dblClickTimer = TimerChange::Stop;
  Write(At(kItems[button].doubleClick, at), now, out);
}

void MouseRecorder::Wheel(std::int16_t delta, RecordedMouse& out) {
  if (!wheelRunning_) wheelDelta_ = 0;
  wheelDelta_ += delta;
  wheelRunning_ = true;
  out.wheelTimer = TimerChange::Start;
}

void MouseRecorder::FlushClick(std::uint32_t now, RecordedMouse& out) {
  if (!clickPending_) return;
  clickPending_ = false;
  out.dblClickTimer = TimerChange::Stop;
  Write(pendingClick_, now, out);
}

void MouseRecorder::Write(const std::string& item, std::uint32_t now, RecordedMouse& out) {
  if (recordDelays_) {
    // A pause of no time is no pause.
    if (anyWritten_ && now != lastWritten_) out.text += DelayItem(now - lastWritten_);
    lastWritten_ = now;
  }
  anyWritten_ = true;
  out.text += item;
}

}  // namespace qlr
