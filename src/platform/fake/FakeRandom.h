#pragma once
#include <cstdint>
#include <deque>

#include "platform/RandomSource.h"

namespace qlr {

// The simulated desktop's random generator: reproducible from its seed. Scripted words come out
// first, four bytes each in the machine's order, so that a test can choose what each draw sees;
// failures makes that many of the next calls fail.
class FakeRandom : public RandomSource {
public:
  explicit FakeRandom(std::uint64_t seed = 1) : state_(seed) {}
  bool GenRandom(void* buffer, std::size_t size) override;

  std::deque<std::uint32_t> words;
  int failures = 0;

private:
  std::uint64_t NextWord();
  std::uint64_t state_;
};

}  // namespace qlr
