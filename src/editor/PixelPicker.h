#pragma once
#include <optional>
#include <string>

namespace qlr {

// The magnifier as the edit window's catalogue reaches it.
class PixelPicker {
public:
  virtual ~PixelPicker() = default;
  // "x,y,BBGGRR" of the pixel the user took with the left Control key; nullopt when cancelled.
  virtual std::optional<std::string> SelectPixel() = 0;
};

}  // namespace qlr
