/*
 * Checks how a key seen by the keyboard hook is packed into message data and read back. Each row
 * packs scan code and flags with KeyData, then feeds the result to IsRelease and
 * RelayedKeyMessage, so both sides must agree on the bits. A second table folds left and right
 * modifiers into one code.
 */
#include "platform/HookKeyEvent.h"

#include <gtest/gtest.h>

#include "platform/VirtualKeys.h"
#include "triggers/HookKeyRelay.h"

namespace qlr {
namespace {

// The key data the hook library posts, as a window's own key message would carry it.
TEST(HookKeyEvent, KeyDataOfPressesAndReleases) {
  struct Case {
    const char* name;
    std::uint32_t scan;
    bool extended, altDown, released;
    // The low word is the repeat count 1 and the scan code starts at bit 16. Bit 24 marks an
    // extended key, bit 29 Alt, and bits 30 and 31 a release: 0xC11D0001 is extended scan code
    // 0x1D, released.
    std::uint32_t data;
  };
  const Case cases[] = {
      {"A pressed", 0x1E, false, false, false, 0x001E0001u},
      {"A released", 0x1E, false, false, true, 0xC01E0001u},
      {"right Ctrl pressed", 0x1D, true, false, false, 0x011D0001u},
      {"right Ctrl released", 0x1D, true, false, true, 0xC11D0001u},
      {"F4 with Alt held", 0x3E, false, true, false, 0x203E0001u},
      {"a scan code above a byte keeps its low byte", 0x1E1, false, false, false, 0x00E10001u},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hookkey::KeyData(c.scan, c.extended, c.altDown, c.released), c.data) << c.name;
    EXPECT_EQ(hookkey::IsRelease(c.data), c.released) << c.name;
    EXPECT_EQ(RelayedKeyMessage(c.data), c.released ? WM_HOOKKEYUP : WM_HOOKKEYDOWN) << c.name;
  }
}

TEST(HookKeyEvent, LeftAndRightModifiersAreReportedByTheirGenericCodes) {
  struct Case {
    std::uint32_t reported, posted;
  };
  // Keys without a generic twin, such as the left Windows key, pass through unchanged.
  const Case cases[] = {
      {vk::LShift, vk::Shift},   {vk::RShift, vk::Shift},     {vk::LControl, vk::Control},
      {vk::RControl, vk::Control}, {vk::LMenu, vk::Menu},     {vk::RMenu, vk::Menu},
      {vk::Shift, vk::Shift},    {'A', 'A'},                  {vk::LWin, vk::LWin},
  };
  for (const Case& c : cases) EXPECT_EQ(hookkey::GenericVirtualKey(c.reported), c.posted) << c.reported;
}

}  // namespace
}  // namespace qlr
