/*
 * Plays the program around a run with plain fields: window calls change flags, counters and
 * histories, while undo and the return to the target really use the engine's platform. Groups are
 * searched in order, ignoring ASCII case, and the first match decides.
 */
#include "engine/StandaloneTypingHost.h"

#include "base/AsciiCase.h"
#include "engine/Engine.h"
#include "engine/KeyOutput.h"

namespace qlr {

void StandaloneTypingHost::HaltTyping() {
  blinkTimerEnabled = false;
  ++haltCount;
}

void StandaloneTypingHost::UndoTyping(Engine& engine) {
  // Without a target the keystroke count is kept, so a later undo can still use it.
  if (engine.TargetWindow == 0) return;
  Platform& platform = engine.platform();
  platform.desktop.SetForegroundWindow(engine.TargetWindow);
  platform.clock.Sleep(startDelay);
  // Taken once, so a TypedKeyCount that changes while Backspaces are sent or messages handled does
  // not alter how many are sent.
  const std::int32_t keys = engine.TypedKeyCount;
  for (std::int32_t i = 0; i < keys; ++i) {
    engine.keys().SendKey('\b');
    platform.pump.ProcessMessages();
  }
  engine.TypedKeyCount = 0;
}

void StandaloneTypingHost::BringTargetWindowBack(Engine& engine) {
  Platform& platform = engine.platform();
  if (engine.TargetWindow != 0) platform.desktop.SetForegroundWindow(engine.TargetWindow);
  // The delay is waited even when there is no target window.
  platform.clock.Sleep(startDelay);
}

void StandaloneTypingHost::SetWindowCaption(std::string_view text) {
  caption = text;
  captionHistory.push_back(caption);
}

void StandaloneTypingHost::RestoreWindowCaption() {
  caption = windowCaption;
  captionHistory.push_back(caption);
}

void StandaloneTypingHost::SelectStep(std::size_t start, std::size_t length) {
  selections.emplace_back(start, length);
}

std::optional<Rect> StandaloneTypingHost::VisibleButtonWindowRect() const {
  if (!buttonWindowVisible) return std::nullopt;
  return buttonWindowRect;
}

void StandaloneTypingHost::PutButtonWindowOnTop() {
  if (buttonWindowVisible) ++buttonWindowPutOnTop;
}

void StandaloneTypingHost::ChangeWindowCaption(std::string_view text) {
  // Changing the base caption as well makes a later RestoreWindowCaption return to this text.
  windowCaption = text;
  SetWindowCaption(text);
}

bool StandaloneTypingHost::ShowGroup(std::string_view name) {
  for (const Group& group : groups) {
    if (!SameTextAscii(group.name, name)) continue;
    shownGroup = group.name;
    // Worked out anew on each call, so showing a group with a password again locks it even after
    // UnlockShownGroup.
    shownGroupUnlocked = group.password.empty();
    groupsShown.push_back(shownGroup);
    return true;
  }
  return false;
}

std::optional<ButtonModel::SubButton> StandaloneTypingHost::FindSubButton(std::string_view groupName,
                                                                         std::string_view caption) const {
  for (const Group& group : groups) {
    if (!SameTextAscii(group.name, groupName)) continue;
    for (const auto& [buttonCaption, text] : group.buttons) {
      // The exact comparison works because ShowGroup stores the group's own spelling, not the one
      // asked for.
      if (SameTextAscii(buttonCaption, caption)) return SubButton{text, group.password, group.name == shownGroup};
    }
    return std::nullopt;
  }
  return std::nullopt;
}

void StandaloneTypingHost::SetMainTimer(bool enabled) {
  mainTimerEnabled = enabled;
  mainTimerChanges.push_back(enabled);
}

}  // namespace qlr
