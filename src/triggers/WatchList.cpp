#include "triggers/WatchList.h"

#include <algorithm>

#include "base/AsciiCase.h"
#include "base/StoredTextCodes.h"
#include "store/GroupTable.h"

namespace qlr {

WatchRec DecodeWindowWatch(std::string_view windowWatch, int group, int button) {
  std::string_view s = windowWatch;
  int mode = 0;
  if (!s.empty() && s.back() == textcode::WatchPressAutomatically) {
    s.remove_suffix(1);
    mode = watchmode::PressAutomatically;
  }
  const char last = s.empty() ? '\0' : s.back();
  if (last == textcode::WatchTitleBegins) {
    mode += watchmode::TitleBegins;
  } else if (last == textcode::WatchTitleEnds) {
    mode += watchmode::TitleEnds;
  } else if (last == textcode::WatchTitleEquals) {
    mode += watchmode::TitleEquals;
  } else {
    mode += watchmode::TitleContains;
  }
  if (mode % watchmode::PressAutomatically != watchmode::TitleContains) s.remove_suffix(1);
  return {AsciiUpperCase(s), group, button, mode};
}

std::string WatchTextWithoutMarkers(std::string_view windowWatch) {
  while (!windowWatch.empty()) {
    const char last = windowWatch.back();
    if (last < textcode::WatchTitleBegins || last > textcode::WatchPressAutomatically) break;
    windowWatch.remove_suffix(1);
  }
  return std::string(windowWatch);
}

bool WatchMatches(int matchMode, std::string_view watchText, std::string_view upperTitle) {
  switch (matchMode) {
    case watchmode::TitleBegins:
      return upperTitle.find(watchText) == 0;
    case watchmode::TitleContains:
      return upperTitle.find(watchText) != std::string_view::npos;
    case watchmode::TitleEnds:
      // A true ends-with: the text may occur earlier in the title as well.
      return upperTitle.ends_with(watchText);
    case watchmode::TitleEquals:
      return upperTitle == watchText;
    default:
      return false;
  }
}

void FillWatchList(GroupTable& table) {
  std::vector<WatchRec>& list = table.WatchList;
  list.assign(1, WatchRec{});
  for (int g = 1; g <= table.GroupCount(); ++g) {
    const GroupRec& group = table.Groups[static_cast<std::size_t>(g)];
    if (!group.MonitorWindow.empty()) {
      list.push_back({AsciiUpperCase(group.MonitorWindow), g, 0, watchmode::GroupMonitor});
    }
    for (int b = 1; b <= group.NumButtons(); ++b) {
      const std::string& watch = group.Buttons[static_cast<std::size_t>(b)].WindowWatch;
      if (watch.empty()) continue;
      WatchRec entry = DecodeWindowWatch(watch, g, b);
      // A watch made only of marker bytes has no text left, and an empty text occurs in every title.
      if (!entry.WatchText.empty()) list.push_back(std::move(entry));
    }
  }
  SortWatchList(list);
}

void SortWatchList(std::vector<WatchRec>& list) {
  // Element 0 stays where it is; equal texts keep their order.
  if (list.size() < 2) return;
  std::stable_sort(list.begin() + 1, list.end(),
                   [](const WatchRec& a, const WatchRec& b) { return a.WatchText < b.WatchText; });
}

int FindMonitoredGroup(const std::vector<WatchRec>& list, std::string_view upperTitle) {
  for (std::size_t i = list.size(); i-- > 1;) {
    if (list[i].WatchButton == 0 && upperTitle.find(list[i].WatchText) != std::string_view::npos) return list[i].WatchGroup;
  }
  return 0;
}

const WatchRec* FindButtonWatch(const std::vector<WatchRec>& list, std::string_view upperTitle) {
  for (std::size_t i = list.size(); i-- > 1;) {
    const WatchRec& entry = list[i];
    if (entry.WatchButton <= 0) continue;
    const int matchMode = entry.WatchMode > 5 ? entry.WatchMode - watchmode::PressAutomatically : entry.WatchMode;
    if (WatchMatches(matchMode, entry.WatchText, upperTitle)) return &entry;
  }
  return nullptr;
}

}  // namespace qlr
