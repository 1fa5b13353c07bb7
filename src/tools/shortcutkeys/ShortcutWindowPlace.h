#pragma once
#include "platform/Geometry.h"
#include "store/Options.h"

namespace qlr {

// Where the shortcut-key window keeps its size and place from one run of the program to the next.
class ShortcutWindowPlace {
public:
  virtual ~ShortcutWindowPlace() = default;
  // The remembered place, checked against the screen; a window without one is centred with its
  // client size.
  virtual WindowPlace Read(Size clientSize) = 0;
  virtual void Write(const WindowPlace& place) = 0;
};

}  // namespace qlr
