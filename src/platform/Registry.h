#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qlr {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine };

// Value types, with the Win32 numbers.
enum class RegistryType { String = 1, ExpandString = 2, Binary = 3, DWord = 4 };

struct RegistryValue {
  RegistryType type = RegistryType::String;
  std::string data;  // strings without their terminating zero; a DWord as four little-endian bytes
};

// The registry. Key paths are relative to the root, separated by backslashes, compared without
// regard to case; the value name "" is the key's default value.
class Registry {
public:
  virtual ~Registry() = default;

  virtual bool RegKeyExists(RegistryRoot root, std::string_view subKey) = 0;
  // Opens the key, creating it and its parents when missing.
  virtual bool RegCreateKeyExA(RegistryRoot root, std::string_view subKey) = 0;
  virtual std::optional<RegistryValue> RegQueryValueExA(RegistryRoot root, std::string_view subKey,
                                                       std::string_view name) = 0;
  // The key must exist.
  virtual bool RegSetValueExA(RegistryRoot root, std::string_view subKey, std::string_view name,
                              const RegistryValue& value) = 0;
  virtual bool RegDeleteValueA(RegistryRoot root, std::string_view subKey, std::string_view name) = 0;
  virtual std::vector<std::string> RegEnumValueNames(RegistryRoot root, std::string_view subKey) = 0;
};

}  // namespace qlr
