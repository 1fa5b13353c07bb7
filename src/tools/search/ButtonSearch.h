#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "store/GroupTable.h"

namespace qlr {

// The search window's settings menu, as the settings file keeps it.
struct SearchOptions {
  bool allGroups = true;
  bool caseSensitive = false;
  bool byName = true;
  bool byText = true;
};

// Name and Text cannot both be off: switching one off while the other is off switches the other
// back on.
void ToggleSearchByName(SearchOptions& options);
void ToggleSearchByText(SearchOptions& options);

inline constexpr char kPasswordProtectedText[] = "Password protected.";

// Whose texts may be searched and shown: a group without a password, or the shown group once it
// is unlocked. Every other group is locked, the shown one included while its password is not given.
struct GroupAccess {
  int shownGroup = 0;
  bool shownUnlocked = false;
  bool IsOpen(const GroupTable& table, int group) const;
};

// One found button, a row of the results.
struct SearchHit {
  int group = 0;
  int button = 0;
  std::string groupName;
  std::string caption;
  std::string text;  // kPasswordProtectedText for a locked group
};

// The results' hidden key: the group, a comma and the button, each read back whole.
std::string ResultKey(int group, int button);
struct ResultPlace {
  int group = 0;
  int button = 0;
};
std::optional<ResultPlace> ParseResultKey(std::string_view key);

// "0 Buttons Found", "1 Button Found", "2 Buttons Found", ...
std::string FoundText(int count);

// A search over the groups in slices, so the window takes the next keystroke between them. Each
// Start begins a new search and ends the one before: none of its rows is handed out after that,
// not even from inside a hand-out that started the new one.
//
// Buttons match by caption and, in groups whose texts are open, by their stored single-line text;
// letter case is folded for a..z only unless the search is case-sensitive. Each button is found at
// most once; an empty query finds nothing. The groups may change between slices: a slice reads
// only what the table holds at that moment.
class ButtonSearch {
public:
  ButtonSearch();
  ButtonSearch(const ButtonSearch&) = delete;
  ButtonSearch& operator=(const ButtonSearch&) = delete;
  ~ButtonSearch();

  // shownGroup is the only group searched when the options do not ask for all of them.
  void Start(std::string_view query, const SearchOptions& options, const GroupAccess& access);
  // Ends the search without a new one.
  void Cancel();

  using HitSink = std::function<void(SearchHit&& hit)>;
  // Looks at up to `budget` more buttons and hands each found one to sink. True while buttons are
  // left to look at.
  bool Step(const GroupTable& table, int budget, const HitSink& sink);
  bool Running() const { return running_; }
  // Counts the searches started; a hand-out compares it to see whether its search is still on.
  std::uint64_t Generation() const { return generation_; }

private:
  bool Matches(const std::string& field);

  struct Pattern;
  std::unique_ptr<Pattern> pattern_;
  SearchOptions options_;
  GroupAccess access_;
  int group_ = 0;
  int button_ = 1;
  int lastGroup_ = 0;
  bool running_ = false;
  std::uint64_t generation_ = 0;
  std::string folded_;  // the field being looked at, folded; kept to spare allocations
};

// The highlight of a shown button: inverted at once, then normal, inverted, normal, inverted,
// normal, one step a tick.
class ButtonFlash {
public:
  static constexpr unsigned kTickMs = 250;
  // The first state: inverted.
  bool Start() {
    count_ = 0;
    return true;
  }
  // The state after this tick, and whether it was the last.
  struct Step {
    bool inverted;
    bool last;
  };
  Step Tick() {
    const Step step{count_ % 2 == 1, count_ >= kLastCount};
    ++count_;
    return step;
  }

private:
  static constexpr int kLastCount = 4;
  int count_ = 0;
};

}  // namespace qlr
