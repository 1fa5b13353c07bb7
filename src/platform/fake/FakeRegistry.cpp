/*
 * Keeps registry keys in memory under one normalised path string, with the values of a key stored
 * under their upper-cased names. Each operation builds the path through KeyPath, which makes
 * lookups ignore case and outer backslashes. Setting failWrites makes changes fail while reads go
 * on working.
 */
#include "platform/fake/FakeRegistry.h"

#include "base/AsciiCase.h"

namespace qlr {

std::string FakeRegistry::KeyPath(RegistryRoot root, std::string_view subKey) {
  while (!subKey.empty() && subKey.front() == '\\') subKey.remove_prefix(1);
  while (!subKey.empty() && subKey.back() == '\\') subKey.remove_suffix(1);
  // For a root numbered 1, "\Software\App\" becomes "1\SOFTWARE\APP".
  return std::to_string(static_cast<int>(root)) + "\\" + AsciiUpperCase(subKey);
}

bool FakeRegistry::RegKeyExists(RegistryRoot root, std::string_view subKey) {
  return keys_.count(KeyPath(root, subKey)) != 0;
}

bool FakeRegistry::RegCreateKeyExA(RegistryRoot root, std::string_view subKey) {
  const std::string path = KeyPath(root, subKey);
  // An existing key is a success even while writes fail, and it does not raise writeCount.
  if (keys_.count(path)) return true;
  if (failWrites) return false;
  // Parents come into being with the key.
  for (std::size_t at = path.find('\\', 2); at != std::string::npos; at = path.find('\\', at + 1)) {
    // The search starts at 2 to skip the backslash after a one-digit root, so "1\A\B\C" adds "1\A"
    // and "1\A\B". Parents that exist keep their values.
    keys_.try_emplace(path.substr(0, at));
  }
  keys_[path];
  // One creation counts as one write, however many parents came with it.
  ++writeCount;
  return true;
}

std::optional<RegistryValue> FakeRegistry::RegQueryValueExA(RegistryRoot root, std::string_view subKey,
                                                           std::string_view name) {
  auto key = keys_.find(KeyPath(root, subKey));
  if (key == keys_.end()) return std::nullopt;
  auto value = key->second.values.find(AsciiUpperCase(name));
  if (value == key->second.values.end()) return std::nullopt;
  return value->second.second;
}

bool FakeRegistry::RegSetValueExA(RegistryRoot root, std::string_view subKey, std::string_view name,
                                  const RegistryValue& value) {
  auto key = keys_.find(KeyPath(root, subKey));
  // Setting a value does not create its key; the key must exist beforehand.
  if (key == keys_.end() || failWrites) return false;
  // The caller's spelling is kept beside the value for enumeration; writing the same name in
  // another case replaces both.
  key->second.values[AsciiUpperCase(name)] = {std::string(name), value};
  ++writeCount;
  return true;
}

bool FakeRegistry::RegDeleteValueA(RegistryRoot root, std::string_view subKey, std::string_view name) {
  auto key = keys_.find(KeyPath(root, subKey));
  if (key == keys_.end() || failWrites) return false;
  // Deleting a value that is not there returns false, and deletions leave writeCount alone.
  return key->second.values.erase(AsciiUpperCase(name)) != 0;
}

std::vector<std::string> FakeRegistry::RegEnumValueNames(RegistryRoot root, std::string_view subKey) {
  std::vector<std::string> names;
  auto key = keys_.find(KeyPath(root, subKey));
  // A missing key gives the same empty list as a key without values.
  if (key == keys_.end()) return names;
  for (const auto& [upper, entry] : key->second.values) names.push_back(entry.first);
  return names;
}

}  // namespace qlr
