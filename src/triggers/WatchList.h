#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qlr {

// Match modes of a button's window watch; kWatchAutomatic is added when the button is pressed at
// once instead of being offered.
inline constexpr int kWatchGroupMonitor = 0;
inline constexpr int kWatchBegins = 1;
inline constexpr int kWatchContains = 2;
inline constexpr int kWatchEnds = 3;
inline constexpr int kWatchEquals = 4;
inline constexpr int kWatchAutomatic = 128;

// Marker bytes at the end of a stored window-watch text.
inline constexpr char kWatchMarkBegins = '\xFA';
inline constexpr char kWatchMarkEnds = '\xFB';
inline constexpr char kWatchMarkEquals = '\xFC';
inline constexpr char kWatchMarkAutomatic = '\xFD';

struct WatchRec {
  std::string WatchText;  // upper case, markers removed
  int WatchGroup = 0;
  int WatchButton = 0;  // 0: the group's monitored window title
  int WatchMode = 0;
};

// One button's stored watch text as a list entry.
WatchRec DecodeWindowWatch(std::string_view windowWatch, int group, int button);

// The watch text as a user reads it: without the trailing marker bytes.
std::string WatchTextWithoutMarkers(std::string_view windowWatch);

// Does a button entry's mode match the upper-cased title? "Ends with" means the first occurrence of
// the text ends at the title's last character.
bool WatchMatches(int matchMode, std::string_view watchText, std::string_view upperTitle);

// The list the main timer scans; built in group and button order, then sorted by text (equal texts
// keep their order), so that a scan from the end finds the entry that sorts last.
class WatchList {
public:
  void Clear() { entries_.clear(); }
  void AddGroupMonitor(std::string_view monitorWindow, int group);
  void AddButtonWatch(std::string_view windowWatch, int group, int button);
  void Sort();

  const std::vector<WatchRec>& entries() const { return entries_; }
  int WatchCount() const { return static_cast<int>(entries_.size()); }

  // The group whose monitored title occurs in the title; 0 when none.
  int FindMonitoredGroup(std::string_view upperTitle) const;
  // The button entry that fires for the title, or nullptr.
  const WatchRec* FindButtonWatch(std::string_view upperTitle) const;

private:
  std::vector<WatchRec> entries_;
};

}  // namespace qlr
