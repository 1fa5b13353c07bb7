#pragma once
#include <cstddef>

namespace qlr {

// The system's cryptographic random generator, for secrets such as generated passwords.
class RandomSource {
public:
  virtual ~RandomSource() = default;
  // Fills the buffer with random bytes; false when the generator failed.
  virtual bool GenRandom(void* buffer, std::size_t size) = 0;
};

}  // namespace qlr
