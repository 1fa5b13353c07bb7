#pragma once
#include "platform/WindowHandle.h"

namespace qlr::ui {

// What changed on a control, so that its peer can bring the real widget up to date.
enum class Change {
  Bounds,
  Visible,
  Enabled,
  Text,
  Font,
  Color,
  Checked,
  Items,
  Selection,
  Style,  // anything fixed when a real window is made: password character, multiple selection, columns...
  Icon,
  Parent,        // moved into another container (a page, a group box)
  SelectedText,  // the selected text was replaced
  Scroll,        // brings the caret or the current item into view
  SystemMenu,    // a form's own window-menu commands
  Alpha,         // a form's see-through level and click-through
  Drag,          // a drag of the control was asked for, or it ended
  Repaint,       // paint the control again at once, as it stands
  DropDown,      // a combo box's list was asked to drop down
};

// The backend's half of a control. The portable control holds the state; its peer shows it (a
// real window) or does nothing (headless). A peer reports what the user does by calling the
// control's User... functions.
class ControlPeer {
public:
  virtual ~ControlPeer() = default;
  virtual void Sync(Change what) = 0;
  virtual void SetFocus() = 0;
  virtual void BringToForeground() = 0;
  virtual WindowHandle Handle() const = 0;
};

class Timer;

class TimerPeer {
public:
  virtual ~TimerPeer() = default;
  // Interval or Enabled changed: restart the count.
  virtual void Sync() = 0;
};

}  // namespace qlr::ui
