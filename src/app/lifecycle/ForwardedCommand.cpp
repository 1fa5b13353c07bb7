#include "app/lifecycle/ForwardedCommand.h"

namespace qlr {

ForwardText ComposeForwardText(std::string_view first, std::string_view second) {
  if (first.empty() && second.empty()) return {};
  std::string text;
  text.reserve(first.size() + 1 + second.size());
  text.append(first).append(",").append(second);
  if (text.size() > kMaxForwardedText) return {ForwardStatus::TooLong, {}};
  return {ForwardStatus::Ready, std::move(text)};
}

ForwardedCommand ParseForwardedText(std::string_view text) {
  ForwardedCommand command;
  if (text.empty()) return command;
  if (text.back() == ',') {
    command.kind = ForwardKind::Import;
    command.path = std::string(text.substr(0, text.size() - 1));
    return command;
  }
  command.kind = ForwardKind::Press;
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    command.caption = std::string(text.substr(0, kMaxForwardedCaption));
  } else {
    command.group = std::string(text.substr(0, comma));
    command.caption = std::string(text.substr(comma + 1, kMaxForwardedCaption));
  }
  return command;
}

}  // namespace qlr
