/*
 * Keeps a table from modifiers and key to hot-key id and turns presses into queued handler calls.
 * A press, sent directly or derived from a key event, is looked up in the table, and a match is
 * posted to the message pump. The handler therefore runs only when the program processes its
 * messages, not inside the press.
 */
#include "platform/fake/FakeHotKeys.h"

#include "platform/VirtualKeys.h"
#include "platform/fake/FakeKeyboard.h"
#include "platform/fake/FakeMessagePump.h"

namespace qlr {

namespace {
constexpr std::uint32_t kModAlt = 1, kModControl = 2, kModShift = 4, kModWin = 8;

bool IsModifierKey(std::uint8_t key) {
  switch (key) {
    case vk::Shift: case vk::Control: case vk::Menu: case vk::LWin: case vk::RWin:
    case vk::LShift: case vk::RShift: case vk::LControl: case vk::RControl: case vk::LMenu: case vk::RMenu:
      return true;
    default:
      return false;
  }
}
}  // namespace

bool FakeHotKeys::RegisterHotKey(std::int32_t id, std::uint32_t modifiers, std::uint32_t vk) {
  const Combination combination{modifiers, vk};
  // A combination that is already taken is refused even for the id that holds it. The id itself is
  // not checked, so one id may hold several combinations.
  if (otherPrograms_.count(combination) != 0 || registered_.count(combination) != 0) return false;
  registered_.emplace(combination, id);
  return true;
}

bool FakeHotKeys::UnregisterHotKey(std::int32_t id) {
  bool found = false;
  // Goes through the whole table because one id can stand for several combinations; erase hands
  // back the next position, so the loop advances itself only when nothing was removed.
  for (auto it = registered_.begin(); it != registered_.end();) {
    if (it->second == id) {
      it = registered_.erase(it);
      found = true;
    } else {
      ++it;
    }
  }
  return found;
}

void FakeHotKeys::HoldByOtherProgram(std::uint32_t modifiers, std::uint32_t vk) {
  otherPrograms_.insert({modifiers, vk});
}

void FakeHotKeys::ReleaseByOtherProgram(std::uint32_t modifiers, std::uint32_t vk) {
  otherPrograms_.erase({modifiers, vk});
}

std::optional<std::int32_t> FakeHotKeys::IdOf(std::uint32_t modifiers, std::uint32_t vk) const {
  const auto it = registered_.find({modifiers, vk});
  if (it == registered_.end()) return std::nullopt;
  return it->second;
}

bool FakeHotKeys::Press(std::uint32_t modifiers, std::uint32_t vk) {
  const std::optional<std::int32_t> id = IdOf(modifiers, vk);
  if (!id) return false;
  const std::intptr_t lParam = HotKeyLParam(modifiers, vk);
  // The id is copied into the message, so unregistering after the press does not recall it, while
  // handler_ is read at delivery and may have changed since. This object must outlive the queued
  // message.
  pump_.PostMessage([this, id = *id, lParam] {
    if (handler_) handler_(id, lParam);
  });
  return true;
}

void FakeHotKeys::OnKeyEvent(const FakeKeyEvent& event, const FakeKeyboard& keyboard) {
  // Modifiers only qualify another key: Ctrl+Shift+K looks up modifiers 2 | 4 = 6 when K goes
  // down.
  if (event.keyUp() || IsModifierKey(event.vk)) return;
  std::uint32_t modifiers = 0;
  if (keyboard.IsDown(vk::Menu)) modifiers |= kModAlt;
  if (keyboard.IsDown(vk::Control)) modifiers |= kModControl;
  if (keyboard.IsDown(vk::Shift)) modifiers |= kModShift;
  if (keyboard.IsDown(vk::LWin) || keyboard.IsDown(vk::RWin)) modifiers |= kModWin;
  Press(modifiers, event.vk);
}

}  // namespace qlr
