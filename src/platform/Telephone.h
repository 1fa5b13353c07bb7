#pragma once
#include <cstdint>
#include <string_view>

namespace qlr {

// The system's dialler (assisted telephony).
class Telephone {
public:
  virtual ~Telephone() = default;

  // Asks the dialler to call destination; 0 when the request was taken, an error code otherwise
  // (also when the system has no dialler).
  virtual std::int32_t tapiRequestMakeCall(std::string_view destination, std::string_view appName,
                                           std::string_view calledParty, std::string_view comment) = 0;
};

}  // namespace qlr
