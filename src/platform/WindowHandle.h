#pragma once
#include <cstdint>

namespace qlr {

// A top-level or child window of the desktop, as an opaque number. 0 means "no window".
using WindowHandle = std::uint64_t;

}  // namespace qlr
