#pragma once
#include <cstddef>
#include <cstdint>

// The extended session record that the session query answers for its class 25 (ANSI form).
// The cross compiler's system headers do not declare it, so it is declared here as the system
// documents it. Its data part holds 64-bit times, so the system aligns it to 8 bytes: the session
// state sits at byte 12 and the flags at byte 16, on 32-bit and 64-bit Windows alike.
namespace qlr::sysinfo {

inline constexpr int kSessionInfoExClass = 25;
inline constexpr std::uint32_t kSessionRecordLevel1 = 1;

struct SessionRecordLevel1 {
  std::uint32_t SessionId;
  std::int32_t SessionState;  // the connect state: 0 is an active session
  std::int32_t SessionFlags;  // lock state: 0 locked, 1 unlocked, -1 unknown (reversed on Windows 7)
  char WinStationName[33];
  char UserName[21];
  char DomainName[18];
  alignas(8) std::int64_t LogonTime;
  std::int64_t ConnectTime;
  std::int64_t DisconnectTime;
  std::int64_t LastInputTime;
  std::int64_t CurrentTime;
  std::uint32_t IncomingBytes;
  std::uint32_t OutgoingBytes;
  std::uint32_t IncomingFrames;
  std::uint32_t OutgoingFrames;
  std::uint32_t IncomingCompressedBytes;
  std::uint32_t OutgoingCompressedBytes;
};

struct SessionRecord {
  std::uint32_t Level;
  union {
    SessionRecordLevel1 Level1;
  } Data;
};

// The documented layout, the same in every build.
static_assert(alignof(std::int64_t) <= 8 && alignof(SessionRecord) == 8);
static_assert(offsetof(SessionRecord, Data) == 8);
static_assert(offsetof(SessionRecordLevel1, SessionState) == 4 && offsetof(SessionRecordLevel1, SessionFlags) == 8);
static_assert(offsetof(SessionRecord, Data) + offsetof(SessionRecordLevel1, SessionState) == 12);
static_assert(offsetof(SessionRecord, Data) + offsetof(SessionRecordLevel1, SessionFlags) == 16);
static_assert(offsetof(SessionRecordLevel1, WinStationName) == 12 && offsetof(SessionRecordLevel1, UserName) == 45 &&
              offsetof(SessionRecordLevel1, DomainName) == 66);
static_assert(offsetof(SessionRecordLevel1, LogonTime) == 88 && offsetof(SessionRecordLevel1, IncomingBytes) == 128);
static_assert(sizeof(SessionRecordLevel1) == 152 && sizeof(SessionRecord) == 160);

// Whether a record as the query answered it (bytes of it) says the session is locked, on the
// given system version. A record that is cut short or of another level says nothing: not locked.
bool SessionRecordMeansLocked(const void* record, std::size_t bytes, unsigned majorVersion, unsigned minorVersion);

}  // namespace qlr::sysinfo
