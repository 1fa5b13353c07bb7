/*
 * Connects the window's controls to its handlers and turns a choice or a close into a modal
 * result. Each activation puts the selection on the first row, clears the result and starts a
 * timer that runs once to bring the window to the front. A choice stores the line's text before it
 * sets the result, and FormClose looks at that result to tell a choice from a cancel.
 */
#include "ui/ListForm.h"

#include "platform/VirtualKeys.h"
#include "ui/Button.h"
#include "ui/ListBox.h"

namespace qlr::ui {

ListForm::ListForm(Application& app)
    : Form(app, "TListForm", "ListForm"),
      List(Add<ListBox>("List")),
      SelectButton(Add<Button>("SelectButton")),
      ListTimer(app, 50, false) {
  SetCaption("Select");
  SetBorderStyle(BorderStyle::SizeToolWin);
  SetStayOnTop(true);
  ui::Font listFont = Font();
  listFont.size = 10;
  List.SetFont(listFont);
  List.SetItemHeight(Scale(17));
  SelectButton.SetCaption("Select");
  SetMinTrackSize(Size{Scale(180), Scale(140)});
  SetBounds(Left(), Top(), Scale(240), Scale(260));

  OnActivate = [this](Control&) { FormActivate(); };
  ListTimer.OnTimer = [this](Timer&) { ListTimerTimer(); };
  List.OnDblClick = [this](Control&) { ChooseCurrentLine(); };
  SelectButton.OnClick = [this](Control&) { ChooseCurrentLine(); };
  List.OnKeyDown = [this](Control&, KeyEvent& event) { ListKeyDown(event); };
  OnClose = [this](Form&, CloseAction& action) { FormClose(action); };
  OnResize = [this](Control&) { FormResize(); };
  // The SetBounds call above ran before OnResize was assigned, so the first layout is done by
  // hand.
  FormResize();
}

void ListForm::FormActivate() {
  List.SetFocus();
  if (List.Count() > 0) List.SetItemIndex(0);
  // The window is reused: a leftover mrOk would make FormClose take a cancel for a choice.
  SetModalResult(mrNone);
  ListTimer.SetEnabled(true);
}

void ListForm::ListTimerTimer() {
  ListTimer.SetEnabled(false);
  // Once the window is up, take the foreground from the program the user was in; a choice made
  // before the timer came has closed it, and typing goes on in that program by then.
  if (Visible()) BringToForeground();
}

void ListForm::ChooseCurrentLine() {
  // In an empty list Enter and the button arrive with no row selected; the window then stays open.
  if (List.ItemIndex() < 0) return;
  ListSelection = List.Items()[static_cast<std::size_t>(List.ItemIndex())];
  SetModalResult(mrOk);
}

void ListForm::ListKeyDown(KeyEvent& event) {
  if (event.key == vk::Return) {
    event.Accept();
    ChooseCurrentLine();
  } else if (event.key == vk::Escape) {
    event.Accept();
    Close();
  }
}

void ListForm::FormClose(CloseAction& action) {
  if (GetModalResult() == mrNone) SetModalResult(mrAbort);
  action = CloseAction::Hide;
}

void ListForm::FormResize() {
  const int buttonHeight = SelectButton.Height();
  // With a client area of 240 by 260 and a button 25 high, the button starts at 235 and the list
  // ends there.
  SelectButton.SetBounds(1, ClientHeight() - buttonHeight, ClientWidth() - 2, buttonHeight);
  List.SetBounds(0, 0, ClientWidth(), ClientHeight() - buttonHeight);
}

}  // namespace qlr::ui
