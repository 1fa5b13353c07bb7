#include "app/buttonwindow/DroppedButtons.h"

#include "base/StoredLineCodes.h"
#include "base/WindowsPath.h"

namespace qlr {

namespace {

constexpr std::size_t kMaxTitle = 255;

std::string_view WithoutPrefix(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix ? text.substr(prefix.size()) : text;
}

// The button's text in its stored form: a name's bytes that the stored form reads as line codes
// ("\xFD", "\xFE", "\xFF") are marked, so they stay the characters of the name.
std::string RunItem(std::string_view target) { return MakeSingleLine("{run " + std::string(target) + "}", true); }

}  // namespace

std::string QuotedIfComma(std::string_view path) {
  if (path.find(',') == std::string_view::npos) return std::string(path);
  return "\"" + std::string(path) + "\"";
}

std::optional<DroppedButton> ButtonForDroppedFile(std::string_view path) {
  if (path.find_first_of("{}") != std::string_view::npos) return std::nullopt;
  const std::string name = ExtractFileName(path);
  return DroppedButton{name, "Run " + name, RunItem(QuotedIfComma(path))};
}

DroppedButton ButtonForDroppedUrl(std::string_view url, std::string_view title) {
  const std::string_view shownTitle = WithoutPrefix(title, "Shortcut to ").substr(0, kMaxTitle);
  std::string_view host = WithoutPrefix(WithoutPrefix(WithoutPrefix(url, "https://"), "http://"), "www.");
  host = host.substr(0, host.find('/'));
  std::string escaped;
  escaped.reserve(url.size());
  for (const char ch : url) {
    if (ch == '{') {
      escaped += "%7B";
    } else if (ch == '}') {
      escaped += "%7D";
    } else {
      escaped += ch;
    }
  }
  return DroppedButton{std::string(host), "Go to " + std::string(shownTitle), RunItem(QuotedIfComma(escaped))};
}

}  // namespace qlr
