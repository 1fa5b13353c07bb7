#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "editor/CataloguePickers.h"
#include "editor/PickWait.h"
#include "platform/SharedDialogs.h"

namespace qlr {

class Desktop;

// The pickers that ask the user to click another window or a place of the screen, each after a
// question that offers Cancel. They all wait through one PickWait. A window of this program
// brought to the front gives no title or application name.
class ScreenPickers {
public:
  ScreenPickers(SharedDialogs& dialogs, Desktop& desktop, PickWait& wait)
      : dialogs_(dialogs), desktop_(desktop), wait_(wait) {}

  // The title and place of the next window of another program brought to the front, without a
  // question (the edit window's watch button asks its own).
  std::optional<PickedWindow> WaitForNewWindow();

  std::optional<std::string> AskWindowTitle(std::string_view feature);
  std::optional<PickedWindow> AskWindowTitleFor(std::string_view sentence);
  std::optional<std::string> AskActivateTitle();
  // The program file of the window, as the {App} item compares it when it runs.
  std::optional<std::string> AskApplicationName();
  std::optional<std::string> GetMousePos();
  std::optional<std::string> GetMouseSelect();

  // Titles and program names are cut to this many characters.
  static constexpr std::size_t kMaxTitle = 255;

private:
  bool AskFirst(std::string_view question);
  std::optional<std::string> TitleAfter(std::string_view question);
  std::optional<Point> CursorAfterClick();

  SharedDialogs& dialogs_;
  Desktop& desktop_;
  PickWait& wait_;
};

}  // namespace qlr
