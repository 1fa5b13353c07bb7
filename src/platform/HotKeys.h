#pragma once
#include <cstdint>
#include <functional>

namespace qlr {

// System-wide hot keys (RegisterHotKey, UnregisterHotKey, WM_HOTKEY). A combination is held by at
// most one registration in the whole session, this program's or another's. As on the system, a
// second registration under an id that already holds a key adds the new key and keeps the old one.
class HotKeys {
public:
  virtual ~HotKeys() = default;

  // A press of a registered key: its id and the message's lParam (modifiers in the low word, the
  // virtual key in the high word). Delivered on the user-interface thread while it handles messages.
  using Handler = std::function<void(std::int32_t id, std::intptr_t lParam)>;
  virtual void SetHotKeyHandler(Handler handler) = 0;

  // False when the combination is already registered anywhere in the session.
  virtual bool RegisterHotKey(std::int32_t id, std::uint32_t modifiers, std::uint32_t vk) = 0;
  // Releases every key registered under the id; false when it held none.
  virtual bool UnregisterHotKey(std::int32_t id) = 0;
};

// The lParam of a hot-key message.
inline constexpr std::intptr_t HotKeyLParam(std::uint32_t modifiers, std::uint32_t vk) {
  return static_cast<std::intptr_t>((modifiers & 0xFFFFu) | ((vk & 0xFFFFu) << 16));
}

}  // namespace qlr
