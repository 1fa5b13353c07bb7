/*
 * Declares access to environment variables, with an empty optional standing for a variable that
 * does not exist, both when reading and when setting.
 */
#pragma once
#include "platform/Environment.h"

namespace qlr {

// The process's environment through kernel32.
class Win32Environment final : public Environment {
public:
  std::string ExpandEnvironmentStringsA(std::string_view text) override;
  std::optional<std::string> GetEnvironmentVariableA(std::string_view name) override;
  bool SetEnvironmentVariableA(std::string_view name, std::optional<std::string_view> value) override;
  void BroadcastEnvironmentChange() override;
};

}  // namespace qlr
