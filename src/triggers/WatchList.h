#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "store/WatchRec.h"

namespace qlr {

struct GroupTable;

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

// The group whose monitored title occurs in the title; 0 when none.
int FindMonitoredGroup(const std::vector<WatchRec>& list, std::string_view upperTitle);
// The button entry that fires for the title, or nullptr.
const WatchRec* FindButtonWatch(const std::vector<WatchRec>& list, std::string_view upperTitle);

}  // namespace qlr
