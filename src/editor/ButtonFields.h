#pragma once
#include <cstdint>
#include <string>

#include "store/Colours.h"

namespace qlr {

// How a button's window watch compares its title with the foreground window's title.
enum class WatchMatch { Anywhere, Beginning, End, Exactly };

// The edit window's fields of one button, as the user sees and changes them. The window binds its
// controls to these values; filling, checking and saving go through this struct only, so that the
// whole road between a stored button and the editor runs without a window.
struct ButtonFields {
  std::string name;
  std::string hint;
  std::string text;  // editor form: real line breaks in the multi-line editor
  std::int32_t textColor = 0;
  std::int32_t buttonColor = clBtnFace;
  std::string shortKeyText = "None";  // read-only: the key's text form
  std::string phrase;
  std::string watchTitle;  // as typed, without marker bytes
  WatchMatch watchMatch = WatchMatch::Anywhere;
  bool autoActivate = false;
};

}  // namespace qlr
