#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/SystemInfoRules.h"
#include "platform/fake/FakeSystemInfo.h"

namespace qlr::sysinfo {
namespace {

TEST(SessionLock, Windows7ReportsTheStatesReversed) {
  struct Case {
    std::int32_t flags;
    unsigned major, minor;
    bool locked;
  };
  for (const Case& c : {Case{0, 10, 0, true}, Case{1, 10, 0, false}, Case{0, 6, 1, false}, Case{1, 6, 1, true},
                        Case{0, 6, 2, true}, Case{0, 6, 0, true},
                        // The system's "unknown" state is never taken for locked.
                        Case{-1, 10, 0, false}, Case{-1, 6, 1, false}}) {
    EXPECT_EQ(SessionFlagsMeanLocked(c.flags, c.major, c.minor), c.locked)
        << "flags " << c.flags << " on " << c.major << "." << c.minor;
  }
}

TEST(TimeZoneName, FollowsTheSystemsResult) {
  EXPECT_EQ(TimeZoneNameFor(kTimeZoneIdStandard, "W. Europe Standard Time", "W. Europe Daylight Time"),
            "W. Europe Standard Time");
  EXPECT_EQ(TimeZoneNameFor(kTimeZoneIdDaylight, "W. Europe Standard Time", "W. Europe Daylight Time"),
            "W. Europe Daylight Time");
  // A zone without daylight saving is still a known zone.
  EXPECT_EQ(TimeZoneNameFor(kTimeZoneIdUnknown, "Arabian Standard Time", ""), "Arabian Standard Time");
  EXPECT_EQ(TimeZoneNameFor(0xFFFFFFFFu, "Arabian Standard Time", ""), "Unknown timezone");
  EXPECT_EQ(TimeZoneNameFor(kTimeZoneIdStandard, std::string(40, 'x'), "").size(), 32u);
}

TEST(UserName, DropsTheTerminatingZero) {
  const char buffer[] = "alice\0\0\0";
  EXPECT_EQ(UserNameFromBuffer(buffer, 6), "alice");
  EXPECT_EQ(UserNameFromBuffer(buffer, 8), "alice");  // a length past the name's end
  EXPECT_EQ(UserNameFromBuffer(buffer, 0), "Unknown");
}

TEST(ExternalDrive, ReadsBusTypeAndRemovableMedia) {
  auto descriptor = [](std::uint32_t busType, std::uint8_t removable) {
    std::array<std::uint8_t, 548> d{};
    d[10] = removable;
    for (int i = 0; i < 4; ++i) d[28 + i] = static_cast<std::uint8_t>(busType >> (8 * i));
    return d;
  };
  const auto sata = descriptor(11, 0), usb = descriptor(7, 0), firewire = descriptor(4, 0),
             cardReader = descriptor(11, 1), scsi = descriptor(1, 0);
  EXPECT_FALSE(DescriptorMeansExternal(sata.data(), sata.size()));
  EXPECT_TRUE(DescriptorMeansExternal(usb.data(), usb.size()));
  EXPECT_TRUE(DescriptorMeansExternal(firewire.data(), firewire.size()));
  EXPECT_TRUE(DescriptorMeansExternal(cardReader.data(), cardReader.size()));
  EXPECT_FALSE(DescriptorMeansExternal(scsi.data(), scsi.size()));
  EXPECT_FALSE(DescriptorMeansExternal(usb.data(), 31));  // too short to hold the bus type
}

TEST(ExternalDrive, OnlyADriveLetterNamesADrive) {
  EXPECT_EQ(DriveLetterOf("e:\\data"), 'E');
  EXPECT_EQ(DriveLetterOf("C:"), 'C');
  EXPECT_EQ(DriveLetterOf("\\\\server\\share"), 0);
  EXPECT_EQ(DriveLetterOf(""), 0);
  EXPECT_EQ(AlphaByte(300), 44);
  EXPECT_EQ(AlphaByte(255), 255);
}

TEST(FakeSystemInfo, AnswersLikeAFailedQueryUntilTold) {
  FakeSystemInfo info;
  EXPECT_EQ(info.GetVolumeSerial('C'), 0u);
  EXPECT_FALSE(info.IsSessionLocked());
  EXPECT_EQ(info.GetSpecialFolder(csidl::LocalAppData), "");
  EXPECT_EQ(info.GetCompName(), "");
  EXPECT_EQ(info.GetCompNameEx(3), "");
  EXPECT_FALSE(info.IsExternalDrive("E:\\"));

  info.volumeSerials['C'] = 0x1234ABCD;
  info.specialFolders[csidl::LocalAppData] = "C:\\Users\\alice\\AppData\\Local";
  info.externalDrives.insert('E');
  EXPECT_EQ(info.GetVolumeSerial('c'), 0x1234ABCDu);
  EXPECT_EQ(info.GetSpecialFolder(csidl::LocalAppData), "C:\\Users\\alice\\AppData\\Local\\");
  EXPECT_TRUE(info.IsExternalDrive("e:\\backup"));
  EXPECT_FALSE(info.IsExternalDrive("\\\\server\\e"));

  EXPECT_TRUE(info.SetWindowAlpha(42, 300));
  EXPECT_EQ(info.windowAlpha[42], 44);
  info.layeredWindowsSupported = false;
  EXPECT_FALSE(info.SetWindowAlpha(42, 10));
  EXPECT_EQ(info.windowAlpha[42], 44);
}

}  // namespace
}  // namespace qlr::sysinfo
