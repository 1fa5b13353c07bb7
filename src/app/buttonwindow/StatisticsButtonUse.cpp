#include "app/buttonwindow/StatisticsButtonUse.h"

#include "app/features/FeatureServices.h"
#include "app/features/UsageStatistics.h"
#include "app/lifecycle/ProgramContext.h"
#include "app/lifecycle/StoreAccess.h"
#include "platform/Platform.h"
#include "store/GroupTable.h"
#include "triggers/TargetTracker.h"

namespace qlr {

// The groups may have changed while the run waited: a button they no longer have counts nothing.
void StatisticsButtonUse::RecordUse(int group, int button, std::int32_t keys) {
  ButtonRec* found = ctx_.table.ButtonAt(group, button);
  if (!found) return;
  UpdateUsageStatistics(*found, ctx_.platform.clock.Now(), keys, ctx_.store.Usage());
  ctx_.features.statistics.RecordEvent(group, button, tracker_.TargetWindow());
}

}  // namespace qlr
