#pragma once
#include <string>

#include "ui/Form.h"
#include "platform/SharedDialogs.h"
#include "ui/StatusBar.h"
#include "ui/Timer.h"
#include "ui/ZoomView.h"

namespace qlr {

class Desktop;
class Keyboard;

// The magnifier: a small window that stays on top and shows the screen around the mouse pointer
// at twice the size with a cross-hair, the pointer's position and the colour of the pixel under
// it. The left Control key takes them (modal result OK), Escape cancels.
class TZoomForm final : public ui::Form {
public:
  TZoomForm(ui::Application& app, SharedDialogs& dialogs, Desktop& desktop, Keyboard& keyboard);

  ui::ZoomView& Image1;
  ui::StatusBar& StatusBar;
  ui::Timer Timer1;

  // "x,y,BBGGRR" of the last pixel read; empty while none could be read.
  std::string PixelText;

  void FormShow();
  void FormResize();
  // One look at the pointer: the picture, the status bar and PixelText, then the keys.
  void Timer1Timer();

private:
  SharedDialogs& dialogs_;
  Desktop& desktop_;
  Keyboard& keyboard_;
};

}  // namespace qlr
