#pragma once
#include <stdexcept>
#include <utility>

#include "ui/Application.h"
#include "ui/Control.h"
#include "ui/Form.h"

// What every action of the scripted test user shares.
namespace qlr::ui::headless {

// Runs an action as the real message loop would: an escaped error goes to the application's
// handler, or, without one, out of the action.
template <class Action>
void Act(Control& control, Action&& action) {
  Application& app = control.App();
  app.Dispatch(std::forward<Action>(action), control.Owner().ClassName());
  app.RethrowPending();
}

// A user cannot act on a hidden or disabled control: that is a fault of the test.
inline void RequireUsable(const Control& control) {
  if (!control.Owner().Visible() || !control.Showing() || !control.Enabled()) {
    throw std::logic_error("the user cannot reach \"" + control.Name() + "\": hidden or disabled");
  }
}

}  // namespace qlr::ui::headless
