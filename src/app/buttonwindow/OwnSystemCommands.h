#pragma once
#include <array>
#include <cstdint>

namespace qlr {

// The button window's own system commands (the window message's command code). 1001, a second
// start's command line, lives with the forwarder.
inline constexpr std::uint32_t kRollUpCommand = 1000;
inline constexpr std::uint32_t kExitCommand = 1003;
inline constexpr std::uint32_t kSavePositionCommand = 1004;
inline constexpr std::uint32_t kForgetPositionCommand = 1005;
inline constexpr std::uint32_t kShowCommand = 1006;
inline constexpr std::uint32_t kManualFadeCommand = 1007;
inline constexpr std::uint32_t kSearchCommand = 1008;
inline constexpr std::uint32_t kSettingsCommand = 1009;
inline constexpr std::uint32_t kFirstOwnSysCommand = kRollUpCommand, kLastOwnSysCommand = kSettingsCommand;

// The commands of the window menu, top to bottom, above the system's own.
struct OwnMenuCommand {
  std::uint32_t id;
  const char* caption;
};
inline constexpr std::array<OwnMenuCommand, 6> kOwnMenuCommands{{
    {kRollUpCommand, "RollUp"},
    {kSavePositionCommand, "Save Position Now"},
    {kForgetPositionCommand, "Forget Position"},
    {kManualFadeCommand, "Manual Fade In/Out"},
    {kSearchCommand, "Search\tAlt+F"},
    {kSettingsCommand, "Settings"},
}};
inline constexpr char kRolledUpCaption[] = "UnRoll";

}  // namespace qlr
