#pragma once
#include "ui/Control.h"

namespace qlr::ui {

// A one-line text box. With a password character every character shows as that one.
class Edit : public Control {
public:
  Edit(Form& owner, std::string name);
  bool TakesTyping() const override { return true; }
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

  char PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char ch);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  // A box that shows a name: narrow margins, and a text too wide for the box shows its start and
  // an ellipsis. The text itself stays whole.
  bool EndEllipsis() const { return endEllipsis_; }
  void SetEndEllipsis(bool endEllipsis);
  // Focusing the edit from the keyboard or the program selects all of its text.
  bool AutoSelect = true;
  void SelectAll();
  bool AllSelected() const { return allSelected_; }
  // Nothing selected, the caret after the last character.
  void MoveCaretToEnd();

  NotifyEvent OnChange;

  void FocusEntered() override;

  // The real widget's text was changed by the user.
  void UserEdited(std::string text);
  // The widget's own reaction to a typed character that no handler swallowed (headless only: a
  // real edit control does this itself).
  void TypeChar(char ch);

protected:
  // For kinds of edits with a peer of their own, which they make themselves.
  struct NoPeer {};
  Edit(Form& owner, std::string name, NoPeer);
  // The user changed the text; runs before OnChange.
  virtual void UserTextChanged() {}

private:
  char passwordChar_ = 0;
  bool allSelected_ = false;
  bool readOnly_ = false;
  bool endEllipsis_ = false;
};

}  // namespace qlr::ui
