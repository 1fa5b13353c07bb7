#pragma once
#include "ui/Edit.h"
#include "ui/Label.h"

namespace qlr::ui {

enum class LabelPosition { Above, Left };

// An edit with its label: the label stays beside the edit (above it by default), follows it when
// it moves, hides, is disabled or changes its container, and its "&" letter focuses the edit.
class LabeledEdit : public Edit {
public:
  LabeledEdit(Form& owner, std::string name);

  Label& EditLabel() const { return label_; }
  LabelPosition GetLabelPosition() const { return position_; }
  void SetLabelPosition(LabelPosition position);
  // Pixels between the label and the edit.
  int LabelSpacing() const { return spacing_; }
  void SetLabelSpacing(int spacing);

  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void SetParent(Control* parent) override;

private:
  void PlaceLabel();

  Label& label_;
  LabelPosition position_ = LabelPosition::Above;
  int spacing_ = 3;
};

}  // namespace qlr::ui
