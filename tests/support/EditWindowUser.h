#pragma once
#include <string>
#include <vector>

#include "ui/Memo.h"
#include "ui/MessageDialog.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::testsupport {

// The user replaces a field's whole text by typing.
inline void Retype(ui::Control& control, const std::string& text) {
  ui::headless::Focus(control);
  if (auto* memo = dynamic_cast<ui::Memo*>(&control)) memo->SelectAll();
  ui::headless::TypeText(control.Owner(), text);
}

// The next message box: its text goes into told, and it is answered with the button of that caption.
inline void AnswerMessageWith(ui::HeadlessBackend& backend, std::vector<std::string>& told, std::string button) {
  backend.AnswerNextModal([&told, button = std::move(button)](ui::Form& form) {
    told.push_back(static_cast<ui::MessageDialogForm&>(form).Message.Caption());
    ui::headless::ClickButton(form, button);
  });
}

}  // namespace qlr::testsupport
