#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qlr {

struct GroupTable;

// The shortcut phrases of all buttons, upper-cased, kept as a tree of reversed phrases: a key
// release walks back from the end of the typed characters only as far as the longest phrase, so
// its cost does not grow with the number of phrases. Every button with a phrase is kept, so the
// edit window can ask who else already uses one.
class PhraseIndex {
public:
  // Longer phrases could never be typed into the buffer whole; typing never finds them.
  static constexpr std::size_t kMaxPhraseLength = 255;

  struct Match {
    int group = 0;
    int button = 0;
    std::size_t length = 0;  // of the phrase
  };

  // Groups 1..GroupCount() in order, and in each its buttons in order.
  void Build(const GroupTable& table);
  // The button whose phrase the typed bytes end with; when several do, the first in group and
  // button order.
  std::optional<Match> Find(std::string_view typed) const;
  // Every button whose phrase equals the phrase, ignoring the case of ASCII letters; in group and
  // button order.
  std::vector<Match> FindAll(std::string_view phrase) const;
  // Whether the button still has the phrase the index found for it (the groups may have changed
  // since the index was built).
  static bool StillHolds(const GroupTable& table, const Match& match, std::string_view typed);
  // The length of the longest phrase; 0 when no button has one.
  std::size_t LongestPhrase() const { return longest_; }

private:
  struct Node {
    int firstButton = -1;  // index into buttons_ of the first button whose phrase ends here
    int lastButton = -1;   // and of the last; the others are chained through nextSame_
  };
  std::int32_t Child(std::int32_t node, unsigned char byte) const;

  std::vector<Node> nodes_;
  std::unordered_map<std::uint64_t, std::int32_t> edges_;  // (node << 8 | byte) -> child
  std::vector<Match> buttons_;
  std::vector<int> nextSame_;  // per entry of buttons_: the next button with the same phrase, or -1
  std::size_t longest_ = 0;
};

}  // namespace qlr
