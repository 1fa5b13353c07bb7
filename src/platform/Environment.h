#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qlr {

// The process's environment variables.
class Environment {
public:
  virtual ~Environment() = default;

  // Replaces every %NAME% of a defined variable by its value; other text stays as it is.
  // Answers the text unchanged when the expansion fails.
  virtual std::string ExpandEnvironmentStringsA(std::string_view text) = 0;
  virtual std::optional<std::string> GetEnvironmentVariableA(std::string_view name) = 0;
  // No value removes the variable.
  virtual bool SetEnvironmentVariableA(std::string_view name, std::optional<std::string_view> value) = 0;
  // Tells every top-level window that the stored environment changed (WM_SETTINGCHANGE with
  // "Environment"). A window that does not answer within a few seconds is skipped, so a hung
  // program cannot hang this one.
  virtual void BroadcastEnvironmentChange() = 0;
};

}  // namespace qlr
