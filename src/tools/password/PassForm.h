#pragma once
#include <string>

#include "tools/password/PasswordGenerator.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/SpinEdit.h"

namespace qlr {

class RandomSource;

// The dialog that makes a random password from the character sets the user ticks. After OK the
// password is in PasswordText.
class TPassForm final : public ui::Form {
public:
  TPassForm(ui::Application& app, RandomSource& random);

  ui::Label& PassLengthLabel;
  ui::SpinEdit& PassLength;
  ui::GroupBox& IncludeBox;
  ui::CheckBox& UpperCaseBox;
  ui::CheckBox& LowerCaseBox;
  ui::CheckBox& NumberBox;
  ui::CheckBox& Special1Box;
  ui::CheckBox& Special2Box;
  ui::CheckBox& ExcludeBox;
  ui::Button& GenerateButton;
  ui::Button& CancelButton;

  std::string PasswordText;

  // What the controls say now.
  PasswordChoice Choice() const;

  void FormShow();
  void BoxClick();
  void GenerateButtonClick();
  void CancelButtonClick();

private:
  void UpdateGenerateButton();

  RandomSource& random_;
};

}  // namespace qlr
