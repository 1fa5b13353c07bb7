#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qlr {

struct KeyName {
  std::string_view name;  // upper case, as written in a key item
  std::uint8_t vk;
};

// The standard key names of the command language with their virtual-key codes, in the order they
// are searched. The editor recognises key items by the same table.
extern const std::array<KeyName, 81> KeyNameTable;

// The code of the first row whose name equals word exactly, if any.
std::optional<std::uint8_t> FindKeyName(std::string_view word);

}  // namespace qlr
