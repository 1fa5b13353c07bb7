#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/lifecycle/DataStoreAccess.h"
#include "app/features/FeatureServices.h"
#include "store/StatisticsExport.h"
#include "store/StoreHooks.h"

namespace qlr {

// The buttons' usage counters kept in "StatFile.dat" across runs, and the export the user asked
// for in the statistics folder: today's snapshot, or an event log that every full save extends by
// the uses since the last one. Both go through the save's transaction.
class StatisticsFeature final : public StatisticsFile, public StatisticsFileHooks {
public:
  StatisticsFeature(Platform& platform, GroupTable& table, DataStoreAccess& store)
      : platform_(platform), table_(table), store_(store) {}

  void LoadStatistics() override;
  void RecordEvent(int group, int button, std::uint64_t target) override;
  bool StageStatistics(FileTransaction& transaction, std::string& error) override;
  void SaveStatistics(bool withExport) override;

  // The event lines waiting for the next save.
  const std::vector<std::string>& PendingEvents() const { return events_; }

private:
  UseFacts FactsAbout(std::uint64_t target);
  void StageExport(FileTransaction& transaction);
  std::string FilePath() const;
  // The counters of a file that did not read are the user's still: the file moves out of the way
  // of the next save, and while it cannot, no save writes over it. True when it is out of the way.
  bool UnreadableFileAside();

  Platform& platform_;
  GroupTable& table_;
  DataStoreAccess& store_;
  std::vector<std::string> events_;
  std::optional<std::string> computerName_;
  bool unreadableInPlace_ = false;
};

}  // namespace qlr
