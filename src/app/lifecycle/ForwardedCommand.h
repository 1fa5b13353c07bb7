#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qlr {

// The command line a second start passes to the running program: each parameter as the text of a
// global atom of its own, so that a comma in either never moves the line between them.
inline constexpr std::size_t kMaxForwardedText = 255;  // what the text of one atom holds
inline constexpr std::size_t kMaxForwardedCaption = 100;

enum class ForwardStatus { Empty, Ready, TooLong };

// Both parameters empty: nothing to carry (the running program just shows itself). A parameter an
// atom cannot hold is reported as TooLong, never passed on as if there were no parameters.
ForwardStatus CheckForwardParameters(std::string_view first, std::string_view second);

// The two atoms travel in one message parameter: the first parameter's in the low word, the
// second's in the high word, 0 for an empty parameter.
struct ForwardedAtoms {
  std::uint16_t first = 0;
  std::uint16_t second = 0;
};
std::uint32_t PackForwardedAtoms(ForwardedAtoms atoms);
ForwardedAtoms UnpackForwardedAtoms(std::intptr_t lParam);

enum class ForwardKind { Show, Press, Import };

struct ForwardedCommand {
  ForwardKind kind = ForwardKind::Show;
  std::string group;    // Press
  std::string caption;  // Press: at most kMaxForwardedCaption characters
  std::string path;     // Import
};

// What the running program does with the two parameters: none shows the program, the first alone is
// a group file to import, otherwise the second names a button of the group the first names.
ForwardedCommand ReadForwardedParameters(std::string_view first, std::string_view second);

}  // namespace qlr
