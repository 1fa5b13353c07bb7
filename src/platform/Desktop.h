#pragma once
#include "platform/WindowHandle.h"

namespace qlr {

// The desktop's windows. Later features add the queries they need (find, title, class, program,
// rectangle, show and move).
class Desktop {
public:
  virtual ~Desktop() = default;

  virtual WindowHandle GetForegroundWindow() = 0;
  virtual bool SetForegroundWindow(WindowHandle window) = 0;
};

}  // namespace qlr
