#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"

namespace qlr {

// The file types that the catalogue's file picker offers.
inline constexpr std::string_view kAllFilesFilter = "All Files|*.*";
inline constexpr std::string_view kPictureFilesFilter = "Picture Files|*.bmp;*.gif;*.tif;*.jpg;*.png|All Files|*.*";
inline constexpr std::string_view kSoundFilesFilter = "Wav Files|*.wav";

// A window the user clicked: its title and its place on the screen.
struct PickedWindow {
  std::string title;
  Rect rect;
};

// The pickers that fill in a value when a catalogue item is inserted. Each answers nullopt when
// the user cancelled (or nothing was picked), so that a value from an earlier pick can never be
// inserted by mistake.
class CataloguePickers {
public:
  virtual ~CataloguePickers() = default;

  // An existing file. Unless allowLarge, a file of more than 2500 bytes is taken only after the
  // user confirmed it.
  virtual std::optional<std::string> SelectFileName(bool allowLarge, std::string_view filter) = 0;
  // A one-line text typed by the user.
  virtual std::optional<std::string> InputBox(std::string_view caption, std::string_view prompt) = 0;
  // The title of the next window the user clicks. feature names the item in the question
  // ("Window", "WinWait").
  virtual std::optional<std::string> AskWindowTitle(std::string_view feature) = 0;
  // The same with a question of its own; also gives the window's place.
  virtual std::optional<PickedWindow> AskWindowTitleFor(std::string_view sentence) = 0;
  virtual std::optional<std::string> AskActivateTitle() = 0;
  // The program file of the next window the user clicks.
  virtual std::optional<std::string> AskApplicationName() = 0;
  // "x,y" of the place the user clicks next.
  virtual std::optional<std::string> GetMousePos() = 0;
  // "left,top,right,bottom" of an area the user clicks the corners of.
  virtual std::optional<std::string> GetMouseSelect() = 0;
  // "x,y,RRGGBB" from the magnifier.
  virtual std::optional<std::string> SelectPixel() = 0;
  // A new password, already copied to the clipboard.
  virtual std::optional<std::string> GeneratePassword() = 0;
};

}  // namespace qlr
