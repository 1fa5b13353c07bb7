#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Keyboard.h"
#include "store/GroupTable.h"
#include "store/Options.h"
#include "triggers/PhraseIndex.h"

namespace qlr {

// What the phrase engine asks of, and tells, the button window.
class PhraseHost {
public:
  virtual ~PhraseHost() = default;

  // A typing run is going on: its own keys must never build phrases.
  virtual bool TypingRuns() = 0;
  // The phrase hint shows; its keyword is empty for a phrase offer and "group,button" for a
  // window-watch offer.
  virtual bool HintShowing() = 0;
  virtual std::string HintKeyword() = 0;
  virtual void HideHint() = 0;
  // Offers the button in the hint over the foreground window, with an empty keyword.
  virtual void OfferPhrase(int group, int button) = 0;
  // prefix: backspaces typed before the button's text.
  virtual void PressButton(int group, int button, std::string_view prefix) = 0;
};

// The activation key chosen in the settings: its scan code, and the backspaces its own character
// needs (the grave-accent key types one).
struct ActivationKey {
  std::uint32_t scanCode = 29;
  std::size_t extraBackspaces = 0;
};
ActivationKey ActivationKeyFor(std::string_view settingsItem);

// Shortcut phrases: the key events of the whole session come in; when the characters typed last
// end with a button's phrase the button is offered, and the activation key released alone erases
// the phrase and presses the button. The same key presses a button a window watch offers.
//
// The typed characters are the user's keystrokes, passwords included: they are kept only as far
// back as the longest phrase reaches, emptied on every reset, and written nowhere.
class PhraseEngine {
public:
  PhraseEngine(PhraseHost& host, Keyboard& keyboard, const GroupTable& table, const Options& options);

  void HandleHookKeyDown(std::uint32_t virtualKey);
  void HandleHookKeyUp(std::uint32_t virtualKey);

  // A press, a change of the window in front, a locked session: what was typed no longer counts.
  void ClearBuffer() { buffer_.clear(); }
  // The groups changed: the phrases are indexed again before the next key is matched.
  void PhrasesChanged() { indexStale_ = true; }
  // The phrases of the groups as they are now (indexed again first when they changed).
  const PhraseIndex& CurrentIndex() {
    EnsureIndex();
    return index_;
  }

  const std::string& PhraseBuffer() const { return buffer_; }
  int LastPhraseGroup() const { return lastPhraseGroup_; }
  int LastPhraseButton() const { return lastPhraseButton_; }

private:
  std::uint32_t ScanCode(std::uint32_t virtualKey);
  void PressOfferedWatch(std::string_view keyword, std::size_t extraBackspaces);
  void ChangeBuffer(std::uint32_t virtualKey, std::uint32_t scanCode);
  void MatchTyped(bool activationReleased, std::size_t extraBackspaces);
  void EnsureIndex();

  PhraseHost& host_;
  Keyboard& keyboard_;
  const GroupTable& table_;
  const Options& options_;
  PhraseIndex index_;
  bool indexStale_ = true;
  std::string buffer_;
  int lastPhraseGroup_ = -1;
  int lastPhraseButton_ = -1;
  bool activationKeyAlone_ = false;
};

}  // namespace qlr
