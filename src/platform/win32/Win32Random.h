/*
 * Declares the system random source; after false the buffer may be only partly filled.
 */
#pragma once
#include "platform/RandomSource.h"

namespace qlr {

class Win32Random : public RandomSource {
public:
  bool GenRandom(void* buffer, std::size_t size) override;
};

}  // namespace qlr
