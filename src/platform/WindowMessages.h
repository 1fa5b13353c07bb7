#pragma once
#include <cstdint>

// The window messages the portable code handles or sends, with their Win32 numbers, in one place.
namespace qlr::wm {

inline constexpr std::uint32_t Close = 0x0010;
inline constexpr std::uint32_t QueryEndSession = 0x0011;
inline constexpr std::uint32_t EndSession = 0x0016;
inline constexpr std::uint32_t DisplayChange = 0x007E;
inline constexpr std::uint32_t SysCommand = 0x0112;
inline constexpr std::uint32_t SessionChange = 0x02B1;
inline constexpr std::uint32_t ExitSizeMove = 0x0232;
// The clipboard's change notices: the viewer chain's two and the format listener's one.
inline constexpr std::uint32_t DrawClipboard = 0x0308;
inline constexpr std::uint32_t ChangeCbChain = 0x030D;
inline constexpr std::uint32_t ClipboardUpdate = 0x031D;

// The mouse: the hook library reports each mouse event of the session by one of these.

inline constexpr std::uint32_t MouseMove = 0x0200;
inline constexpr std::uint32_t LButtonDown = 0x0201;
inline constexpr std::uint32_t LButtonUp = 0x0202;
inline constexpr std::uint32_t LButtonDblClk = 0x0203;
inline constexpr std::uint32_t RButtonDown = 0x0204;
inline constexpr std::uint32_t RButtonUp = 0x0205;
inline constexpr std::uint32_t RButtonDblClk = 0x0206;
inline constexpr std::uint32_t MButtonDown = 0x0207;
inline constexpr std::uint32_t MButtonUp = 0x0208;
inline constexpr std::uint32_t MButtonDblClk = 0x0209;
inline constexpr std::uint32_t MouseWheel = 0x020A;
// The same events over a window's frame and caption.
inline constexpr std::uint32_t NcMouseMove = 0x00A0;
inline constexpr std::uint32_t NcLButtonDown = 0x00A1;
inline constexpr std::uint32_t NcLButtonUp = 0x00A2;
inline constexpr std::uint32_t NcLButtonDblClk = 0x00A3;
inline constexpr std::uint32_t NcRButtonDown = 0x00A4;
inline constexpr std::uint32_t NcRButtonUp = 0x00A5;
inline constexpr std::uint32_t NcRButtonDblClk = 0x00A6;
inline constexpr std::uint32_t NcMButtonDown = 0x00A7;
inline constexpr std::uint32_t NcMButtonUp = 0x00A8;
inline constexpr std::uint32_t NcMButtonDblClk = 0x00A9;

// A screen point as the hook packs it: x in the low and y in the high 16 bits.
constexpr std::uint32_t PackPoint(std::int32_t x, std::int32_t y) {
  return (static_cast<std::uint32_t>(x) & 0xFFFFu) | ((static_cast<std::uint32_t>(y) & 0xFFFFu) << 16);
}

}  // namespace qlr::wm

namespace qlr {

// The edit window hands every key event of the hook library on to the shortcut-key window as one
// of these messages, with the same virtual key and key data. They stay inside the program.
inline constexpr std::uint32_t WM_HOOKKEYDOWN = 1008;
inline constexpr std::uint32_t WM_HOOKKEYUP = 1009;

}  // namespace qlr
