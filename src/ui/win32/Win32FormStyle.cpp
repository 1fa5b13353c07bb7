/*
 * Turns a form's border style and switches into the style words for making and restyling its
 * window. The border style picks the frame, then the switches add extended bits independently of
 * it. Visibility is not included, so restyling a shown window must add WS_VISIBLE.
 */
#include "ui/win32/Win32FormStyle.h"

#include "ui/Form.h"

namespace qlr::ui {

Win32FormStyle FormStyleOf(const Form& form) {
  Win32FormStyle s;
  s.style = WS_CLIPCHILDREN;
  switch (form.GetBorderStyle()) {
    case BorderStyle::None:
      s.style |= WS_POPUP;
      break;
    case BorderStyle::Thin:
      s.style |= WS_POPUP | WS_BORDER;
      break;
    case BorderStyle::Single:
      s.style |= WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_BORDER;
      break;
    case BorderStyle::Sizeable:
      s.style |= WS_OVERLAPPEDWINDOW;
      break;
    case BorderStyle::Dialog:
      s.style |= WS_CAPTION | WS_SYSMENU | WS_DLGFRAME;
      s.exStyle |= WS_EX_DLGMODALFRAME;
      break;
    case BorderStyle::ToolWindow:
      s.style |= WS_CAPTION | WS_SYSMENU;
      s.exStyle |= WS_EX_TOOLWINDOW;
      break;
    case BorderStyle::SizeToolWin:
      s.style |= WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
      s.exStyle |= WS_EX_TOOLWINDOW;
      break;
  }
  if (form.StayOnTop()) s.exStyle |= WS_EX_TOPMOST;
  if (form.NoActivate()) s.exStyle |= WS_EX_NOACTIVATE;
  if (form.AcceptsFiles()) s.exStyle |= WS_EX_ACCEPTFILES;
  // Click-through needs the layered bit even without alpha blending: only together with it does
  // WS_EX_TRANSPARENT pass clicks on to other programs' windows.
  if (form.AlphaBlend() || form.ClickThrough()) s.exStyle |= WS_EX_LAYERED;
  if (form.ClickThrough()) s.exStyle |= WS_EX_TRANSPARENT;
  return s;
}

}  // namespace qlr::ui
