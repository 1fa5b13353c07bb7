#pragma once
#include <string>
#include <string_view>

#include "ui/Form.h"

namespace qlr::ui {

class Label;

// A small window of text in a thin frame beside another window (button hints, offers over a foreign
// window). It never takes the focus.
class HintWindow : public Form {
public:
  explicit HintWindow(Application& app, std::string name = "HintWindow");

  // The size the text needs, broken into lines at maxWidth.
  Size CalcHintRect(int maxWidth, std::string_view text) const;
  // Shows the text in the rectangle (screen pixels).
  void ActivateHint(const Rect& rect, std::string_view text);
  void ReleaseHandle() { Hide(); }
  const std::string& HintText() const;

private:
  Label& text_;
};

// The system's hint colour.
inline constexpr Color clInfoBk = static_cast<Color>(0x80000018u);

}  // namespace qlr::ui
