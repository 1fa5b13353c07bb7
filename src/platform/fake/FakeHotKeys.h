#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "platform/HotKeys.h"
#include "platform/fake/KeyEventSink.h"

namespace qlr {

class FakeMessagePump;

// Hot keys on the simulated desktop: combinations other programs hold, this program's
// registrations by id, and the press of a combination (typed on the simulated keyboard or sent
// by a test) posted to the handler as the system posts its message.
class FakeHotKeys final : public HotKeys, public KeyEventSink {
public:
  explicit FakeHotKeys(FakeMessagePump& pump) : pump_(pump) {}

  void SetHotKeyHandler(Handler handler) override { handler_ = std::move(handler); }
  bool RegisterHotKey(std::int32_t id, std::uint32_t modifiers, std::uint32_t vk) override;
  bool UnregisterHotKey(std::int32_t id) override;

  // Another program holds (or lets go of) a combination.
  void HoldByOtherProgram(std::uint32_t modifiers, std::uint32_t vk);
  void ReleaseByOtherProgram(std::uint32_t modifiers, std::uint32_t vk);
  // The user presses a combination: false when no registration of the program has it.
  bool Press(std::uint32_t modifiers, std::uint32_t vk);
  // The id registered for a combination, if any.
  std::optional<std::int32_t> IdOf(std::uint32_t modifiers, std::uint32_t vk) const;
  // Registrations of the program now.
  std::size_t RegisteredCount() const { return registered_.size(); }

  // A key going down on the simulated keyboard with the modifiers then held.
  void OnKeyEvent(const FakeKeyEvent& event, const FakeKeyboard& keyboard) override;

private:
  using Combination = std::pair<std::uint32_t, std::uint32_t>;
  FakeMessagePump& pump_;
  Handler handler_;
  std::set<Combination> otherPrograms_;
  std::map<Combination, std::int32_t> registered_;
};

}  // namespace qlr
