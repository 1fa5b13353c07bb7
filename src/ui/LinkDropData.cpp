/*
 * Turns the raw bytes of a dropped link into an address and a title. Both functions read
 * characters through ForEachChar, which hands over each one as an ANSI char when there is one,
 * along with its code point for wide text. They differ in what they do with a character the code
 * page lacks: the address percent-encodes it and the title replaces it.
 */
#include "ui/LinkDropData.h"

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/AnsiCodePage.h"
#include "base/TextFunctions.h"

namespace qlr::ui {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads the first four bytes without a length check, so the caller must make sure they are there.
std::uint32_t LittleEndian32(std::string_view bytes) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
  return value;
}

// The characters of zero-terminated text (or of all the bytes when no zero ends it).
template <class Each>
void ForEachChar(std::string_view bytes, TextWidth width, Each each) {
  if (width == TextWidth::Ansi) {
    // ANSI bytes pass through as they are, so the callback always gets a char and the code point 0
    // goes unused.
    for (const char ch : bytes.substr(0, bytes.find('\0'))) each(std::optional<char>(ch), char32_t(0));
    return;
  }
  const auto unit = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                 (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  };
  // An odd last byte is dropped, so unit() never reads past the end.
  const std::size_t units = bytes.size() / 2;
  for (std::size_t i = 0; i < units; ++i) {
    char32_t code = unit(i);
    if (code == 0) return;
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
      // A surrogate pair becomes one code point and uses two units: D83D DE00 gives 0x10000 +
      // 0xF400 + 0x200 = 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
      ++i;
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      // A surrogate without its partner is no character and has no valid UTF-8 form, so the
      // replacement character stands in.
      code = kReplacement;
    }
    each(AnsiCharOf(code), code);
  }
}

// U+4E2D becomes the bytes E4 B8 AD and is appended as "%E4%B8%AD". The lead byte depends on the
// length, and the last six bits are written in common below.
void AppendPercentEncodedUtf8(std::string& out, char32_t code) {
  unsigned char utf8[4];
  std::size_t length = 0;
  if (code < 0x800) {
    utf8[length++] = static_cast<unsigned char>(0xC0 | (code >> 6));
  } else if (code < 0x10000) {
    utf8[length++] = static_cast<unsigned char>(0xE0 | (code >> 12));
    utf8[length++] = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
  } else {
    utf8[length++] = static_cast<unsigned char>(0xF0 | (code >> 18));
    utf8[length++] = static_cast<unsigned char>(0x80 | ((code >> 12) & 0x3F));
    utf8[length++] = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
  }
  utf8[length++] = static_cast<unsigned char>(0x80 | (code & 0x3F));
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < length; ++i) {
    out += '%';
    out += kHex[utf8[i] >> 4];
    out += kHex[utf8[i] & 0xF];
  }
}

}  // namespace

std::string DroppedLinkAddress(std::string_view bytes, TextWidth width) {
  std::string address;
  ForEachChar(bytes, width, [&](std::optional<char> ansi, char32_t code) {
    if (ansi) {
      address += *ansi;
    } else {
      AppendPercentEncodedUtf8(address, code);
    }
  });
  return address;
}

std::string DroppedLinkTitle(std::string_view bytes, TextWidth width) {
  const std::size_t charBytes = width == TextWidth::Wide ? 2 : 1;
  // The size test comes first because LittleEndian32 needs four bytes.
  if (bytes.size() < kDescriptorCountBytes || LittleEndian32(bytes) == 0) return {};
  // The whole name field must be present, even for a short name: 76 + 260 = 336 bytes for ANSI and
  // 76 + 520 = 596 for wide text.
  if (bytes.size() < kDescriptorNameStart + kDescriptorNameChars * charBytes) return {};
  std::string title;
  ForEachChar(bytes.substr(kDescriptorNameStart, kDescriptorNameChars * charBytes), width,
              [&](std::optional<char> ansi, char32_t) { title += ansi.value_or('?'); });
  constexpr std::string_view kShortcutType = ".url";
  // The search starts four characters from the end, so only a final ".url" can match and one in
  // the middle of a title stays. The length test keeps the subtraction from wrapping round.
  if (title.size() >= kShortcutType.size() &&
      FindIgnoringAsciiCase(title, kShortcutType, title.size() - kShortcutType.size()) != std::string::npos) {
    title.resize(title.size() - kShortcutType.size());
  }
  return title;
}

}  // namespace qlr::ui
