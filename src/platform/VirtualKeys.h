/*
 * Supplies compile-time constants: one-byte key codes in one namespace, 32-bit event flags in the
 * other. Letters and the main row's digits need no entry, as their codes equal the ASCII
 * characters; FakeEditWindow compares with 'C' and 'V' directly.
 */
#pragma once
#include <cstdint>

// Virtual-key codes and key-event flags with the values Windows gives them. Our own names, so
// that they never collide with the macros of the Windows headers.
namespace qlr::vk {

inline constexpr std::uint8_t Cancel = 0x03;
inline constexpr std::uint8_t Back = 0x08;
inline constexpr std::uint8_t Tab = 0x09;
inline constexpr std::uint8_t Clear = 0x0C;
inline constexpr std::uint8_t Return = 0x0D;
// These three codes leave the side open; 0xA0 to 0xA5 name the left or right key. A test on an
// event's key must accept both kinds, as IsAltKey does for Alt.
inline constexpr std::uint8_t Shift = 0x10;
inline constexpr std::uint8_t Control = 0x11;
inline constexpr std::uint8_t Menu = 0x12;  // Alt
inline constexpr std::uint8_t Pause = 0x13;
inline constexpr std::uint8_t Capital = 0x14;
inline constexpr std::uint8_t Escape = 0x1B;
inline constexpr std::uint8_t Space = 0x20;
inline constexpr std::uint8_t Prior = 0x21;
inline constexpr std::uint8_t Next = 0x22;
inline constexpr std::uint8_t End = 0x23;
inline constexpr std::uint8_t Home = 0x24;
inline constexpr std::uint8_t Left = 0x25;
inline constexpr std::uint8_t Up = 0x26;
inline constexpr std::uint8_t Right = 0x27;
inline constexpr std::uint8_t Down = 0x28;
inline constexpr std::uint8_t Insert = 0x2D;
inline constexpr std::uint8_t Delete = 0x2E;
inline constexpr std::uint8_t LWin = 0x5B;
inline constexpr std::uint8_t RWin = 0x5C;
inline constexpr std::uint8_t Apps = 0x5D;
// The pad's digits follow without gaps, so digit n is Numpad0 + n: 7 is 0x67.
inline constexpr std::uint8_t Numpad0 = 0x60;
inline constexpr std::uint8_t Multiply = 0x6A;
inline constexpr std::uint8_t Add = 0x6B;
inline constexpr std::uint8_t Separator = 0x6C;
inline constexpr std::uint8_t Subtract = 0x6D;
inline constexpr std::uint8_t Decimal = 0x6E;
inline constexpr std::uint8_t Divide = 0x6F;
// Later function keys count on from here: F5 is F1 + 4, 0x74.
inline constexpr std::uint8_t F1 = 0x70;
inline constexpr std::uint8_t Numlock = 0x90;
inline constexpr std::uint8_t Scroll = 0x91;
inline constexpr std::uint8_t LShift = 0xA0;
inline constexpr std::uint8_t RShift = 0xA1;
inline constexpr std::uint8_t LControl = 0xA2;
inline constexpr std::uint8_t RControl = 0xA3;
inline constexpr std::uint8_t LMenu = 0xA4;
inline constexpr std::uint8_t RMenu = 0xA5;

}  // namespace qlr::vk

namespace qlr::keyevent {

// The flags are single bits and combine: 0x0003 is the release of an extended key.
inline constexpr std::uint32_t ExtendedKey = 0x0001;
inline constexpr std::uint32_t KeyUp = 0x0002;

}  // namespace qlr::keyevent
