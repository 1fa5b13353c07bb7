#pragma once
#include <functional>

#include "ui/InputForm.h"
#include "ui/ListForm.h"
#include "platform/SharedDialogs.h"

namespace qlr::ui {

class Application;

// The shared dialogs on the widget layer: the message box, the query window and the selection
// list, placed by the mouse cursor and kept on top of every window.
class FormDialogs final : public SharedDialogs {
public:
  explicit FormDialogs(Application& app);

  // Shows the help topic of a message box's Help button.
  std::function<void(int helpContext)> OnHelp;
  // Brings the button window forward before a query (see InputForm).
  std::function<void()> BringProgramForward;

  InputForm& InputWindow() { return input_; }
  ListForm& ListWindow() { return list_; }

  ModalResult MyMessageDlg(std::string_view text, MsgDlgType type, MsgDlgButtons buttons,
                           int helpContext = 0) override;
  bool InputQuery(std::string_view caption, std::string_view prompt, std::string& text) override;
  bool PlainQuery(std::string_view caption, std::string_view prompt, std::string& text) override;
  bool InputQueryPos(std::string_view caption, std::string_view prompt, std::string& text) override;
  bool InputCheckPos(std::string_view caption, std::string_view prompt, std::string_view checkCaption,
                     std::string& text, bool& checked) override;
  ModalResult ShowListWindow(const ListWindowRequest& request, std::string& listSelection,
                             std::vector<int>& selected) override;

private:
  void SizeAndPlaceList(const ListWindowRequest& request);

  Application& app_;
  InputForm input_;
  ListForm list_;
};

}  // namespace qlr::ui
