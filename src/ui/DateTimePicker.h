#pragma once
#include <string>

#include "base/DateTime.h"
#include "ui/Control.h"

namespace qlr::ui {

enum class DateTimeKind { Date, Time };

// A box that shows and edits a date or a time of day. Value is a date-time; the time kind edits
// only its time of day and keeps its date. Values are kept within 1 January 1753 and the end of
// 31 December 9999; a value that is no number is refused. Format is the display format (empty:
// the system's). OnChange runs when the user changes the value; the program's SetValue runs
// nothing.
class DateTimePicker : public Control {
public:
  DateTimePicker(Form& owner, std::string name);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

  DateTimeKind Kind() const { return kind_; }
  void SetKind(DateTimeKind kind);
  const std::string& Format() const { return format_; }
  void SetFormat(std::string format);
  TDateTime Value() const { return value_; }
  void SetValue(TDateTime value);

  static TDateTime MinValue();
  static TDateTime MaxValue();

  NotifyEvent OnChange;

  // The user picked a value in the real widget (for the time kind, its date part does not count).
  void UserPicked(TDateTime picked);

private:
  DateTimeKind kind_ = DateTimeKind::Date;
  std::string format_;
  TDateTime value_ = 0;
};

}  // namespace qlr::ui
