#include "platform/SessionRecord.h"

#include <algorithm>
#include <cstring>

#include "platform/SystemInfoRules.h"

namespace qlr::sysinfo {

bool SessionRecordMeansLocked(const void* record, std::size_t bytes, unsigned majorVersion, unsigned minorVersion) {
  constexpr std::size_t kThroughFlags =
      offsetof(SessionRecord, Data) + offsetof(SessionRecordLevel1, SessionFlags) + sizeof(std::int32_t);
  if (record == nullptr || bytes < kThroughFlags) return false;
  // The system's buffer carries no promise of alignment: copy it into a record of our own.
  SessionRecord copy{};
  std::memcpy(&copy, record, std::min(bytes, sizeof copy));
  return copy.Level == kSessionRecordLevel1 &&
         SessionFlagsMeanLocked(copy.Data.Level1.SessionFlags, majorVersion, minorVersion);
}

}  // namespace qlr::sysinfo
