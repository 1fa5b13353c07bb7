#pragma once
#include "store/SetupOptions.h"

namespace qlr {

// What the settings window asks of the button window and the program.
class SetupWindowHost {
public:
  virtual ~SetupWindowHost() = default;
  // An auto-hide mode or the idle time changed: the idle time starts anew with the new options.
  virtual void ResetFadeTimer() = 0;
  // Advanced window tracking on: clicks on the button window leave the focus where it was.
  virtual void ApplyAdvancedTracking(bool on) = 0;
  // The fade timer once the window closed; the button window's opacity decides (255 opaque).
  virtual int ButtonWindowAlpha() = 0;
  virtual void ApplyFadeTimer(const FadeTimerAfterClose& timer) = 0;
  // A page changed groups or buttons: the group lists are built anew and everything is saved.
  virtual void SaveChangedGroups() = 0;
  virtual void OpenHelp() = 0;
};

}  // namespace qlr
