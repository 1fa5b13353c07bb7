/*
 * Keeps an edit's text, selection flag and style. Typed characters run from TypeChar into
 * UserEdited, which stores the text, then calls UserTextChanged and OnChange.
 */
#include "ui/Edit.h"

#include "ui/Form.h"
#include "ui/KeyRules.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

// The peer is made here and not in the delegated constructor, so a derived kind can finish its own
// construction first.
Edit::Edit(Form& owner, std::string name) : Edit(owner, std::move(name), NoPeer{}) { CreatePeer(); }

Edit::Edit(Form& owner, std::string name, NoPeer) : Control(owner.App(), &owner, std::move(name)) {
  SetTabStop(true);
  SetBackColor(clWindow);
  SetBounds(0, 0, Scale(121), Scale(23));
}

void Edit::SetPasswordChar(char ch) { Assign(passwordChar_, ch, Change::Style); }

void Edit::SetReadOnly(bool readOnly) { Assign(readOnly_, readOnly, Change::Style); }

void Edit::SetEndEllipsis(bool endEllipsis) { Assign(endEllipsis_, endEllipsis, Change::Style); }

void Edit::SelectAll() {
  allSelected_ = true;
  Changed(Change::Selection);
}

void Edit::MoveCaretToEnd() {
  allSelected_ = false;
  Changed(Change::Selection);
}

void Edit::FocusEntered() {
  if (AutoSelect) SelectAll();
}

void Edit::UserEdited(std::string text) {
  allSelected_ = false;
  if (text == Text()) return;
  KeepUserText(std::move(text));
  UserTextChanged();
  if (OnChange) OnChange(*this);
}

void Edit::TypeChar(char ch) {
  if (readOnly_) return;
  std::string text = Text();
  // The first character replaces a full selection: "abc" and 'x' start again from an empty text.
  // The cast keeps bytes above 0x7F from counting as negative where char is signed.
  if (allSelected_ && (ch == '\b' || static_cast<unsigned char>(ch) >= 0x20)) {
    text.clear();
    allSelected_ = false;
    if (ch == '\b') {
      UserEdited(std::move(text));
      return;
    }
  }
  if (TypeAtEnd(text, ch)) UserEdited(std::move(text));
}

std::unique_ptr<ControlPeer> Edit::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

}  // namespace qlr::ui
