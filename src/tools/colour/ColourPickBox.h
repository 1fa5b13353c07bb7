#pragma once
#include <cstdint>
#include <functional>
#include <optional>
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

inline constexpr char kCustomColourLine[] = "Custom...";

// A drop-down list of colours, each line painted in its colour. Its last line, "Custom...", lets
// the user mix a colour of his own. A colour that is not offered (a mixed one, or one chosen
// elsewhere) shows on a line of its own at the end, under its number, so that it is kept until
// another is chosen.
class ColourPickBox {
public:
  // Asks for a colour of the user's own, starting from the one given; nothing when cancelled.
  using CustomChooser = std::function<std::optional<std::int32_t>(std::int32_t current)>;
  explicit ColourPickBox(ui::ComboBox& combo, CustomChooser chooseCustom = {});

  ui::ComboBox& Combo() { return combo_; }
  std::int32_t Selected() const;
  void SetSelected(std::int32_t colour);
  // The user chose a line: on "Custom..." the colour mixed (or, cancelled, the colour chosen
  // before) becomes the selection.
  void UserChanged();

private:
  void Fill(const std::vector<std::int32_t>& values);

  ui::ComboBox& combo_;
  CustomChooser chooseCustom_;
  std::vector<std::int32_t> values_;  // one per colour line; the "Custom..." line comes after them
  std::int32_t selected_ = ui::clBlack;
};

}  // namespace qlr
