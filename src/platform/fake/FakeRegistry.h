#pragma once
#include <map>
#include <string>

#include "platform/Registry.h"

namespace qlr {

// A registry in memory. Keys and value names compare without regard to case. Tests can make
// writes fail and count them.
class FakeRegistry : public Registry {
public:
  bool RegKeyExists(RegistryRoot root, std::string_view subKey) override;
  bool RegCreateKeyExA(RegistryRoot root, std::string_view subKey) override;
  std::optional<RegistryValue> RegQueryValueExA(RegistryRoot root, std::string_view subKey,
                                               std::string_view name) override;
  bool RegSetValueExA(RegistryRoot root, std::string_view subKey, std::string_view name,
                      const RegistryValue& value) override;
  bool RegDeleteValueA(RegistryRoot root, std::string_view subKey, std::string_view name) override;
  std::vector<std::string> RegEnumValueNames(RegistryRoot root, std::string_view subKey) override;

  bool failWrites = false;  // every create and set fails
  int writeCount = 0;       // successful creates of new keys and value sets

private:
  struct Key {
    std::map<std::string, std::pair<std::string, RegistryValue>> values;  // upper name -> (name, value)
  };
  static std::string KeyPath(RegistryRoot root, std::string_view subKey);
  std::map<std::string, Key> keys_;  // upper-cased "root\path"
};

}  // namespace qlr
