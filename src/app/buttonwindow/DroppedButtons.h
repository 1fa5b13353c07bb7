#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qlr {

// A new button made from something dropped on the button window.
struct DroppedButton {
  std::string caption;
  std::string hint;
  std::string text;
  bool operator==(const DroppedButton&) const = default;
};

// A path or address with a comma stands between double quotes, so that a run item takes it
// whole and not as a file with parameters.
std::string QuotedIfComma(std::string_view path);

// A dropped file: its name as caption, "Run " + name as hint, a run item of its path as text (in
// the stored form of button texts, which keeps every byte of the name).
// A path holding a brace cannot stand in a run item, whose end and nested items braces mark (a
// name such as "a}{RUN x}" would add a command): nullopt.
std::optional<DroppedButton> ButtonForDroppedFile(std::string_view path);

// A dropped web address: its host as caption (the address without "https://", "http://" and
// "www." at its start, cut before its first "/"), "Go to " + the title as hint (without a
// leading "Shortcut to "), a run item of the address as text. Braces in the address are written
// percent-encoded in the text, as the address's own escapes, so they open the same page and never
// end the run item.
DroppedButton ButtonForDroppedUrl(std::string_view url, std::string_view title);

}  // namespace qlr
