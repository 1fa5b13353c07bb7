/*
 * Finds a help context's page by scanning the topic table in order.
 */
#include "app/features/HelpTopics.h"

namespace qlr {

std::string_view HelpTopicPage(int helpContext) {
  for (const auto& topic : kHelpTopics) {
    if (topic.context == helpContext) return topic.page;
  }
  return {};
}

}  // namespace qlr
