/*
 * Checks the rules that turn raw Windows answers into the program's own values: session lock
 * state, time zone name, user name, external drives, drive letters and window alpha. The rule
 * tests pass literal inputs to the rule functions, and the session record test first builds a byte
 * image and then varies the length it reports. The last test drives FakeSystemInfo, which gives
 * empty or false answers until its public fields are filled.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/SessionRecord.h"
#include "platform/SystemInfoRules.h"
#include "platform/fake/FakeSystemInfo.h"

namespace qlr::sysinfo {
namespace {

// Flag 0 means locked on 6.0, 6.2 and 10.0, but on 6.1 it means unlocked and 1 means locked. Both
// neighbours of 6.1 are in the table, so a rule written as "6.1 and older" would fail on 6.0.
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

// The record as the system lays it out: the level, then the 8-byte aligned data whose session
// state sits at byte 12 and whose lock flags sit at byte 16.
std::array<std::uint8_t, 160> SessionRecordBytes(std::uint32_t level, std::int32_t state, std::int32_t flags) {
  std::array<std::uint8_t, 160> bytes{};
  // Stores the low byte first, so state 4 at offset 12 becomes 04 00 00 00. A negative flag such
  // as -1 arrives here as FF FF FF FF through the cast to unsigned.
  auto put = [&](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  put(0, level);
  put(8, 1);  // session id
  put(12, static_cast<std::uint32_t>(state));
  put(16, static_cast<std::uint32_t>(flags));
  return bytes;
}

TEST(SessionLock, TheRecordIsReadAtTheSystemsOffsets) {
  constexpr std::int32_t kActive = 0, kDisconnected = 4;
  struct Case {
    const char* what;
    std::uint32_t level;
    std::int32_t state, flags;
    unsigned major, minor;
    // The length told to the rule; the array itself stays 160 bytes. The flags fill bytes 16 to
    // 19, so 20 is the shortest length that holds them and 19 must give "not locked".
    std::size_t bytes;
    bool locked;
  };
  for (const Case& c : {
           Case{"active, unlocked, Windows 10", 1, kActive, kSessionStateUnlock, 10, 0, 160, false},
           Case{"active, locked, Windows 10", 1, kActive, kSessionStateLock, 10, 0, 160, true},
           Case{"disconnected, unlocked, Windows 8", 1, kDisconnected, kSessionStateUnlock, 6, 2, 160, false},
           Case{"active, unlocked, Windows 7", 1, kActive, 0, 6, 1, 160, false},
           Case{"active, locked, Windows 7", 1, kActive, 1, 6, 1, 160, true},
           Case{"unknown lock state", 1, kActive, kSessionStateUnknown, 10, 0, 160, false},
           Case{"another level", 2, kActive, kSessionStateLock, 10, 0, 160, false},
           Case{"cut short before the flags", 1, kActive, kSessionStateLock, 10, 0, 19, false},
           Case{"cut short after the flags", 1, kActive, kSessionStateLock, 10, 0, 20, true},
       }) {
    const auto record = SessionRecordBytes(c.level, c.state, c.flags);
    EXPECT_EQ(SessionRecordMeansLocked(record.data(), c.bytes, c.major, c.minor), c.locked) << c.what;
  }
  // A full length does not make up for a null record: the pointer has to be checked before any
  // offset is read.
  EXPECT_FALSE(SessionRecordMeansLocked(nullptr, 160, 10, 0));
}

TEST(TimeZoneName, FollowsTheSystemsResult) {
  EXPECT_EQ(TimeZoneNameFor(kTimeZoneIdStandard, "W. Europe Standard Time", "W. Europe Daylight Time"),
            "W. Europe Standard Time");
  EXPECT_EQ(TimeZoneNameFor(kTimeZoneIdDaylight, "W. Europe Standard Time", "W. Europe Daylight Time"),
            "W. Europe Daylight Time");
  // A zone without daylight saving is still a known zone.
  EXPECT_EQ(TimeZoneNameFor(kTimeZoneIdUnknown, "Arabian Standard Time", ""), "Arabian Standard Time");
  // A failed query gives "Unknown timezone" even though a usable standard name was passed in.
  EXPECT_EQ(TimeZoneNameFor(0xFFFFFFFFu, "Arabian Standard Time", ""), "Unknown timezone");
  // Names are cut at 32 characters, so 40 letters come back as 32.
  EXPECT_EQ(TimeZoneNameFor(kTimeZoneIdStandard, std::string(40, 'x'), "").size(), 32u);
}

TEST(UserName, DropsTheTerminatingZero) {
  const char buffer[] = "alice\0\0\0";
  // Length 6 counts the five letters and the terminating zero.
  EXPECT_EQ(UserNameFromBuffer(buffer, 6), "alice");
  EXPECT_EQ(UserNameFromBuffer(buffer, 8), "alice");  // a length past the name's end
  // With length 0 the buffer is ignored, although it holds a name, and the fallback is returned.
  EXPECT_EQ(UserNameFromBuffer(buffer, 0), "Unknown");
}

// Either sign is enough: a USB or 1394 bus with fixed media, or removable media on an internal
// bus.
TEST(ExternalDrive, FollowsBusTypeAndRemovableMedia) {
  constexpr std::uint32_t kSata = 11, kScsi = 1;
  EXPECT_FALSE(DriveIsExternal(kSata, false));
  EXPECT_TRUE(DriveIsExternal(kBusTypeUsb, false));
  EXPECT_TRUE(DriveIsExternal(kBusType1394, false));
  EXPECT_TRUE(DriveIsExternal(kSata, true));  // a card reader
  EXPECT_FALSE(DriveIsExternal(kScsi, false));
}

TEST(ExternalDrive, OnlyADriveLetterNamesADrive) {
  EXPECT_EQ(DriveLetterOf("e:\\data"), 'E');
  EXPECT_EQ(DriveLetterOf("C:"), 'C');
  EXPECT_EQ(DriveLetterOf("\\\\server\\share"), 0);
  EXPECT_EQ(DriveLetterOf(""), 0);
  // Alpha keeps only the low byte and is not clamped to 255: 300 - 256 = 44.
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
  // The serial was stored under 'C' and is found by 'c', so the lookup must fold case.
  EXPECT_EQ(info.GetVolumeSerial('c'), 0x1234ABCDu);
  // The folder was stored without a closing backslash; the answer adds one.
  EXPECT_EQ(info.GetSpecialFolder(csidl::LocalAppData), "C:\\Users\\alice\\AppData\\Local\\");
  EXPECT_TRUE(info.IsExternalDrive("e:\\backup"));
  EXPECT_FALSE(info.IsExternalDrive("\\\\server\\e"));

  EXPECT_TRUE(info.SetWindowAlpha(42, 300));
  EXPECT_EQ(info.windowAlpha[42], 44);
  info.layeredWindowsSupported = false;
  // A refused call must leave the recorded alpha alone, so 44 from the earlier call is still there
  // afterwards.
  EXPECT_FALSE(info.SetWindowAlpha(42, 10));
  EXPECT_EQ(info.windowAlpha[42], 44);
}

}  // namespace
}  // namespace qlr::sysinfo
