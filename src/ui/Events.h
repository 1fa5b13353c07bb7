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

// Event handlers get the control that raised them. A key handler that sets the key (or character)
// to 0 swallows it: the control's own reaction does not happen.
using NotifyEvent = std::function<void(Control& sender)>;
using KeyEvent = std::function<void(Control& sender, std::uint16_t& key, ShiftState shift)>;
using KeyPressEvent = std::function<void(Control& sender, char& key)>;
using MouseEvent = std::function<void(Control& sender, MouseButton button, ShiftState shift, int x, int y)>;

}  // namespace qlr::ui
