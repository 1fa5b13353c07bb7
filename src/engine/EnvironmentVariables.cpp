/*
 * Reads environment variables of the process and stores them persistently, with the registry
 * written first and the running process updated after it.
 */
#include "engine/EnvironmentVariables.h"

#include "platform/Platform.h"

namespace qlr {

std::string GetEnvVar(Platform& platform, std::string_view name) {
  // A missing variable and an empty one give the same result, so callers cannot tell them apart.
  return platform.environment.GetEnvironmentVariableA(name).value_or(std::string());
}

bool SetEnvVar(Platform& platform, std::string_view name, std::string_view value, bool user) {
  const RegistryRoot root = user ? RegistryRoot::CurrentUser : RegistryRoot::LocalMachine;
  const std::string_view key =
      user ? std::string_view("Environment") : std::string_view("System\\CurrentControlSet\\Control\\Session Manager\\Environment");
  if (!platform.registry.RegCreateKeyExA(root, key)) return false;
  if (!platform.registry.RegSetValueExA(root, key, name, RegistryValue{RegistryType::String, std::string(value)})) {
    return false;
  }
  // Runs only after both registry calls succeeded, so the process never holds a value that was not
  // stored.
  platform.environment.SetEnvironmentVariableA(name, value);
  platform.environment.BroadcastEnvironmentChange();
  return true;
}

}  // namespace qlr
