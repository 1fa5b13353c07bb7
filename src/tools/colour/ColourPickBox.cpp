/*
 * Keeps a combo box of painted colour lines in step with a vector of their values. The offered
 * colours come first in a fixed order, then at most one extra colour, then the "Custom..." line,
 * which has no value of its own. Fill writes the vector and the lines together, SetSelected looks
 * a colour up or adds it as the extra one, and UserChanged turns the chosen line back into a
 * colour.
 */
#include "tools/colour/ColourPickBox.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/ColorNames.h"

namespace qlr {
namespace {

constexpr std::uint32_t kSystemColourFlag = 0x80000000u;
constexpr std::int32_t kWhite = 0xFFFFFF;

// System colours that are dark in the usual schemes, so their names are written in white.
constexpr std::string_view kDarkSystemColours[] = {
    "clBackground", "clWindowText", "clMenuText",    "clCaptionText", "clBtnText",  "clGrayText",
    "clHighlight",  "clInfoText",   "cl3DDkShadow",  "clHotLight",    "clWindowFrame", "clInactiveCaptionText",
};

bool IsPickable(const NamedColor& named) {
  const std::string_view name = named.name;
  return name != "clNone" && name != "clDefault";
}

}  // namespace

// Built at the first call and shared by all pick boxes, so positions in the list stay the same for
// the whole run. Dropping two characters turns "clRed" into "Red".
const std::vector<OfferedColour>& OfferedColours() {
  static const std::vector<OfferedColour> offered = [] {
    std::vector<OfferedColour> list;
    for (const NamedColor& named : NamedColors()) {
      if (IsPickable(named)) list.push_back({std::string(named.name).substr(2), static_cast<std::int32_t>(named.value)});
    }
    return list;
  }();
  return offered;
}

std::int32_t ReadableTextOn(std::int32_t face) {
  const auto value = static_cast<std::uint32_t>(face);
  // A system colour's number holds an index, not red, green and blue, so its brightness is judged
  // by name.
  if ((value & kSystemColourFlag) != 0) {
    const std::string name = ColorToString(face);
    const bool dark = std::find(std::begin(kDarkSystemColours), std::end(kDarkSystemColours), name) !=
                      std::end(kDarkSystemColours);
    return dark ? kWhite : ui::clBlack;
  }
  const unsigned red = value & 0xFF, green = (value >> 8) & 0xFF, blue = (value >> 16) & 0xFF;
  // Weighted brightness from 0 to 255, split at 128. Pure red gives 255 * 299 / 1000 = 76 and so
  // white text; pure green gives 149 and so black.
  return (red * 299 + green * 587 + blue * 114) / 1000 < 128 ? kWhite : ui::clBlack;
}

ColourPickBox::ColourPickBox(ui::ComboBox& combo, CustomChooser chooseCustom)
    : combo_(combo), chooseCustom_(std::move(chooseCustom)) {
  combo_.SetStyle(ui::ComboStyle::DropDownList);
  combo_.SetOwnerDrawn(true);
  std::vector<std::int32_t> values;
  for (const OfferedColour& colour : OfferedColours()) values.push_back(colour.value);
  // Must come before SetSelected, which counts on values_ holding at least the offered colours.
  Fill(values);
  SetSelected(ui::clBlack);
}

std::int32_t ColourPickBox::Selected() const { return selected_; }

void ColourPickBox::SetSelected(std::int32_t colour) {
  const auto offeredEnd = values_.begin() + static_cast<std::ptrdiff_t>(OfferedColours().size());
  // Only the offered part is searched. A colour outside it rebuilds the list with itself as the
  // single extra line, so mixed colours do not pile up.
  auto found = std::find(values_.begin(), offeredEnd, colour);
  if (found == offeredEnd) {
    // The line of a colour not offered is replaced by the new one's.
    std::vector<std::int32_t> values(values_.begin(), offeredEnd);
    values.push_back(colour);
    Fill(values);
    // Fill has assigned values_ anew, so the earlier iterators no longer hold and the new last
    // element is taken instead.
    found = values_.end() - 1;
  }
  selected_ = colour;
  combo_.SetItemIndex(static_cast<int>(found - values_.begin()));
}

void ColourPickBox::UserChanged() {
  const int index = combo_.ItemIndex();
  // The "Custom..." line's index equals values_.size(), so it fails this test and goes on to the
  // chooser.
  if (index >= 0 && index < static_cast<int>(values_.size())) {
    selected_ = values_[static_cast<std::size_t>(index)];
    return;
  }
  const std::optional<std::int32_t> mixed = chooseCustom_ ? chooseCustom_(selected_) : std::nullopt;
  // After a cancel this selects the old colour again, which moves the box off the "Custom..."
  // line.
  SetSelected(mixed.value_or(selected_));
}

// The values must start with the offered colours in their own order, because names are matched by
// position; anything after them is named by ColorToString.
void ColourPickBox::Fill(const std::vector<std::int32_t>& values) {
  const auto& offered = OfferedColours();
  std::vector<std::string> names;
  for (std::size_t i = 0; i < values.size(); ++i) {
    names.push_back(i < offered.size() ? offered[i].name : ColorToString(values[i]));
  }
  names.emplace_back(kCustomColourLine);
  values_ = values;
  combo_.SetItems(std::move(names));
  for (std::size_t i = 0; i < values_.size(); ++i) {
    combo_.SetItemColours(static_cast<int>(i), ui::ItemColours{values_[i], ReadableTextOn(values_[i])});
  }
  // The index just past the last value is the "Custom..." line, painted plainly as black on white.
  combo_.SetItemColours(static_cast<int>(values_.size()), ui::ItemColours{kWhite, ui::clBlack});
}

}  // namespace qlr
