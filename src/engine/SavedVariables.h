#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qlr {

// Single values that {VAR SAVE name} keeps across program starts, under their names.
class SavedVariables {
public:
  virtual ~SavedVariables() = default;

  // The value kept under key; none when the key was never saved (a saved empty text is a value).
  virtual std::optional<std::string> Load(std::string_view key) = 0;
  // False when the key is one the store cannot keep (it would not read back as the same key).
  virtual bool Save(std::string_view key, std::string_view value) = 0;
  virtual void Delete(std::string_view key) = 0;
};

}  // namespace qlr
