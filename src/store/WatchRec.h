#pragma once
#include <cstdint>
#include <string>

namespace qlr {

// How a window-watch entry compares its text with a title.
namespace watchmode {
inline constexpr std::int32_t GroupMonitor = 0;
inline constexpr std::int32_t TitleBegins = 1;
inline constexpr std::int32_t TitleContains = 2;
inline constexpr std::int32_t TitleEnds = 3;
inline constexpr std::int32_t TitleEquals = 4;
inline constexpr std::int32_t PressAutomatically = 128;  // added to a button entry's mode
}  // namespace watchmode

// One entry of the window-watch list.
struct WatchRec {
  std::string WatchText;  // upper-cased title text, markers removed
  std::int32_t WatchGroup = 0;
  std::int32_t WatchButton = 0;  // 0: the group's MonitorWindow
  std::int32_t WatchMode = watchmode::GroupMonitor;
};

}  // namespace qlr
