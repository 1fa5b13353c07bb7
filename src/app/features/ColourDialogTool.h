#pragma once
#include <cstdint>

#include "app/features/FeatureServices.h"
#include "tools/colour/ColourDialogFeature.h"

namespace qlr {

// The colour dialog as the button window, its groups page and the edit window ask for it.
class ColourDialogTool final : public ColourDialog {
public:
  explicit ColourDialogTool(ColourDialogFeature& dialog) : dialog_(dialog) {}
  bool ChooseButtonColours(std::int32_t& textColor, std::int32_t& faceColour) override {
    return dialog_.ChooseButtonColours(textColor, faceColour);
  }

private:
  ColourDialogFeature& dialog_;
};

}  // namespace qlr
