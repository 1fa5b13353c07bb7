/*
 * Checks, packs and interprets the two parameters handed from a second start to the running
 * program.
 */
#include "app/lifecycle/ForwardedCommand.h"

namespace qlr {

ForwardStatus CheckForwardParameters(std::string_view first, std::string_view second) {
  if (first.empty() && second.empty()) return ForwardStatus::Empty;
  // Exactly 255 characters still pass; 256 are too long.
  if (first.size() > kMaxForwardedText || second.size() > kMaxForwardedText) return ForwardStatus::TooLong;
  return ForwardStatus::Ready;
}

// Atoms 0xC001 and 0xC002 pack to 0xC002C001.
std::uint32_t PackForwardedAtoms(ForwardedAtoms atoms) {
  return static_cast<std::uint32_t>(atoms.first) | (static_cast<std::uint32_t>(atoms.second) << 16);
}

ForwardedAtoms UnpackForwardedAtoms(std::intptr_t lParam) {
  // Keeping only the low 32 bits drops any sign extension of a wider lParam.
  const auto packed = static_cast<std::uint32_t>(lParam);
  return {static_cast<std::uint16_t>(packed & 0xFFFFu), static_cast<std::uint16_t>(packed >> 16)};
}

ForwardedCommand ReadForwardedParameters(std::string_view first, std::string_view second) {
  ForwardedCommand command;
  if (first.empty() && second.empty()) return command;
  if (second.empty()) {
    command.kind = ForwardKind::Import;
    command.path = std::string(first);
    return command;
  }
  // An empty first parameter with a second one also lands here, as a press with an empty group.
  command.kind = ForwardKind::Press;
  command.group = std::string(first);
  command.caption = std::string(second.substr(0, kMaxForwardedCaption));
  return command;
}

}  // namespace qlr
