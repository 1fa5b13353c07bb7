/*
 * Builds a message box from a set of button bits, sizes it by its measured text and shows it
 * modally. The constructor settles the button set, picks the default and cancel buttons, creates
 * the buttons in table order and then lays everything out. ShowMessageDialog relies on that
 * finished size to place the window before it opens.
 */
#include "ui/MessageDialog.h"

#include <algorithm>
#include <array>
#include <string>

#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/Button.h"
#include "ui/DialogPlacement.h"
#include "ui/IconView.h"
#include "ui/Label.h"

namespace qlr::ui {

namespace {

// Ties a bit of the requested set to the caption and modal result of its button. Help has mrNone,
// so its click runs the handler without ending the dialog.
struct ButtonKind {
  MsgDlgButtons bit;
  const char* caption;
  ModalResult result;
};

// In the order the box shows them.
constexpr std::array<ButtonKind, 11> kButtonKinds = {{
    {mbYes, "&Yes", mrYes},
    {mbNo, "&No", mrNo},
    {mbOK, "OK", mrOk},
    {mbCancel, "Cancel", mrCancel},
    {mbAbort, "&Abort", mrAbort},
    {mbRetry, "&Retry", mrRetry},
    {mbIgnore, "&Ignore", mrIgnore},
    {mbAll, "&All", mrAll},
    {mbNoToAll, "N&o to All", mrNoToAll},
    {mbYesToAll, "Yes to &All", mrYesToAll},
    {mbHelp, "&Help", mrNone},
}};

// Lengths before scaling; Arrange passes them through Scale.
constexpr int kMargin = 11;
constexpr int kIconSize = 32;
constexpr int kIconGap = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 6;

SystemIcon IconOf(MsgDlgType type) {
  switch (type) {
    case MsgDlgType::mtWarning:
      return SystemIcon::Warning;
    case MsgDlgType::mtError:
      return SystemIcon::Error;
    case MsgDlgType::mtInformation:
      return SystemIcon::Information;
    case MsgDlgType::mtConfirmation:
      return SystemIcon::Question;
  }
  // A type with no case above gets no icon.
  return SystemIcon::None;
}

// Yes, No and Cancel together give Yes. Abort and Retry contain neither OK nor Yes, so table order
// decides and gives Abort.
MsgDlgButtons DefaultOf(MsgDlgButtons buttons) {
  if (buttons & mbOK) return mbOK;
  if (buttons & mbYes) return mbYes;
  for (const ButtonKind& kind : kButtonKinds) {
    if (buttons & kind.bit) return kind.bit;
  }
  return 0;
}

// Zero matches no table entry: with Abort, Retry and Ignore, no button is marked as the cancel
// button.
MsgDlgButtons CancelOf(MsgDlgButtons buttons) {
  if (buttons & mbCancel) return mbCancel;
  if (buttons & mbNo) return mbNo;
  if (buttons & mbOK) return mbOK;
  return 0;
}

}  // namespace

const char* MessageDialogCaption(MsgDlgType type) {
  switch (type) {
    case MsgDlgType::mtWarning:
      return "Warning";
    case MsgDlgType::mtError:
      return "Error";
    case MsgDlgType::mtInformation:
      return "Information";
    case MsgDlgType::mtConfirmation:
      return "Confirmation";
  }
  return "";
}

MessageDialogForm::MessageDialogForm(Application& app, std::string_view text, MsgDlgType type, MsgDlgButtons buttons,
                                     int helpContext, std::function<void(int)> onHelp)
    : Form(app, "TMessageForm", "MessageDialog"), Message(Add<Label>("Message")), Icon(Add<IconView>("Image")) {
  SetBorderStyle(BorderStyle::Dialog);
  SetCaption(MessageDialogCaption(type));
  Message.SetCaption(std::string(text));
  Message.SetWordWrap(true);
  Icon.SetIcon(IconOf(type));
  // Help alone does not close the box, so it counts as an empty set here. This must come before
  // the next line, so that the added OK becomes both the default and the cancel button.
  if ((buttons & ~mbHelp) == 0) buttons |= mbOK;  // a box always has a way out
  const MsgDlgButtons defaultButton = DefaultOf(buttons), cancelButton = CancelOf(buttons);
  for (const ButtonKind& kind : kButtonKinds) {
    if ((buttons & kind.bit) == 0) continue;
    Button& button = Add<Button>(std::string("Button") + kind.caption);
    button.SetCaption(kind.caption);
    button.modalResult = kind.result;
    button.SetDefault(kind.bit == defaultButton);
    button.Cancel = kind.bit == cancelButton;
    if (kind.bit == mbHelp) {
      // Captures copies, because the handler runs after the constructor's parameters are gone.
      // With an empty onHelp the click does nothing.
      button.OnClick = [onHelp, helpContext](Control&) {
        if (onHelp) onHelp(helpContext);
      };
    }
    if (kind.bit == defaultButton) SetActiveControl(&button);
    buttons_.push_back(&button);
  }
  // Comes last because the width depends on how many buttons were added.
  Arrange();
}

void MessageDialogForm::Arrange() {
  Backend& backend = App().GetBackend();
  const Rect work = PrimaryMonitor(App().Monitors()).workArea;
  // Long text wraps at half the work area, but not below 200 scaled units: a work area 1920 wide
  // allows 960.
  const int maxTextWidth = std::max(Scale(200), work.Width() / 2);
  const Size text = backend.MeasureText(Message.Font(), Message.Caption(), maxTextWidth);
  const int textLeft = Scale(kMargin + kIconSize + kIconGap);
  const int buttonWidth = Scale(kButtonWidth), buttonHeight = Scale(kButtonHeight), gap = Scale(kButtonGap);
  const int count = static_cast<int>(buttons_.size());
  const int rowWidth = count * buttonWidth + (count - 1) * gap;
  // The wider of the text and the button row decides. Unscaled, three buttons take 3 * 75 + 2 * 6
  // = 237, or 259 with margins; a text 100 wide needs only 55 + 100 + 11 = 166, so the width is
  // 259.
  const int clientWidth = std::max(textLeft + text.width + Scale(kMargin), rowWidth + 2 * Scale(kMargin));
  Icon.SetBounds(Scale(kMargin), Scale(kMargin), Scale(kIconSize), Scale(kIconSize));
  Message.SetBounds(textLeft, Scale(kMargin), text.width, text.height);
  const int buttonTop = Scale(kMargin) + std::max(Scale(kIconSize), text.height) + Scale(kMargin) + gap;
  int left = (clientWidth - rowWidth) / 2;
  for (Button* button : buttons_) {
    button->SetBounds(left, buttonTop, buttonWidth, buttonHeight);
    left += buttonWidth + gap;
  }
  SetClientWidth(clientWidth);
  SetClientHeight(buttonTop + buttonHeight + Scale(kMargin));
}

ModalResult ShowMessageDialog(Application& app, std::string_view text, MsgDlgType type, MsgDlgButtons buttons,
                              int helpContext, const std::function<void(int)>& onHelp) {
  MessageDialogForm dialog(app, text, type, buttons, helpContext, onHelp);
  const Point at = PlaceOverCursor(Size{dialog.Width(), dialog.Height()}, app.CursorPos(), app.Monitors());
  dialog.SetBounds(at.x, at.y, dialog.Width(), dialog.Height());
  dialog.SetStayOnTop(true);
  return dialog.ShowModal();
}

}  // namespace qlr::ui
