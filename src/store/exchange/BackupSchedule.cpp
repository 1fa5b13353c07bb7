/*
 * Decides, once per minute tick, which automatic backup and statistics saves are due. The backup
 * decision depends only on the facts passed in, while the statistics interval is counted in ticks
 * kept by the timer object.
 */
#include "store/exchange/BackupSchedule.h"

#include "base/DateTime.h"

namespace qlr {

bool IsBackupDue(int mode, double now, double backupTime, double lastBackup) {
  switch (static_cast<BackupMode>(mode)) {
    case BackupMode::Daily: {
      const TimeParts at = DecodeTime(now);
      const TimeParts planned = DecodeTime(backupTime);
      return at.Hour == planned.Hour && at.Min == planned.Min;
    }
    case BackupMode::Weekly:
      return WeekOfTheYear(now) != WeekOfTheYear(lastBackup);
    case BackupMode::Monthly:
      return DecodeDate(now).Month != DecodeDate(lastBackup).Month;
    // None, OnExit and unknown numbers are never due on a tick.
    default:
      return false;
  }
}

MinuteActions MinuteTimer::Tick(const MinuteFacts& facts) {
  MinuteActions actions;
  actions.backup = IsBackupDue(facts.backupMode, facts.now, facts.backupTime, facts.lastBackup);
  if (facts.saveStats && facts.saveInterval > 0) {
    // With an interval of 3, the third tick saves with export and restarts the count.
    if (++statisticsTicks_ >= facts.saveInterval) {
      statisticsTicks_ = 0;
      actions.saveStatisticsWithExport = true;
    } else {
      const int minute = DecodeTime(facts.now).Min;
      actions.saveStatistics = minute == 15 || minute == 45;
    }
  }
  return actions;
}

}  // namespace qlr
