#pragma once
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace qlr::ui {

class Form;
class DropTargetObject;

// The paths of a list of dropped files, in the order the list gives them.
std::vector<std::string> DroppedPaths(HDROP drop);

// A form's window as a target of the system's drag and drop, while the form takes dropped files
// or web addresses. A dragged web address (with the title of the shortcut it would make) goes to
// the form's link drop, dragged files to its file drop; anything else is refused. Once a window is
// such a target, files dragged from the shell come here and no longer as a dropped-files message.
// The drop reaches the form through a message posted to the window, so the program that dragged
// is free again before the form answers (it may open a modal window).
class Win32DropTarget {
public:
  Win32DropTarget(Form& form, HWND window);
  ~Win32DropTarget();
  Win32DropTarget(const Win32DropTarget&) = delete;
  Win32DropTarget& operator=(const Win32DropTarget&) = delete;

  // Registers the window, or takes it back, as the form's switches now say.
  void Sync();
  // Takes the window back before it is destroyed.
  void Revoke();
  // Handles the posted message that hands a finished drop to the form; false for other messages.
  bool DeliverIfMine(UINT msg);

private:
  Form& form_;
  HWND window_;
  UINT deliverMessage_;
  DropTargetObject* object_;
  bool registered_ = false;
};

}  // namespace qlr::ui
