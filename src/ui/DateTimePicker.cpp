/*
 * Holds a date-time that changes along two paths, both clamped to the same range. SetValue, the
 * program's path, goes through Assign and tells the peer; UserPicked, the backend's, stores the
 * value directly and runs OnChange if it differs.
 */
#include "ui/DateTimePicker.h"

#include <algorithm>
#include <cmath>

#include "ui/Form.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

namespace {
// A day and a time of day as one value; before 30 December 1899 the time counts away from zero.
TDateTime Combined(TDateTime day, TDateTime time) { return day < 0 ? day - time : day + time; }
}  // namespace

DateTimePicker::DateTimePicker(Form& owner, std::string name) : Control(owner.App(), &owner, std::move(name)) {
  SetTabStop(true);
  SetBackColor(clWindow);
  SetBounds(0, 0, Scale(186), Scale(23));
  CreatePeer();
}

std::unique_ptr<ControlPeer> DateTimePicker::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

TDateTime DateTimePicker::MinValue() { return EncodeDate(1753, 1, 1); }

TDateTime DateTimePicker::MaxValue() { return EncodeDate(9999, 12, 31) + EncodeTime(23, 59, 59, 999); }

void DateTimePicker::SetKind(DateTimeKind kind) { Assign(kind_, kind, Change::Style); }

void DateTimePicker::SetFormat(std::string format) { Assign(format_, std::move(format), Change::Style); }

void DateTimePicker::SetValue(TDateTime value) {
  // NaN compares false with both bounds, so clamp would let it through.
  if (std::isnan(value)) return;
  Assign(value_, std::clamp(value, MinValue(), MaxValue()), Change::Selection);
}

void DateTimePicker::UserPicked(TDateTime picked) {
  if (std::isnan(picked)) return;
  // The day keeps its own sign: day -2 with a picked time of 0.75 becomes -2.75, where plain
  // adding would give -1.25, another day.
  if (kind_ == DateTimeKind::Time) picked = Combined(DateOf(value_), TimeOf(picked));
  picked = std::clamp(picked, MinValue(), MaxValue());
  if (picked == value_) return;
  value_ = picked;
  if (OnChange) OnChange(*this);
}

}  // namespace qlr::ui
