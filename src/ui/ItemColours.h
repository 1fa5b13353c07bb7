#pragma once
#include "ui/Font.h"

namespace qlr::ui {

// The face and text colour of one item of an owner-drawn list or combo.
struct ItemColours {
  Color face = clWindow;
  Color text = clWindowText;
  friend bool operator==(const ItemColours&, const ItemColours&) = default;
};

}  // namespace qlr::ui
