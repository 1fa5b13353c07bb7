#pragma once
#include "engine/TypingHost.h"
#include "platform/Platform.h"
#include "store/Options.h"
#include "triggers/TargetTracker.h"

namespace qlr {

// After a run's modal box the window the tracker follows comes back: the previous target under
// advanced window tracking, else the run's own target.
class TrackedTargetReturn final : public TargetWindowReturn {
public:
  TrackedTargetReturn(Platform& platform, const Options& options, TargetTracker& tracker)
      : platform_(platform), options_(options), tracker_(tracker) {}

  void BringTargetWindowBack(Engine& engine) override;
  std::uint32_t StartDelay() const override;

private:
  Platform& platform_;
  const Options& options_;
  TargetTracker& tracker_;
};

}  // namespace qlr
