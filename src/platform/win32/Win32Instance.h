#pragma once
#include "platform/Instance.h"

namespace qlr {

// The single-instance marker and the hand-over of a second start's command line, on the real system.
// The marker's handle stays open for the life of the first program.
class Win32Instance final : public Instance {
public:
  ~Win32Instance() override;
  bool CreateInstanceMarker() override;
  std::uint16_t GlobalAddAtomA(std::string_view text) override;
  void GlobalDeleteAtom(std::uint16_t atom) override;
  std::string GlobalGetAtomNameA(std::uint16_t atom) override;
  void SendSysCommand(WindowHandle window, std::uint32_t code, std::uint32_t lParam) override;

private:
  void* marker_ = nullptr;
};

}  // namespace qlr
