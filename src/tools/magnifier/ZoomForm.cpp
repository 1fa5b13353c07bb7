/*
 * Polls the pointer and two keys from a 50 ms timer while the zoom window is shown modally. A tick
 * redraws the picture and refreshes the status bar and PixelText, then checks the keys, so a key
 * takes the text that this tick left. FormShow starts the timer and closing stops it.
 */
#include "tools/magnifier/ZoomForm.h"

#include "platform/Desktop.h"
#include "platform/Keyboard.h"
#include "platform/VirtualKeys.h"
#include "tools/magnifier/MagnifierView.h"
#include "ui/Application.h"

namespace qlr {

namespace {
constexpr char kHowTo[] =
    "Use the magnifying window to find the screen location.\nPress the Control key to grab the pixel color, Escape "
    "to exit.";
constexpr std::uint32_t kUnreadable = 0xFFFFFFFFu;

// The top bit of the 16-bit state means the key is held now; the low bit is masked off, so an
// earlier press does not count.
bool Down(Keyboard& keyboard, int key) {
  return (static_cast<std::uint16_t>(keyboard.GetAsyncKeyState(key)) & 0x8000u) != 0;
}
}  // namespace

TZoomForm::TZoomForm(ui::Application& app, SharedDialogs& dialogs, Desktop& desktop, Keyboard& keyboard)
    : ui::Form(app, "TZoomForm", "ZoomForm"),
      Image1(Add<ui::ZoomView>("Image1")),
      StatusBar(Add<ui::StatusBar>("StatusBar")),
      Timer1(app, 50, false),
      dialogs_(dialogs),
      desktop_(desktop),
      keyboard_(keyboard) {
  SetCaption("Get pixel color");
  SetBorderStyle(ui::BorderStyle::SizeToolWin);
  SetStayOnTop(true);
  SetMinTrackSize(Size{Scale(158), Scale(177)});
  SetMaxTrackSize(Size{Scale(350), Scale(350)});
  const ui::MonitorList monitors = app.Monitors();
  const ui::Monitor& screen = ui::PrimaryMonitor(monitors);
  const int width = Scale(158), height = Scale(184);
  SetBounds(screen.bounds.left + (screen.bounds.Width() - width) / 2,
            screen.bounds.top + (screen.bounds.Height() - height) / 2, width, height);
  StatusBar.SetSimplePanel(true);
  OnShow = [this](ui::Control&) { FormShow(); };
  OnResize = [this](ui::Control&) { FormResize(); };
  // Hiding leaves the form to its owner, and stopping the timer ends the polling.
  OnClose = [this](ui::Form&, ui::CloseAction& action) {
    Timer1.SetEnabled(false);
    action = ui::CloseAction::Hide;
  };
  Timer1.OnTimer = [this](ui::Timer&) { Timer1Timer(); };
  // The bounds were set before OnResize had a handler, so the first layout is asked for here.
  FormResize();
}

void TZoomForm::FormShow() {
  PixelText.clear();
  // Polling starts after this call returns, so a key used on the message is not polled meanwhile.
  dialogs_.MyMessageDlg(kHowTo, MsgDlgType::mtInformation, mbOK);
  Timer1.SetEnabled(true);
}

void TZoomForm::FormResize() {
  const int statusHeight = StatusBar.Height();
  StatusBar.SetBounds(0, ClientHeight() - statusHeight, ClientWidth(), statusHeight);
  Image1.SetBounds(0, 0, ClientWidth(), std::max(0, ClientHeight() - statusHeight));
  // The next tick draws at the new size.
  Image1.Clear();
}

void TZoomForm::Timer1Timer() {
  const Point cursor = desktop_.GetCursorPos();
  // Over the magnifier itself the picture stays as it was.
  if (!Rect::FromBounds(Left(), Top(), Width(), Height()).Contains(cursor)) {
    const MagnifierView view =
        ViewAround(cursor, Size{Image1.Width(), Image1.Height()}, ui::DesktopRect(App().Monitors()));
    Image1.Show(view.source, view.cursorAt, view.crossHair);
    const std::uint32_t colour = desktop_.GetPixel(cursor);
    if (colour == kUnreadable) {
      // A place on no screen has no colour to take.
      StatusBar.SetSimpleText(std::to_string(cursor.x) + "," + std::to_string(cursor.y));
      // With the text empty, Control still closes with OK, but SelectPixel then reports no pixel.
      PixelText.clear();
    } else {
      StatusBar.SetSimpleText(PixelStatus(cursor, colour));
      // Qualified because the member PixelText hides the function of that name.
      PixelText = qlr::PixelText(cursor, colour);
    }
  }
  // Checked even with the pointer over the magnifier, where the last text read is taken. Control
  // wins when both keys are down.
  if (Down(keyboard_, vk::LControl)) {
    SetModalResult(mrOk);
  } else if (Down(keyboard_, vk::Escape)) {
    SetModalResult(mrCancel);
  }
}

}  // namespace qlr
