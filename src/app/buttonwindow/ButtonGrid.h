#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/buttonwindow/ButtonGridLayout.h"
#include "store/GroupTable.h"
#include "store/Options.h"
#include "ui/Button.h"
#include "ui/Events.h"
#include "ui/HintWindow.h"

namespace qlr {

namespace ui {
class Form;
}
class GroupSelector;

// The button window's grid of button controls: control i shows button i of the shown group. It
// makes the controls, lays them out, paints them in their buttons' colours and shows their hints.
class ButtonGrid {
public:
  ButtonGrid(ui::Form& window, const Options& options, const GroupSelector& selector);
  ButtonGrid(const ButtonGrid&) = delete;
  ButtonGrid& operator=(const ButtonGrid&) = delete;

  // What the user does to a control; controls are named by their Tag, the button they show.
  struct Events {
    std::function<void(int control, ui::MouseButton button, int x, int y)> mouseDown;
    std::function<void()> dragOver;
    std::function<void(int source, int target)> dragDrop;
    // The drag of control `source` ended over `target` (nullptr: none) at a screen point.
    std::function<void(int source, const ui::Control* target, int x, int y)> endDrag;
  } events;

  // The controls made so far (they are never taken away; a smaller group hides the rest).
  int Count() const { return static_cast<int>(controls_.size()) - 1; }
  bool Has(int control) const { return control >= 1 && control <= Count(); }
  ui::Button& Control(int control) const { return *controls_[static_cast<std::size_t>(control)]; }
  // Whether that control is one of the grid's buttons.
  bool Holds(const ui::Control* control) const;
  void CreateButtons(int count);

  // Lays the group's buttons out in cells of that size, in the font with each button's colours;
  // controls beyond the group hide. Answers the cells.
  GridCells Layout(const GroupRec& group, ui::Font font, int width, int height);
  // Button i in its colours, or with text and face colours swapped.
  void Paint(const GroupRec& group, int i, bool inverted);
  // Every control shows its button's caption and colours again.
  void Repaint(const GroupRec& group);
  // The first `count` controls paint again as they are.
  void RepaintControls(int count);
  void ShowCaption(int control, const std::string& caption);
  std::int32_t FontColour(int control) const;
  void SetFontColour(int control, std::int32_t colour);
  // A new font reaches every control; each keeps its colour.
  void Restyle(const std::function<ui::Font(const ui::Font& current)>& restyled);
  // The width a control has, or the chosen one before any exists.
  int ButtonWidth() const;

  // Hints: one tick of the poll over the shown group.
  void HintTick(const GroupRec& group);
  void ShowHint(int x, int y, std::string_view text);
  // A hint of a spot of its own (tag 0: the group name, the restore offer) is shown once and stays.
  void ShowHintOnce(int tag, int x, int y, std::string_view text);
  void HideHint();
  // A press on a control hides its hint until the cursor moves to another control.
  void DismissHint(int control);
  // The cursor rests anew before the next hint.
  void RestartHintRest() { hintCounter_ = 0; }
  const ui::HintWindow& ButtonHintWindow() const { return hintWindow_; }

private:
  void Wire(ui::Button& control);

  ui::Form& window_;
  const Options& options_;
  const GroupSelector& selector_;
  std::vector<ui::Button*> controls_{nullptr};
  ui::HintWindow hintWindow_;
  int hintCounter_ = 0;
  int hintDismissedOn_ = -1;
};

}  // namespace qlr
