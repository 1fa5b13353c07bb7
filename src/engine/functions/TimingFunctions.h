#pragma once
#include "engine/ItemContext.h"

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
// is down. Esc does not stop the run here; the interpreter's next stop check sees it.
void WaitForCtrlKey(Engine& engine);

}  // namespace qlr::TimingFunctions
