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
};

// The facts a tick decides on.
struct MinuteFacts {
  double now = 0;
  int backupMode = 0;
  double backupTime = 0.5;
  double lastBackup = 0;
  bool saveStats = false;
  int saveInterval = -1;  // minutes; 0 or below: the timer saves no statistics
};

// The one-minute timer's statistics counter. The group list's poll keeps its own counter with the
// group files (ListPollCounter).
class MinuteTimer {
public:
  MinuteActions Tick(const MinuteFacts& facts);

private:
  int statisticsTicks_ = 0;
};

}  // namespace qlr
