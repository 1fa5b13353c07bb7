/*
 * Turns the window texts stored with groups and buttons into the table's WatchList and finds the
 * entry that fits a window title. A stored text is split into title and trailing marker bytes,
 * decoded to an upper-cased WatchRec, and put in by FillWatchList for the whole table or by
 * UpdateButtonWatch for one button. Element 0 is a placeholder and the rest is sorted by text,
 * which FindWatchEntries needs for its binary search. The title searches walk from the end, so the
 * last match in sort order wins. Callers pass titles already upper-cased.
 */
#include "triggers/WatchList.h"

#include <algorithm>

#include "base/AsciiCase.h"
#include "base/StoredTextCodes.h"
#include "store/GroupTable.h"

namespace qlr {

// Takes off at most two bytes. The press marker stands last, so it has to go first for the match
// marker before it to be seen.
WindowWatchParts SplitWindowWatch(std::string_view windowWatch) {
  WindowWatchParts parts;
  std::string_view s = windowWatch;
  if (!s.empty() && s.back() == textcode::WatchPressAutomatically) {
    s.remove_suffix(1);
    parts.pressAutomatically = true;
  }
  const char last = s.empty() ? '\0' : s.back();
  if (last == textcode::WatchTitleBegins) {
    parts.matchMode = watchmode::TitleBegins;
  } else if (last == textcode::WatchTitleEnds) {
    parts.matchMode = watchmode::TitleEnds;
  } else if (last == textcode::WatchTitleEquals) {
    parts.matchMode = watchmode::TitleEquals;
  }
  // A match marker was found only if the mode differs from TitleContains, so a text without one,
  // or an empty one, loses nothing here. This relies on the parts starting out as TitleContains.
  if (parts.matchMode != watchmode::TitleContains) s.remove_suffix(1);
  parts.title = s;
  return parts;
}

WatchRec DecodeWindowWatch(std::string_view windowWatch, int group, int button) {
  const WindowWatchParts parts = SplitWindowWatch(windowWatch);
  // The press flag is added onto the match mode; FindButtonWatch subtracts it again before it
  // compares.
  const int mode = parts.matchMode + (parts.pressAutomatically ? watchmode::PressAutomatically : 0);
  return {AsciiUpperCase(parts.title), group, button, mode};
}

// Strips however many marker bytes stand at the end, in whatever order, where SplitWindowWatch
// takes two at most. The test is a range, so it covers each code from WatchTitleBegins to
// WatchPressAutomatically.
std::string WatchTextWithoutMarkers(std::string_view windowWatch) {
  while (!windowWatch.empty()) {
    const char last = windowWatch.back();
    if (last < textcode::WatchTitleBegins || last > textcode::WatchPressAutomatically) break;
    windowWatch.remove_suffix(1);
  }
  return std::string(windowWatch);
}

// Compares bytes as they are, so both texts must be upper-cased beforehand. A mode not named here
// matches nothing.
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
      // Button 0 marks the entry as the group's monitor. It is added before the group's buttons,
      // and the stable sort keeps it ahead of those with the same text.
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

namespace {
// The order a fill gives: by text, equal texts in group order with a group's monitor before its
// buttons.
bool SortsBefore(const WatchRec& a, const WatchRec& b) {
  if (a.WatchText != b.WatchText) return a.WatchText < b.WatchText;
  if (a.WatchGroup != b.WatchGroup) return a.WatchGroup < b.WatchGroup;
  return a.WatchButton < b.WatchButton;
}
}  // namespace

// Renews one button's entry without a new fill; the other entries must already be sorted and their
// numbers current. The old entry is removed before the range checks, so a button that no longer
// exists, or has lost its watch, just disappears from the list.
void UpdateButtonWatch(GroupTable& table, int group, int button) {
  std::vector<WatchRec>& list = table.WatchList;
  // The steps below start at begin() + 1, which needs element 0 to exist.
  if (list.empty()) list.assign(1, WatchRec{});
  list.erase(std::remove_if(list.begin() + 1, list.end(),
                            [&](const WatchRec& entry) { return entry.WatchGroup == group && entry.WatchButton == button; }),
             list.end());
  if (group < 1 || group > table.GroupCount()) return;
  const GroupRec& owner = table.Groups[static_cast<std::size_t>(group)];
  if (button < 1 || button > owner.NumButtons()) return;
  const std::string& watch = owner.Buttons[static_cast<std::size_t>(button)].WindowWatch;
  if (watch.empty()) return;
  WatchRec entry = DecodeWindowWatch(watch, group, button);
  if (entry.WatchText.empty()) return;
  // Lands where a fill would have put it: with the same text at group 1 and group 3, an entry of
  // group 2 goes between them.
  const auto place = std::upper_bound(list.begin() + 1, list.end(), entry, SortsBefore);
  list.insert(place, std::move(entry));
}

// The span views the list itself and is valid only until the list changes; it is empty when no
// entry has exactly this text.
std::span<const WatchRec> FindWatchEntries(const std::vector<WatchRec>& list, std::string_view upperText) {
  if (list.size() < 2) return {};
  const auto first = std::lower_bound(list.begin() + 1, list.end(), upperText,
                                      [](const WatchRec& entry, std::string_view text) { return entry.WatchText < text; });
  auto last = first;
  while (last != list.end() && last->WatchText == upperText) ++last;
  return {first, last};
}

// For a title holding both "EDIT" and "EDITOR" the group of "EDITOR" is taken, as it sorts later;
// among equal texts the highest group number wins. The loop stops before element 0, and 0 means no
// group.
int FindMonitoredGroup(const std::vector<WatchRec>& list, std::string_view upperTitle) {
  for (std::size_t i = list.size(); i-- > 1;) {
    if (list[i].WatchButton == 0 && upperTitle.find(list[i].WatchText) != std::string_view::npos) return list[i].WatchGroup;
  }
  return 0;
}

// The pointer leads into the list, so a caller that may cause a rebuild has to copy the entry
// first, as TargetTracker::Watch does.
const WatchRec* FindButtonWatch(const std::vector<WatchRec>& list, std::string_view upperTitle) {
  for (std::size_t i = list.size(); i-- > 1;) {
    const WatchRec& entry = list[i];
    if (entry.WatchButton <= 0) continue;
    // A mode above 5 carries the press flag, which WatchMatches does not know.
    const int matchMode = entry.WatchMode > 5 ? entry.WatchMode - watchmode::PressAutomatically : entry.WatchMode;
    if (WatchMatches(matchMode, entry.WatchText, upperTitle)) return &entry;
  }
  return nullptr;
}

}  // namespace qlr
