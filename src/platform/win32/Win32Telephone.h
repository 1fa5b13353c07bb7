#pragma once
#include "platform/Telephone.h"

namespace qlr {

// Assisted telephony of tapi32, looked up when a call is asked for: a system without it answers
// with an error instead of keeping the program from starting.
class Win32Telephone final : public Telephone {
public:
  std::int32_t tapiRequestMakeCall(std::string_view destination, std::string_view appName,
                                   std::string_view calledParty, std::string_view comment) override;
};

}  // namespace qlr
