#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Telephone.h"

namespace qlr {

// Records the calls the program asks for.
class FakeTelephone : public Telephone {
public:
  struct Call {
    std::string destination, appName, calledParty, comment;
  };

  std::int32_t tapiRequestMakeCall(std::string_view destination, std::string_view appName,
                                   std::string_view calledParty, std::string_view comment) override {
    calls.push_back({std::string(destination), std::string(appName), std::string(calledParty), std::string(comment)});
    return result;
  }

  std::vector<Call> calls;
  std::int32_t result = 0;  // what the dialler answers
};

}  // namespace qlr
