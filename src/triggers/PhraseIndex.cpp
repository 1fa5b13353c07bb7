/*
 * Stores the groups' phrases as a tree read from last character to first, so typed text can be
 * matched backwards from its newest character. Build refills the tree and numbers the buttons in
 * group order; Find and FindAll walk it through Child. A node where a phrase ends heads a chain of
 * the buttons sharing it. Matches are a snapshot of the table, which is why StillHolds compares
 * one with the table again.
 */
#include "triggers/PhraseIndex.h"

#include "base/AsciiCase.h"
#include "store/GroupTable.h"

namespace qlr {

namespace {
// The low 8 bits hold the byte, so no two edges share a key: node 2 with byte 65 gives 577.
std::uint64_t EdgeKey(std::int32_t node, unsigned char byte) {
  return (static_cast<std::uint64_t>(node) << 8) | byte;
}
}  // namespace

void PhraseIndex::Build(const GroupTable& table) {
  nodes_.assign(1, Node{});
  edges_.clear();
  buttons_.clear();
  nextSame_.clear();
  longest_ = 0;
  for (int g = 1; g <= table.GroupCount(); ++g) {
    const GroupRec& group = table.Groups[static_cast<std::size_t>(g)];
    for (int b = 1; b <= group.NumButtons(); ++b) {
      const std::string& phrase = group.Buttons[static_cast<std::size_t>(b)].ShortcutPhrase;
      if (phrase.empty()) continue;
      const std::string upper = AsciiUpperCase(phrase);
      std::int32_t node = 0;
      for (auto it = upper.rbegin(); it != upper.rend(); ++it) {
        const auto byte = static_cast<unsigned char>(*it);
        // A new node's number is the current size, so it must be pushed at once to sit at that
        // index.
        auto [edge, added] = edges_.try_emplace(EdgeKey(node, byte), static_cast<std::int32_t>(nodes_.size()));
        if (added) nodes_.push_back(Node{});
        node = edge->second;
      }
      // Buttons come in order, so the first one that reaches a node is the one typing finds.
      Node& end = nodes_[static_cast<std::size_t>(node)];
      const int entry = static_cast<int>(buttons_.size());
      buttons_.push_back(Match{g, b, upper.size()});
      nextSame_.push_back(-1);
      if (end.firstButton < 0) end.firstButton = entry;
      else nextSame_[static_cast<std::size_t>(end.lastButton)] = entry;
      end.lastButton = entry;
      // Longer phrases stay in the tree for FindAll, but Find never walks that far, so they do not
      // count here.
      if (upper.size() <= kMaxPhraseLength && upper.size() > longest_) longest_ = upper.size();
    }
  }
}

std::int32_t PhraseIndex::Child(std::int32_t node, unsigned char byte) const {
  const auto edge = edges_.find(EdgeKey(node, byte));
  return edge == edges_.end() ? -1 : edge->second;
}

std::optional<PhraseIndex::Match> PhraseIndex::Find(std::string_view typed) const {
  if (nodes_.empty()) return std::nullopt;
  int first = -1;
  std::int32_t node = 0;
  const std::size_t stop = typed.size() > kMaxPhraseLength ? typed.size() - kMaxPhraseLength : 0;
  for (std::size_t i = typed.size(); i-- > stop;) {
    node = Child(node, static_cast<unsigned char>(typed[i]));
    if (node < 0) break;
    const int here = nodes_[static_cast<std::size_t>(node)].firstButton;
    // The lowest entry wins, not the longest phrase: with TW as entry 2 and BTW as entry 5, typing
    // BTW finds TW.
    if (here >= 0 && (first < 0 || here < first)) first = here;
  }
  if (first < 0) return std::nullopt;
  return buttons_[static_cast<std::size_t>(first)];
}

std::vector<PhraseIndex::Match> PhraseIndex::FindAll(std::string_view phrase) const {
  std::vector<Match> found;
  if (nodes_.empty() || phrase.empty()) return found;
  std::int32_t node = 0;
  for (std::size_t i = phrase.size(); i-- > 0 && node >= 0;) {
    node = Child(node, static_cast<unsigned char>(AsciiUpperOf(phrase[i])));
  }
  // Unlike Find, only the node of the whole phrase counts, so asking for BTW does not return TW.
  if (node < 0) return found;
  for (int entry = nodes_[static_cast<std::size_t>(node)].firstButton; entry >= 0;
       entry = nextSame_[static_cast<std::size_t>(entry)]) {
    found.push_back(buttons_[static_cast<std::size_t>(entry)]);
  }
  return found;
}

bool PhraseIndex::StillHolds(const GroupTable& table, const Match& match, std::string_view typed) {
  if (match.group < 1 || match.group > table.GroupCount()) return false;
  const GroupRec& group = table.Groups[static_cast<std::size_t>(match.group)];
  // The length is checked before the subtraction below, which would wrap around if typed were
  // shorter.
  if (match.button < 1 || match.button > group.NumButtons() || match.length > typed.size()) return false;
  const std::string& phrase = group.Buttons[static_cast<std::size_t>(match.button)].ShortcutPhrase;
  return phrase.size() == match.length && AsciiUpperCase(phrase) == typed.substr(typed.size() - match.length);
}

}  // namespace qlr
