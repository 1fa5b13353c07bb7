/*
 * Searches the button table in slices and converts between result places and their text keys.
 * Start fixes the query, options and access; Step then walks groups and buttons from a stored
 * position and passes hits to the sink. A generation number, raised by Start and Cancel, lets a
 * running Step notice that its sink ended or replaced the search.
 */
#include "tools/search/ButtonSearch.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <functional>

#include "base/AsciiCase.h"
#include "base/StoredLineCodes.h"

namespace qlr {

void ToggleSearchByName(SearchOptions& options) {
  options.byName = !options.byName;
  if (!options.byName && !options.byText) options.byText = true;
}

void ToggleSearchByText(SearchOptions& options) {
  options.byText = !options.byText;
  if (!options.byName && !options.byText) options.byName = true;
}

bool GroupAccess::IsOpen(const GroupTable& table, int group) const {
  // Groups count from 1 and the number is the index itself, so the range is checked before the
  // table is read.
  if (group < 1 || group > table.GroupCount()) return false;
  if (table.Groups[static_cast<std::size_t>(group)].Password.empty()) return true;
  return group == shownGroup && shownUnlocked;
}

std::string ResultKey(int group, int button) { return std::to_string(group) + "," + std::to_string(button); }

std::optional<ResultPlace> ParseResultKey(std::string_view key) {
  const auto comma = key.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto number = [](std::string_view text) -> std::optional<int> {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole part must be a number: "3,4" passes, while "3,", "3,4x" and "1,2,3" fail. Zero
    // passes too, so callers check the range against the table.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
  };
  const auto group = number(key.substr(0, comma));
  const auto button = number(key.substr(comma + 1));
  if (!group || !button) return std::nullopt;
  return ResultPlace{*group, *button};
}

std::string FoundText(int count) {
  return count == 1 ? std::string("1 Button Found") : std::to_string(count) + " Buttons Found";
}

// The query with its searcher, which keeps iterators into the query: both live on the heap, so
// neither moves while the search runs.
struct ButtonSearch::Pattern {
  explicit Pattern(std::string text) : query(std::move(text)), searcher(query.begin(), query.end()) {}
  std::string query;
  // Linear in the field's length whatever the query, so a long query over long texts stays quick.
  std::boyer_moore_searcher<std::string::const_iterator> searcher;
};

ButtonSearch::ButtonSearch() = default;
ButtonSearch::~ButtonSearch() = default;

void ButtonSearch::Start(std::string_view query, const SearchOptions& options, const GroupAccess& access) {
  ++generation_;
  options_ = options;
  access_ = access;
  // Folded once here, to be compared with fields that Matches folds the same way.
  pattern_ = std::make_unique<Pattern>(options.caseSensitive ? std::string(query) : AsciiUpperCase(query));
  group_ = options.allGroups ? 1 : access.shownGroup;
  // No real end for all groups: Step compares with the current group count, so groups added during
  // the search are reached.
  lastGroup_ = options.allGroups ? std::numeric_limits<int>::max() : access.shownGroup;
  button_ = 1;
  // An empty pattern would match every non-empty field, and a shown group of 0 is no group.
  running_ = !query.empty() && group_ >= 1;
}

void ButtonSearch::Cancel() {
  ++generation_;
  running_ = false;
}

bool ButtonSearch::Matches(const std::string& field) {
  const std::string* haystack = &field;
  if (!options_.caseSensitive) {
    folded_.resize(field.size());
    std::transform(field.begin(), field.end(), folded_.begin(), AsciiUpperOf);
    haystack = &folded_;
  }
  const auto begin = haystack->cbegin(), end = haystack->cend();
  return std::search(begin, end, pattern_->searcher) != end;
}

bool ButtonSearch::Step(const GroupTable& table, int budget, const HitSink& sink) {
  const std::uint64_t generation = generation_;
  for (int looked = 0; running_ && looked < budget;) {
    // Checked anew on each round because the table may have shrunk since the last slice.
    if (group_ > lastGroup_ || group_ > table.GroupCount()) {
      running_ = false;
      break;
    }
    const GroupRec& group = table.Groups[static_cast<std::size_t>(group_)];
    if (button_ > group.NumButtons()) {
      // Moving to the next group costs no budget; only buttons count.
      ++group_;
      button_ = 1;
      continue;
    }
    // Advanced before the hand-out: if sink calls Start, a later increment would skip the new
    // search's first button.
    const int index = button_++;
    ++looked;
    const ButtonRec& button = group.Buttons[static_cast<std::size_t>(index)];
    const bool open = access_.IsOpen(table, group_);
    // A locked group can still match by name; its text is neither searched nor handed out.
    const bool found = (options_.byName && Matches(button.Name)) || (open && options_.byText && Matches(button.Text));
    if (!found) continue;
    sink(SearchHit{group_, index, group.Name, button.Name,
                   open ? WithoutLiteralMarks(button.Text) : std::string(kPasswordProtectedText)});
    // The hand-out started another search: this one is over, and the state is the new one's.
    if (generation_ != generation) return running_;
  }
  // A budget used up on the very last button still gives true; the next Step finds the end.
  return running_;
}

}  // namespace qlr
