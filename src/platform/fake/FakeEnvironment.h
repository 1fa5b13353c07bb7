#pragma once
#include <map>
#include <string>

#include "platform/Environment.h"

namespace qlr {

// Environment variables held in memory; names compare without regard to case.
class FakeEnvironment : public Environment {
public:
  std::string ExpandEnvironmentStringsA(std::string_view text) override;
  std::optional<std::string> GetEnvironmentVariableA(std::string_view name) override;
  bool SetEnvironmentVariableA(std::string_view name, std::optional<std::string_view> value) override;
  void BroadcastEnvironmentChange() override { ++broadcasts; }

  int broadcasts = 0;

private:
  std::map<std::string, std::string> variables_;  // upper-cased name -> value
};

}  // namespace qlr
