#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "ui/Form.h"

namespace qlr::ui {

class Button;
class CheckBox;
class Edit;
class Label;

// The text query window, made once and reused: a prompt, one edit box, an optional check box,
// OK and Cancel. Enter in the edit box acts as OK and is not typed; Escape, Cancel or the close
// box answer false and leave the caller's text (and check state) as they were.
class InputForm final : public Form {
public:
  explicit InputForm(Application& app);

  Label& Label1;
  Edit& EditBox;
  CheckBox& CheckBox1;
  Button& OkButton;
  Button& CancelButton;

  // Brings the program's own window forward before a query, so the query can take the focus
  // from the program the user works in.
  std::function<void()> BringProgramForward;

  // Masked, centred on the screen (passwords).
  bool InputQuery(std::string_view caption, std::string_view prompt, std::string& text);
  // Plain, centred on the screen.
  bool PlainQuery(std::string_view caption, std::string_view prompt, std::string& text);
  // Plain, at the mouse cursor.
  bool InputQueryPos(std::string_view caption, std::string_view prompt, std::string& text);
  // Plain with a check box, at the mouse cursor.
  bool InputCheckPos(std::string_view caption, std::string_view prompt, std::string_view checkCaption,
                     std::string& text, bool& checked);

  // Lays the window out around the edit box and centres it on the screen.
  void ArrangeItems();

private:
  void Prepare(std::string_view caption, std::string_view prompt, const std::string& text, bool masked,
               bool withCheckBox);
  bool Ask(std::string& text, bool* checked);
  void FormShow();
  void EditBoxKeyPress(CharEvent& event);
};

}  // namespace qlr::ui
