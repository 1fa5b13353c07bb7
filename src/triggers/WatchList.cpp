#include "triggers/WatchList.h"

#include "base/AsciiCase.h"

namespace qlr {

WatchRec DecodeWindowWatch(std::string_view windowWatch, int group, int button) {
  std::string_view s = windowWatch;
  int mode = 0;
  if (!s.empty() && s.back() == kWatchMarkAutomatic) {
    s.remove_suffix(1);
    mode = kWatchAutomatic;
  }
  const char last = s.empty() ? '\0' : s.back();
  if (last == kWatchMarkBegins) {
    mode += kWatchBegins;
  } else if (last == kWatchMarkEnds) {
    mode += kWatchEnds;
  } else if (last == kWatchMarkEquals) {
    mode += kWatchEquals;
  } else {
    mode += kWatchContains;
  }
  if (mode % kWatchAutomatic != kWatchContains) s.remove_suffix(1);
  return {AsciiUpperCase(s), group, button, mode};
}

std::string WatchTextWithoutMarkers(std::string_view windowWatch) {
  while (!windowWatch.empty()) {
    const auto last = static_cast<unsigned char>(windowWatch.back());
    if (last < 0xFA || last > 0xFD) break;
    windowWatch.remove_suffix(1);
  }
  return std::string(windowWatch);
}

bool WatchMatches(int matchMode, std::string_view watchText, std::string_view upperTitle) {
  switch (matchMode) {
    case kWatchBegins:
      return upperTitle.find(watchText) == 0;
    case kWatchContains:
      return upperTitle.find(watchText) != std::string_view::npos;
    case kWatchEnds: {
      const std::size_t at = upperTitle.find(watchText);
      return at != std::string_view::npos && at + watchText.size() == upperTitle.size();
    }
    case kWatchEquals:
      return upperTitle == watchText;
    default:
      return false;
  }
}

void WatchList::AddGroupMonitor(std::string_view monitorWindow, int group) {
  entries_.push_back({AsciiUpperCase(monitorWindow), group, 0, kWatchGroupMonitor});
}

void WatchList::AddButtonWatch(std::string_view windowWatch, int group, int button) {
  entries_.push_back(DecodeWindowWatch(windowWatch, group, button));
}

void WatchList::Sort() {
  // Adjacent exchanges only when the left text is greater: equal texts keep their order.
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (std::size_t i = 0; i + 1 < entries_.size(); ++i) {
      if (entries_[i].WatchText > entries_[i + 1].WatchText) {
        std::swap(entries_[i], entries_[i + 1]);
        exchanged = true;
      }
    }
  }
}

int WatchList::FindMonitoredGroup(std::string_view upperTitle) const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->WatchButton == 0 && upperTitle.find(it->WatchText) != std::string_view::npos) return it->WatchGroup;
  }
  return 0;
}

const WatchRec* WatchList::FindButtonWatch(std::string_view upperTitle) const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->WatchButton <= 0) continue;
    const int matchMode = it->WatchMode > 5 ? it->WatchMode - kWatchAutomatic : it->WatchMode;
    if (WatchMatches(matchMode, it->WatchText, upperTitle)) return &*it;
  }
  return nullptr;
}

}  // namespace qlr
