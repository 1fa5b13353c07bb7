/*
 * Shows hint text in a form that holds one word-wrapping label. CalcHintRect gives the window size
 * for a text and ActivateHint takes the final rectangle; both count the same padding and border,
 * so the label gets back the measured text size.
 */
#include "ui/HintWindow.h"

#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/Label.h"

namespace qlr::ui {

namespace {
// Room around the text inside the hint's border, and the border itself.
constexpr int kPadX = 6, kPadY = 4;
constexpr int kBorder = 1;
}  // namespace

HintWindow::HintWindow(Application& app, std::string name)
    : Form(app, "THintWindow", std::move(name)), text_(Add<Label>("HintText")) {
  SetBorderStyle(BorderStyle::Thin);
  SetStayOnTop(true);
  SetBackColor(clInfoBk);
  SetNoActivate(true);
  text_.SetWordWrap(true);
  text_.SetBackColor(clInfoBk);
  ui::Font font;
  font.size = 8;
  SetFont(font);
  text_.SetFont(font);
}

Size HintWindow::CalcHintRect(int maxWidth, std::string_view text) const {
  // Text measured at 100 by 13 gives a window of 108 by 19. The frame also comes off maxWidth, so
  // a limit of 200 breaks lines at 192.
  const int frame = kPadX + 2 * kBorder;
  const Size measured = App().GetBackend().MeasureText(Font(), text, maxWidth > 0 ? maxWidth - frame : 0);
  return Size{measured.width + frame, measured.height + kPadY + 2 * kBorder};
}

void HintWindow::ActivateHint(const Rect& rect, std::string_view text) {
  SetBounds(rect.left, rect.top, rect.Width(), rect.Height());
  text_.SetBounds(kPadX / 2, kPadY / 2, rect.Width() - 2 * kBorder - kPadX, rect.Height() - 2 * kBorder - kPadY);
  text_.SetCaption(std::string(text));
  Show();
}

const std::string& HintWindow::HintText() const { return text_.Caption(); }

}  // namespace qlr::ui
