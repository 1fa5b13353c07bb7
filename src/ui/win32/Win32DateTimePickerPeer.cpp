/*
 * Shows a portable date or time value in the system's picker control and reports the user's picks
 * back to it. Values cross as SYSTEMTIME: SyncValue converts outwards, and NotifyEx converts the
 * window's change notice back and passes it on through Report. A new window gets its format and
 * value from Created.
 */
#include <windows.h>
#include <commctrl.h>

#include <cmath>

#include "base/DateTime.h"
#include "ui/DateTimePicker.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

SYSTEMTIME SystemTimeOf(TDateTime value) {
  const DateParts date = DecodeDate(value);
  const TimeParts time = DecodeTime(value);
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(date.Year);
  st.wMonth = static_cast<WORD>(date.Month);
  st.wDay = static_cast<WORD>(date.Day);
  // SYSTEMTIME counts weekdays from Sunday as 0, hence the subtraction.
  st.wDayOfWeek = static_cast<WORD>(DayOfWeek(value) - 1);
  st.wHour = static_cast<WORD>(time.Hour);
  st.wMinute = static_cast<WORD>(time.Min);
  st.wSecond = static_cast<WORD>(time.Sec);
  return st;
}

TDateTime ValueOf(const SYSTEMTIME& st) {
  const auto date = TryEncodeDate(st.wYear, st.wMonth, st.wDay);
  const auto time = TryEncodeTime(st.wHour, st.wMinute, st.wSecond, 0);
  // NaN marks fields that form no valid date or time.
  if (!date || !time) return std::nan("");
  // The fraction counts forward through the day even when the day number is negative, so it must
  // move the value away from zero: day -2 at 6:00 is -2 - 0.25 = -2.25, where adding would give
  // -1.75.
  return *date < 0 ? *date - *time : *date + *time;
}

// The system's date and time picker; the time kind shows the time with spin arrows.
class DateTimePickerPeer final : public Win32ChildPeer {
public:
  DateTimePickerPeer(Win32Backend& backend, DateTimePicker& picker)
      : Win32ChildPeer(backend, picker), picker_(picker) {
    // Style() reads picker_, so the window can be made only once that reference is bound.
    Create();
  }

  bool NotifyEx(const NMHDR& header, LRESULT& result) override {
    if (header.code != DTN_DATETIMECHANGE) return false;
    const auto& change = reinterpret_cast<const NMDATETIMECHANGE&>(header);
    // A notice without a valid time reports nothing, yet still counts as answered.
    if (change.dwFlags == GDT_VALID) {
      const TDateTime picked = ValueOf(change.st);
      Report([&] { picker_.UserPicked(picked); });
    }
    result = 0;
    return true;
  }

protected:
  ChildWindowStyle Style() const override {
    return {DATETIMEPICK_CLASSA, static_cast<DWORD>(picker_.Kind() == DateTimeKind::Time ? DTS_TIMEFORMAT : DTS_SHORTDATEFORMAT)};
  }
  std::string InitialText() const override { return {}; }
  void Created() override {
    SyncFormat();
    SyncValue();
  }
  void SyncOwn(Change what) override {
    if (what == Change::Style) {
      // The kind is fixed when the window is made.
      Recreate();
    } else if (what == Change::Selection) {
      SyncValue();
    }
  }

private:
  void SyncFormat() {
    // A null format makes the control use the default one of its style.
    SendMessageA(window_, DTM_SETFORMATA, 0,
                 picker_.Format().empty() ? 0 : reinterpret_cast<LPARAM>(picker_.Format().c_str()));
  }
  void SyncValue() {
    SYSTEMTIME st = SystemTimeOf(picker_.Value());
    SendMessageA(window_, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
  }

  DateTimePicker& picker_;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(DateTimePicker& picker) {
  return std::make_unique<DateTimePickerPeer>(backend_, picker);
}

}  // namespace qlr::ui
