#pragma once

namespace qlr {

// The automatic backup modes, as the settings file keeps them.
enum class BackupMode { None = 0, Daily = 1, Weekly = 2, Monthly = 3, OnExit = 4 };

// Whether the scheduled backup is due in the minute tick at now. Daily: the tick's hour and minute
// are those of backupTime (a tick that misses that minute skips the day). Weekly and monthly: the
// ISO week or the month of now differs from that of lastBackup; only the number is compared, so
// the same week or month a year later is not due.
bool IsBackupDue(int mode, double now, double backupTime, double lastBackup);

// What one tick of the one-minute timer does, in this order.
struct MinuteActions {
  bool backup = false;
  bool saveStatisticsWithExport = false;
  bool saveStatistics = false;  // without the export
  bool pollGroupList = false;
};

// The facts a tick decides on.
struct MinuteFacts {
  double now = 0;
  int backupMode = 0;
  double backupTime = 0.5;
  double lastBackup = 0;
  bool saveStats = false;
  int saveInterval = -1;  // minutes; 0 or below: the timer saves no statistics
  bool monitorGroupList = false;
  int checkInterval = 10;  // minutes
};

// The one-minute timer's counters. The list poll counter starts full, so the first tick polls.
class MinuteTimer {
public:
  MinuteActions Tick(const MinuteFacts& facts);

private:
  int statisticsTicks_ = 0;
  int listPollTicks_ = -1;  // -1: not started; the first tick starts it at the interval
};

}  // namespace qlr
