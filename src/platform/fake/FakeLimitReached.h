#pragma once
#include <stdexcept>
#include <string>

namespace qlr {

// Thrown by the simulated desktop when a test's bound on virtual time or on message-processing
// steps is passed, so a text that waits for ever ends the test instead of hanging it.
class FakeLimitReached : public std::runtime_error {
public:
  explicit FakeLimitReached(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace qlr
