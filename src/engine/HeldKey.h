#pragma once
#include <cstdint>

namespace qlr {

class KeyOutput;

// A key held down for the length of a scope. The owner normally releases it itself (Release or
// ReleaseBare); when the scope is left by an exception the destructor sends the bare key-up, so no
// key stays down system-wide after a failed run.
class HeldKey {
public:
  HeldKey(KeyOutput& keys, std::uint8_t vk) : keys_(keys), vk_(vk) {}
  ~HeldKey();
  HeldKey(const HeldKey&) = delete;
  HeldKey& operator=(const HeldKey&) = delete;

  // Key-down followed by the key pause / without a pause.
  void Press();
  void PressBare();
  // Key-up followed by the key pause / without a pause. Nothing when nothing is held.
  void Release();
  void ReleaseBare();

private:
  KeyOutput& keys_;
  std::uint8_t vk_;
  bool held_ = false;
};

}  // namespace qlr
