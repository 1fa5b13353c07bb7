#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/colour/ColourFavorites.h"
#include "tools/colour/ColourPickBox.h"
#include "store/Options.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "platform/SharedDialogs.h"
#include "ui/StatusBar.h"
#include "ui/Timer.h"

namespace qlr {

// The modal dialog in which a button's text colour and face colour are chosen as a pair, with an
// example button and the list of favourite pairs. It changes nothing outside its two boxes, the
// favourites and its own place on the screen.
class TColorForm final : public ui::Form {
public:
  // favorites and place are the options' [Favorites] and [ColorWindow]: they reach disk with the
  // next save of the settings file.
  TColorForm(ui::Application& app, SharedDialogs& dialogs, std::vector<ColourPair>& favorites, WindowPlace& place);

  // Shows the dialog with the pair given; true with the chosen pair after OK, false (the pair
  // untouched) otherwise.
  bool ChooseButtonColours(std::int32_t& textColor, std::int32_t& faceColour);

  ui::Label& TextColourLabel;
  ui::ComboBox& TextColor;
  ui::Label& ButtonColourLabel;
  ui::ComboBox& ButtonColor;
  ui::Button& ExampleButton;
  ui::Button& AddButton;
  ui::Button& ResetButton;
  ui::Button& OkButton;
  ui::Button& CancelButton;
  ui::Label& FavoritesLabel;
  ui::ListBox& FavList;
  ui::StatusBar& StatusBar;
  ui::Timer ShowTimer;

  // The colours the two boxes show.
  std::int32_t SelectedText() const { return textBox_.Selected(); }
  std::int32_t SelectedFace() const { return faceBox_.Selected(); }
  void SetSelected(std::int32_t textColor, std::int32_t faceColour);

  void FormResize();
  void FormShow();
  void ResetButtonClick();
  void AddButtonClick();
  void FavListDblClick();
  void FavListKeyDown(ui::KeyEvent& event);

private:
  void UpdateExample();
  // A colour of the user's own from the system's colour dialog; nothing when cancelled.
  std::optional<std::int32_t> MixColour(std::int32_t current);
  void FillFavList();
  void PaintFavorite(int index);

  SharedDialogs& dialogs_;
  ColourFavorites favorites_;
  WindowPlace& place_;
  ColourPickBox textBox_;
  ColourPickBox faceBox_;
  bool arranging_ = false;
  // The colours the user kept in the colour dialog, for this run of the program.
  std::array<std::uint32_t, 16> customColours_{};
};

}  // namespace qlr
