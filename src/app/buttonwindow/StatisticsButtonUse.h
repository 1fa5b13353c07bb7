#pragma once
#include "app/buttonwindow/PressPorts.h"

namespace qlr {

struct ProgramContext;
class TargetTracker;

// A finished run counts on its button's usage counters and goes to the statistics file with the
// window it typed into.
class StatisticsButtonUse final : public ButtonUseRecord {
public:
  StatisticsButtonUse(ProgramContext& context, TargetTracker& tracker) : ctx_(context), tracker_(tracker) {}

  void RecordUse(int group, int button, std::int32_t keys) override;

private:
  ProgramContext& ctx_;
  TargetTracker& tracker_;
};

}  // namespace qlr
