/*
 * Implements registry reads, writes and enumeration on the ANSI functions of the registry. RootKey
 * and Relative turn the caller's root and path into what the API accepts. Apart from key creation,
 * the methods open their key through OpenKey, and no handle outlives a call.
 */
#include "platform/win32/Win32Registry.h"

#include <windows.h>

namespace qlr {
namespace {

HKEY RootKey(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::ClassesRoot: return HKEY_CLASSES_ROOT;
    case RegistryRoot::LocalMachine: return HKEY_LOCAL_MACHINE;
    // CurrentUser shares the final return with any value outside the cases.
    case RegistryRoot::CurrentUser: break;
  }
  return HKEY_CURRENT_USER;
}

// The API expects a path without a leading backslash: "\Software\X" becomes "Software\X". The copy
// also supplies the terminating null.
std::string Relative(std::string_view subKey) {
  while (!subKey.empty() && subKey.front() == '\\') subKey.remove_prefix(1);
  return std::string(subKey);
}

// Opens a key for the duration of one call.
class OpenKey {
public:
  OpenKey(RegistryRoot root, std::string_view subKey, REGSAM access) {
    // A key that cannot be opened leaves null, which callers test through get() and the destructor
    // skips.
    if (::RegOpenKeyExA(RootKey(root), Relative(subKey).c_str(), 0, access, &key_) != ERROR_SUCCESS) key_ = nullptr;
  }
  ~OpenKey() {
    if (key_) ::RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  HKEY get() const { return key_; }

private:
  HKEY key_ = nullptr;
};

}  // namespace

bool Win32Registry::RegKeyExists(RegistryRoot root, std::string_view subKey) {
  // The temporary closes the key at the end of this statement, after the test. A key that exists
  // but may not be read counts as missing.
  return OpenKey(root, subKey, KEY_READ).get() != nullptr;
}

bool Win32Registry::RegCreateKeyExA(RegistryRoot root, std::string_view subKey) {
  HKEY key = nullptr;
  // Missing parent keys are created too, and a key that exists already is opened, which also
  // counts as success.
  if (::RegCreateKeyExA(RootKey(root), Relative(subKey).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  ::RegCloseKey(key);
  return true;
}

std::optional<RegistryValue> Win32Registry::RegQueryValueExA(RegistryRoot root, std::string_view subKey,
                                                            std::string_view name) {
  const OpenKey key(root, subKey, KEY_READ);
  if (!key.get()) return std::nullopt;
  const std::string valueName(name);
  DWORD type = 0, size = 0;
  // The first query asks only for the type and size, the second fetches the data. If the value
  // grows in between, the second fails and the result is empty.
  if (::RegQueryValueExA(key.get(), valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
  std::string data(size, '\0');
  if (size && ::RegQueryValueExA(key.get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                                 &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  data.resize(size);
  // Stored strings usually include their terminating null: "ab" held as 3 bytes comes back as 2
  // characters. Other types keep their bytes unchanged.
  if ((type == REG_SZ || type == REG_EXPAND_SZ) && !data.empty() && data.back() == '\0') data.pop_back();
  return RegistryValue{static_cast<RegistryType>(type), data};
}

bool Win32Registry::RegSetValueExA(RegistryRoot root, std::string_view subKey, std::string_view name,
                                   const RegistryValue& value) {
  const OpenKey key(root, subKey, KEY_WRITE);
  if (!key.get()) return false;
  std::string data = value.data;
  // The stored size must include the terminating null, so "ab" is written as 3 bytes; reading
  // takes it off again.
  if (value.type == RegistryType::String || value.type == RegistryType::ExpandString) data += '\0';
  return ::RegSetValueExA(key.get(), std::string(name).c_str(), 0, static_cast<DWORD>(value.type),
                          reinterpret_cast<const BYTE*>(data.data()), static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
}

bool Win32Registry::RegDeleteValueA(RegistryRoot root, std::string_view subKey, std::string_view name) {
  const OpenKey key(root, subKey, KEY_WRITE);
  return key.get() && ::RegDeleteValueA(key.get(), std::string(name).c_str()) == ERROR_SUCCESS;
}

std::vector<std::string> Win32Registry::RegEnumValueNames(RegistryRoot root, std::string_view subKey) {
  std::vector<std::string> names;
  const OpenKey key(root, subKey, KEY_READ);
  if (!key.get()) return names;
  for (DWORD index = 0;; ++index) {
    // A value name can have 16383 characters, which fits here with its null.
    char name[16384];
    // The call overwrites the length with that of the name found, so it is set to the full buffer
    // size again on each pass.
    DWORD length = sizeof name;
    if (::RegEnumValueA(key.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names.emplace_back(name, length);
  }
  return names;
}

}  // namespace qlr
