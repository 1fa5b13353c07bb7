#pragma once
#include <cstdint>
#include <functional>

namespace qlr::ui {

class Control;

// Modifier keys and mouse buttons held during an event, as bits.
using ShiftState = unsigned;
inline constexpr ShiftState ssShift = 1u << 0;
inline constexpr ShiftState ssAlt = 1u << 1;
inline constexpr ShiftState ssCtrl = 1u << 2;
inline constexpr ShiftState ssLeft = 1u << 3;
inline constexpr ShiftState ssRight = 1u << 4;
inline constexpr ShiftState ssMiddle = 1u << 5;
inline constexpr ShiftState ssDouble = 1u << 6;

enum class MouseButton { Left, Right, Middle };

// A key going down or up. A handler that takes the key calls Accept(): the control's own reaction
// then does not happen. A handler may also rewrite the key; the control then sees the new one.
class KeyEvent {
public:
  KeyEvent(std::uint16_t key, ShiftState shift) : key(key), shift(shift) {}
  std::uint16_t key;
  ShiftState shift;
  void Accept() { accepted_ = true; }
  bool Accepted() const { return accepted_; }

private:
  bool accepted_ = false;
};

// A typed character, taken or rewritten the same way.
class CharEvent {
public:
  explicit CharEvent(char ch) : ch(ch) {}
  char ch;
  void Accept() { accepted_ = true; }
  bool Accepted() const { return accepted_; }

private:
  bool accepted_ = false;
};

// Event handlers get the control that raised them.
using NotifyEvent = std::function<void(Control& sender)>;
using KeyHandler = std::function<void(Control& sender, KeyEvent& event)>;
using CharHandler = std::function<void(Control& sender, CharEvent& event)>;
using MouseEvent = std::function<void(Control& sender, MouseButton button, ShiftState shift, int x, int y)>;

// Dragging one control onto another with the mouse. Over and drop points are in the target's own
// pixels; a handler of OnDragOver that takes the source sets accept.
using DragOverEvent = std::function<void(Control& sender, Control& source, int x, int y, bool& accept)>;
using DragDropEvent = std::function<void(Control& sender, Control& source, int x, int y)>;
// The drag of sender ended over target (nullptr: over nothing that took it) at a screen point.
using EndDragEvent = std::function<void(Control& sender, Control* target, int x, int y)>;

}  // namespace qlr::ui
