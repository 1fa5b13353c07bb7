#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/WatchRec.h"

namespace qlr {

struct GroupTable;

// A button's stored watch field taken apart: the title as typed, its match mode
// (watchmode::TitleBegins .. TitleEquals) and whether the button is pressed automatically.
struct WindowWatchParts {
  std::string_view title;
  int matchMode = watchmode::TitleContains;
  bool pressAutomatically = false;
};
WindowWatchParts SplitWindowWatch(std::string_view windowWatch);

// One button's stored watch text as a list entry.
WatchRec DecodeWindowWatch(std::string_view windowWatch, int group, int button);

// The watch text as a user reads it: without the trailing marker bytes.
std::string WatchTextWithoutMarkers(std::string_view windowWatch);

// Does a button entry's mode match the upper-cased title?
bool WatchMatches(int matchMode, std::string_view watchText, std::string_view upperTitle);

// The list the main timer scans (element 0 stays empty): built in group and button order, then
// sorted by text with equal texts keeping their order, so that a scan from the end finds the entry
// that sorts last. A button watch with no text besides its markers is left out.
void FillWatchList(GroupTable& table);
void SortWatchList(std::vector<WatchRec>& list);
// After one button's watch was changed in memory: its entry goes where a new fill would put it,
// without visiting the other buttons.
void UpdateButtonWatch(GroupTable& table, int group, int button);
// The entries, group monitors included, whose text is the upper-cased text; in list order.
std::span<const WatchRec> FindWatchEntries(const std::vector<WatchRec>& list, std::string_view upperText);

// The group whose monitored title occurs in the title; 0 when none.
int FindMonitoredGroup(const std::vector<WatchRec>& list, std::string_view upperTitle);
// The button entry that fires for the title, or nullptr.
const WatchRec* FindButtonWatch(const std::vector<WatchRec>& list, std::string_view upperTitle);

}  // namespace qlr
