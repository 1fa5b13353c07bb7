/*
 * Turns key releases into a short buffer of typed characters and matches its end against the
 * indexed phrases. A press only records whether the activation key went down last; the release
 * does the rest: it settles an offer on screen, extends the buffer, then offers or presses the
 * matched button through the host. The host holds the hint's state, so the steps ask it afresh.
 * The index is rebuilt lazily, just before it is used.
 */
#include "triggers/PhraseEngine.h"

#include <charconv>

namespace qlr {

namespace {

constexpr std::uint32_t kScanBackspace = 14;
constexpr std::uint32_t kScanControl = 29;
constexpr std::uint32_t kScanShift = 42;
constexpr std::uint32_t kScanGrave = 41;
constexpr char kGraveActivationItem[] = "` ~";

// Enter, Space and the cursor keys end a word: no phrase reaches across them.
bool IsWordBreak(std::uint32_t scanCode) {
  switch (scanCode) {
    case 28: case 57: case 71: case 72: case 73: case 75: case 77: case 79: case 80: case 81:
      return true;
    default:
      return false;
  }
}

std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

ActivationKey ActivationKeyFor(std::string_view settingsItem) {
  if (settingsItem == "Shift") return {kScanShift, 0};
  if (settingsItem == kGraveActivationItem) return {kScanGrave, 1};
  // Any other settings text falls back to Control.
  return {kScanControl, 0};
}

PhraseEngine::PhraseEngine(PhraseHost& host, Keyboard& keyboard, const GroupTable& table, const Options& options)
    : host_(host), keyboard_(keyboard), table_(table), options_(options) {}

std::uint32_t PhraseEngine::ScanCode(std::uint32_t virtualKey) { return keyboard_.MapVirtualKeyA(virtualKey, 0) & 0xFFFFu; }

void PhraseEngine::HandleHookKeyDown(std::uint32_t virtualKey) {
  // Each press overwrites the flag: in Ctrl+C the C clears what Ctrl set, so the later release of
  // Ctrl accepts nothing.
  activationKeyAlone_ = ScanCode(virtualKey) == ActivationKeyFor(options_.ActivationKey).scanCode;
}

void PhraseEngine::HandleHookKeyUp(std::uint32_t virtualKey) {
  if (host_.TypingRuns()) {
    buffer_.clear();
    return;
  }
  const ActivationKey activation = ActivationKeyFor(options_.ActivationKey);
  const std::uint32_t scanCode = ScanCode(virtualKey);
  const bool activationReleased = scanCode == activation.scanCode;
  // Released after another key (Ctrl+C): the offer is declined.
  if (activationReleased && !activationKeyAlone_ && host_.HintShowing()) host_.HideHint();
  if (activationReleased && host_.HintShowing()) {
    // A keyword with a comma is a watch offer; a phrase offer has an empty one and is settled in
    // MatchTyped.
    const std::string keyword = host_.HintKeyword();
    if (keyword.find(',') != std::string::npos) PressOfferedWatch(keyword, activation.extraBackspaces);
  }
  if (!options_.ShortPhrase) return;
  // The activation key that takes an offer adds nothing to what was typed.
  if (!(activationReleased && host_.HintShowing())) ChangeBuffer(virtualKey, scanCode);
  try {
    MatchTyped(activationReleased, activation.extraBackspaces);
  } catch (...) {
    // An exception from matching or pressing ends here and takes the offer down with it.
    host_.HideHint();
  }
}

void PhraseEngine::PressOfferedWatch(std::string_view keyword, std::size_t extraBackspaces) {
  const std::size_t comma = keyword.find(',');
  const std::optional<int> group = ParseNumber(keyword.substr(0, comma));
  const std::optional<int> button = ParseNumber(keyword.substr(comma + 1, 10));
  // Done even when the numbers do not parse, so an unreadable keyword still ends the offer without
  // a press.
  host_.HideHint();
  buffer_.clear();
  if (group && button) host_.PressButton(*group, *button, std::string(extraBackspaces, '\b'));
}

void PhraseEngine::ChangeBuffer(std::uint32_t virtualKey, std::uint32_t scanCode) {
  if (IsWordBreak(scanCode)) {
    buffer_.clear();
    return;
  }
  if (scanCode == kScanBackspace) {
    if (!buffer_.empty()) buffer_.pop_back();
    return;
  }
  // The key's unshifted character; keys without one add a 0, so no phrase matches across them.
  buffer_ += static_cast<char>(keyboard_.MapVirtualKeyA(virtualKey, 2) & 0xFFu);
  // The longest length must describe the current groups, or the trim could cut into a newly added
  // longer phrase.
  EnsureIndex();
  const std::size_t keep = index_.LongestPhrase();
  if (buffer_.size() > keep) buffer_.erase(0, buffer_.size() - keep);
}

void PhraseEngine::EnsureIndex() {
  if (!indexStale_) return;
  index_.Build(table_);
  indexStale_ = false;
}

void PhraseEngine::MatchTyped(bool activationReleased, std::size_t extraBackspaces) {
  if (buffer_.empty()) {
    if (host_.HintShowing()) host_.HideHint();
    return;
  }
  EnsureIndex();
  std::optional<PhraseIndex::Match> match = index_.Find(buffer_);
  if (match && !PhraseIndex::StillHolds(table_, *match, buffer_)) {
    // The groups changed without a word to the index: index them again before anything is pressed.
    PhrasesChanged();
    EnsureIndex();
    match = index_.Find(buffer_);
  }
  if (!match) {
    host_.HideHint();
    return;
  }
  // An empty keyword tells a phrase offer from a watch offer, which a matching phrase replaces.
  const bool phraseOffered = host_.HintShowing() && host_.HintKeyword().empty();
  if (phraseOffered && match->group == lastPhraseGroup_ && match->button == lastPhraseButton_) {
    // Another key can complete the same phrase again; the offer then just stays.
    if (!activationReleased) return;
    host_.HideHint();
    buffer_.clear();
    // One backspace for each typed character, plus the activation key's own: a phrase of 3 takes 3
    // with Control and 4 with the grave key.
    host_.PressButton(match->group, match->button, std::string(match->length + extraBackspaces, '\b'));
    return;
  }
  lastPhraseGroup_ = match->group;
  lastPhraseButton_ = match->button;
  host_.OfferPhrase(match->group, match->button);
}

}  // namespace qlr
