#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace qlr::ui {

// How the text of a piece of dropped data is written: bytes of the ANSI code page, or UTF-16 in
// little-endian order.
enum class TextWidth { Ansi, Wide };

// The web address held by a dropped link's data: its text up to the first terminating zero. A
// wide character that the ANSI code page lacks is written percent-encoded as UTF-8, the way
// addresses carry such characters, so the address still leads to the same place.
std::string DroppedLinkAddress(std::string_view bytes, TextWidth width);

// The layout of a file-group descriptor: a 32-bit count, then one fixed-size record per file whose
// name field (260 characters) follows 72 bytes of flags, class id, size, place, attributes, times
// and length.
inline constexpr std::size_t kDescriptorCountBytes = 4;
inline constexpr std::size_t kDescriptorNameStart = kDescriptorCountBytes + 72;
inline constexpr std::size_t kDescriptorNameChars = 260;

// The title of a dropped link, from the file-group descriptor that names the shortcut file the
// drop would save: the first file's name without its ".url". Empty when the descriptor is cut
// short or lists no file. A wide character that the code page lacks becomes "?".
std::string DroppedLinkTitle(std::string_view bytes, TextWidth width);

}  // namespace qlr::ui
