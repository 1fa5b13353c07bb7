#pragma once
#include <windows.h>

namespace qlr::ui {

class Form;

// The window styles that give a form its border, caption and place in the z-order.
struct Win32FormStyle {
  DWORD style = 0;
  DWORD exStyle = 0;
};

Win32FormStyle FormStyleOf(const Form& form);

}  // namespace qlr::ui
