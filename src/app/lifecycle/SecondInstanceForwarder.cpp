#include "app/lifecycle/SecondInstanceForwarder.h"

#include "app/lifecycle/ForwardedCommand.h"

namespace qlr {

ForwardResult ForwardToRunningInstance(Instance& instance, Clock& clock, std::string_view first,
                                       std::string_view second) {
  const ForwardText text = ComposeForwardText(first, second);
  if (text.status == ForwardStatus::TooLong) return ForwardResult::TooLong;

  WindowHandle window = instance.FindRunningButtonWindow();
  for (std::uint32_t waited = 0; window == 0 && waited < kFindRunningWindowMs; waited += kFindRetryMs) {
    clock.Sleep(kFindRetryMs);
    window = instance.FindRunningButtonWindow();
  }
  if (window == 0) return ForwardResult::NoRunningWindow;

  std::uint16_t atom = 0;
  if (text.status == ForwardStatus::Ready) {
    atom = instance.GlobalAddAtomA(text.text);
    if (atom == 0) return ForwardResult::TooLong;
  }
  instance.SendSysCommand(window, kSecondInstanceCommand, atom);
  if (atom != 0) instance.GlobalDeleteAtom(atom);
  return ForwardResult::Delivered;
}

}  // namespace qlr
