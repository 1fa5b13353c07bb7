/*
 * Declares the registry port, whose calls each name their root and key path, so callers hold no
 * open key.
 */
#pragma once
#include "platform/Registry.h"

namespace qlr {

// The registry through advapi32.
class Win32Registry final : public Registry {
public:
  bool RegKeyExists(RegistryRoot root, std::string_view subKey) override;
  // Also true when the key exists already.
  bool RegCreateKeyExA(RegistryRoot root, std::string_view subKey) override;
  // String values come without their terminating null.
  std::optional<RegistryValue> RegQueryValueExA(RegistryRoot root, std::string_view subKey,
                                               std::string_view name) override;
  bool RegSetValueExA(RegistryRoot root, std::string_view subKey, std::string_view name,
                      const RegistryValue& value) override;
  bool RegDeleteValueA(RegistryRoot root, std::string_view subKey, std::string_view name) override;
  // Empty both for a key without values and for one that cannot be opened.
  std::vector<std::string> RegEnumValueNames(RegistryRoot root, std::string_view subKey) override;
};

}  // namespace qlr
