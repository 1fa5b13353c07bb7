#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/ComboBox.h"

namespace qlr {

// One colour a pick box offers: its name as shown and its value.
struct OfferedColour {
  std::string name;
  std::int32_t value;
};

// The colours a pick box offers, in order: the standard colours, the extended ones, then the
// system colours, each under its name without the "cl".
const std::vector<OfferedColour>& OfferedColours();
// The text colour that stays readable on a line painted in a colour.
std::int32_t ReadableTextOn(std::int32_t face);

// A drop-down list of colours, each line painted in its colour. A colour that is not offered
// (one chosen elsewhere) shows on a line of its own at the end, under its number, so that it is
// kept until another is chosen.
class ColourPickBox {
public:
  explicit ColourPickBox(ui::ComboBox& combo);

  ui::ComboBox& Combo() { return combo_; }
  std::int32_t Selected() const;
  void SetSelected(std::int32_t colour);

private:
  void Fill(const std::vector<std::int32_t>& values);

  ui::ComboBox& combo_;
  std::vector<std::int32_t> values_;  // one per line of the combo
};

}  // namespace qlr
