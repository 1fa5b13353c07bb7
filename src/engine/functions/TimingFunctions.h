#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ItemContext.h"
#include "platform/Keyboard.h"

// Items of the command language: pauses, delays, speed, date and time.
namespace qlr::TimingFunctions {

// Whole words typed by the interpreter itself.
void Day(Engine& engine, ItemContext& item);
void Month(Engine& engine, ItemContext& item);
void TimeNow(Engine& engine, ItemContext& item);    // {TIME}
void DateToday(Engine& engine, ItemContext& item);  // {DATE}
void WeekNum(Engine& engine, ItemContext& item);
void DayNum(Engine& engine, ItemContext& item);
void Pause(Engine& engine, ItemContext& item);  // {PAUSE} and {PAUSE ...}
void WaitForCtrl(Engine& engine, ItemContext& item);
void Delay(Engine& engine, ItemContext& item);
void Speed(Engine& engine, ItemContext& item);
void Date(Engine& engine, ItemContext& item);      // {DATE format[,days[,base]]}
void Time(Engine& engine, ItemContext& item);      // {TIME format[,minutes]}
void DateTime(Engine& engine, ItemContext& item);  // {DATETIME format[,days]}

// Shows "[Press Ctrl]" and waits, processing messages, until Ctrl is pressed and released or Esc
// is down or tapped. Esc does not stop the run here; the interpreter's next stop check sees it.
void WaitForCtrlKey(Engine& engine);

// Waits ms milliseconds in 10 ms slices, processing messages and reading Pause and Esc: either
// key halts the run, and a halted run ends the wait within a slice. A negative wait is 0.
void SleepWithBreak(Engine& engine, std::int32_t ms);

// The returning forms of the date and time items, as argument expansion uses them. The date
// argument is expanded here; a bad base date shows its message and gives "".
std::string DateText(Engine& engine, std::string_view argument);
std::string TimeText(Engine& engine, std::string_view argument);
std::string DateTimeText(Engine& engine, std::string_view argument);
std::string DayText(Engine& engine);
std::string MonthText(Engine& engine);
std::string WeekNumText(Engine& engine);
std::string DayNumText(Engine& engine);

}  // namespace qlr::TimingFunctions
