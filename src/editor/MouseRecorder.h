#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/Geometry.h"

namespace qlr {

// What one of the recorder's timers is to do after an event.
enum class TimerChange { None, Start, Stop };

// The outcome of one mouse event or timer tick: the text that goes into the memo (empty: nothing,
// a pause in front of its item when pauses are recorded), and what the two timers do.
struct RecordedMouse {
  std::string text;
  TimerChange dblClickTimer = TimerChange::None;
  TimerChange wheelTimer = TimerChange::None;
};

// Turns the mouse events of the session into the items that replay them: clicks, double clicks,
// drags and wheel turns at screen positions, and with "Record Delays" the pauses between them in
// milliseconds. A single click is held back until the double-click time has run out without a
// second one (the double-click timer), and wheel notches are summed until the wheel rests for
// half a second (the wheel timer); the owner runs both timers as told. The state is a few fields,
// whatever the number of events.
class MouseRecorder {
public:
  // How far the pointer may move from a press before it is a drag (the system's drag thresholds).
  explicit MouseRecorder(Size dragThreshold) : dragThreshold_(dragThreshold) {}

  // A new recording: nothing is held back and the first item gets no pause in front.
  void Start(bool recordDelays);

  // One event of the mouse hook: the mouse message and its data (x in the low and y in the high
  // 16 bits, each signed; for the wheel, its delta in the low 16 bits, signed). Events inside
  // ignoredArea (the edit window itself) are not recorded. now: milliseconds, any origin.
  RecordedMouse OnMouseEvent(std::uint32_t message, std::uint32_t data, const Rect& ignoredArea, std::uint32_t now);
  // The double-click time ran out: the held-back single click is written.
  RecordedMouse OnDblClickTimer(std::uint32_t now);
  // The wheel rested: the summed notches are written.
  RecordedMouse OnWheelTimer(std::uint32_t now);

private:
  // Buttons are 0 left, 1 right, 2 middle.
  void Press(int button, Point at, RecordedMouse& out);
  void Release(int button, Point at, std::uint32_t now, RecordedMouse& out);
  void DoubleClick(int button, Point at, std::uint32_t now, RecordedMouse& out);
  void Moved(Point at, std::uint32_t now, RecordedMouse& out);
  void Wheel(std::int16_t delta, RecordedMouse& out);
  // A held-back click goes out before anything that happened after it.
  void FlushClick(std::uint32_t now, RecordedMouse& out);
  void Write(const std::string& item, std::uint32_t now, RecordedMouse& out);

  bool recordDelays_ = false;
  bool anyWritten_ = false;
  std::uint32_t lastWritten_ = 0;
  std::array<bool, 3> down_{};
  std::array<bool, 3> doubled_{};
  std::string pendingDown_;
  Rect clickRect_;
  Size dragThreshold_;
  bool clickPending_ = false;
  int pendingButton_ = 0;
  std::string pendingClick_;
  bool wheelRunning_ = false;
  std::int64_t wheelDelta_ = 0;  // a storm of turns never rests, so the sum may grow past 32 bits
};

// The item of a pause of that many milliseconds: "{Delay 61200}".
std::string DelayItem(std::uint32_t milliseconds);

}  // namespace qlr
