#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qlr {

// The command line a second start passes to the running program: the first parameter, a comma and
// the second, carried as the text of one global atom.
inline constexpr std::size_t kMaxForwardedText = 255;
inline constexpr std::size_t kMaxForwardedCaption = 100;

enum class ForwardStatus { Empty, Ready, TooLong };

struct ForwardText {
  ForwardStatus status = ForwardStatus::Empty;
  std::string text;  // only for Ready
};

// Both parameters empty: nothing to carry (the running program just shows itself). A text the atom
// cannot hold is reported as TooLong, never passed on as if there were no parameters.
ForwardText ComposeForwardText(std::string_view first, std::string_view second);

enum class ForwardKind { Show, Press, Import };

struct ForwardedCommand {
  ForwardKind kind = ForwardKind::Show;
  std::string group;    // Press
  std::string caption;  // Press: at most kMaxForwardedCaption characters
  std::string path;     // Import
};

// What the running program does with a forwarded text. A text ending with a comma came from a single
// parameter and is a group file to import, even when the path itself holds commas.
ForwardedCommand ParseForwardedText(std::string_view text);

}  // namespace qlr
