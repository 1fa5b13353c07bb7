#pragma once
#include <string>

#include "ui/Form.h"
#include "ui/Timer.h"

namespace qlr::ui {

class Button;
class ListBox;

// The selection list window, made once and reused. The caller fills List, places the window and
// shows it modally. A double click, the Select button or Enter on a selected line chooses it:
// ListSelection takes its text and the result is OK. Escape or the close box give Abort and
// leave ListSelection alone. The window is hidden, never destroyed, when it closes.
class ListForm final : public Form {
public:
  explicit ListForm(Application& app);

  ListBox& List;
  Button& SelectButton;
  Timer ListTimer;
  std::string ListSelection;

private:
  void FormActivate();
  void ListTimerTimer();
  void ChooseCurrentLine();
  void ListKeyDown(KeyEvent& event);
  void FormClose(CloseAction& action);
  void FormResize();
};

}  // namespace qlr::ui
