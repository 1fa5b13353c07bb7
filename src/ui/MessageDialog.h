#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "ui/Form.h"
#include "platform/SharedDialogs.h"

namespace qlr::ui {

class Button;
class IconView;
class Label;

// The standard message box: an icon and a caption by type, the text, and a row of buttons from
// the set. Enter clicks the default button (OK, else Yes, else the first), Escape the cancel
// button (Cancel, else No, else OK); the close box gives Cancel. A Help button shows the help
// topic and leaves the box open.
class MessageDialogForm final : public Form {
public:
  MessageDialogForm(Application& app, std::string_view text, MsgDlgType type, MsgDlgButtons buttons, int helpContext,
                    std::function<void(int helpContext)> onHelp);

  Label& Message;
  IconView& Icon;
  const std::vector<Button*>& Buttons() const { return buttons_; }

private:
  void Arrange();

  std::vector<Button*> buttons_;
};

const char* MessageDialogCaption(MsgDlgType type);

// Builds a message box, opens it at the mouse cursor inside the monitor's work area, on top of
// every window, and answers the modal result of the button pressed.
ModalResult ShowMessageDialog(Application& app, std::string_view text, MsgDlgType type, MsgDlgButtons buttons,
                              int helpContext, const std::function<void(int)>& onHelp);

}  // namespace qlr::ui
