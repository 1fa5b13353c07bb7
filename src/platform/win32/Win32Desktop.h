#pragma once
#include "platform/Desktop.h"

namespace qlr {

// The real desktop's windows.
class Win32Desktop final : public Desktop {
public:
  WindowHandle GetForegroundWindow() override;
  bool SetForegroundWindow(WindowHandle window) override;
};

}  // namespace qlr
