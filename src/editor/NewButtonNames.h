#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qlr {

struct GroupTable;

// The first "New" + n (n from 1) that no button of the group is captioned with.
std::string FreeNewButtonName(const GroupTable& table, std::int32_t group);
// The first name + "(" + n + ")" (n from 1) that no button of the group is captioned with.
std::string FreeCopyName(const GroupTable& table, std::int32_t group, std::string_view name);

}  // namespace qlr
