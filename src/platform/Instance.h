#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/WindowHandle.h"

namespace qlr {

// One running program per session, and the hand-over of a second start's command line.
class Instance {
public:
  virtual ~Instance() = default;

  // Creates the session-wide marker (CreateSemaphoreA "QlrSemaphore"); false when another process
  // already holds it. A marker that cannot be made at all counts as first.
  virtual bool CreateInstanceMarker() = 0;
  // A global atom holding text; 0 on failure.
  virtual std::uint16_t GlobalAddAtomA(std::string_view text) = 0;
  virtual void GlobalDeleteAtom(std::uint16_t atom) = 0;
  virtual std::string GlobalGetAtomNameA(std::uint16_t atom) = 0;
  // WM_SYSCOMMAND, sent: returns after the running program has handled it.
  virtual void SendSysCommand(WindowHandle window, std::uint32_t code, std::uint32_t lParam) = 0;
};

}  // namespace qlr
