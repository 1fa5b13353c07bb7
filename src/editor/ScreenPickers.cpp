/*
 * Turns the user's next switch to another window into text for an item: a window title, a program
 * name or screen coordinates. The public pickers, apart from the bare WaitForNewWindow, first put
 * their question through AskFirst, then wait in the shared PickWait for a new foreground window
 * and read the desktop for the answer. An empty optional covers a pressed Cancel, a wait without
 * result and a refused window alike, so a caller cannot tell these apart.
 */
#include "editor/ScreenPickers.h"

#include "platform/Desktop.h"

namespace qlr {

namespace {

constexpr std::string_view kManualTitle = "To manually enter the title of the window, press Cancel now.";
constexpr std::string_view kClickTitleToBeActive =
    " To start, click OK and DIRECTLY after that on the title bar of the window you want to be active.";

std::string Question(std::string_view first, std::string_view second, std::string_view third) {
  std::string text(first);
  text += "\n\n";
  text += second;
  text += "\n\n";
  text += third;
  return text;
}

std::string PointText(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

}  // namespace

// While a wait is running this gives false without showing a dialog, because the pickers share one
// PickWait. A second picker started meanwhile therefore ends at once with no result.
bool ScreenPickers::AskFirst(std::string_view question) {
  return !wait_.Waiting() &&
         dialogs_.MyMessageDlg(question, MsgDlgType::mtInformation, mbOK | mbCancel) == mrOk;
}

std::optional<PickedWindow> ScreenPickers::WaitForNewWindow() {
  const std::optional<WindowHandle> window = wait_.WaitForNewForeground();
  if (!window) return std::nullopt;
  // A window of this program is no pick.
  if (desktop_.GetWindowThreadProcessId(*window, nullptr) == desktop_.GetCurrentThreadId()) return std::nullopt;
  std::string title = desktop_.GetWindowTextA(*window);
  // The size test matters: resize alone would pad a shorter title with null characters up to the
  // limit.
  if (title.size() > kMaxTitle) title.resize(kMaxTitle);
  return PickedWindow{std::move(title), desktop_.GetWindowRect(*window)};
}

// A window with no title still counts as picked and gives an empty string; only a cancelled
// question or a failed pick gives no value.
std::optional<std::string> ScreenPickers::TitleAfter(std::string_view question) {
  if (!AskFirst(question)) return std::nullopt;
  auto window = WaitForNewWindow();
  if (!window) return std::nullopt;
  return std::move(window->title);
}

std::optional<std::string> ScreenPickers::AskWindowTitle(std::string_view feature) {
  return TitleAfter(Question("This " + std::string(feature) +
                                 " feature allows Quillora to only continue typing if a specific window is active.",
                             kManualTitle, kClickTitleToBeActive));
}

std::optional<PickedWindow> ScreenPickers::AskWindowTitleFor(std::string_view sentence) {
  if (!AskFirst(Question(sentence, kManualTitle, kClickTitleToBeActive))) return std::nullopt;
  return WaitForNewWindow();
}

std::optional<std::string> ScreenPickers::AskActivateTitle() {
  return TitleAfter(Question(
      "This Activate feature allows Quillora to activate a specific window before continuing.", kManualTitle,
      " To start, click OK and DIRECTLY after that on the title bar of the window you want to activate."));
}

std::optional<std::string> ScreenPickers::AskApplicationName() {
  if (!AskFirst(Question(
          "This Window feature allows Quillora to only continue typing if a specific application is active.",
          "To manually enter the filename of the application, press Cancel now.",
          " To start, click OK and DIRECTLY after that on the title bar of the application you want to be active."))) {
    return std::nullopt;
  }
  // The wait is done here and not through WaitForNewWindow, because the program name needs the
  // window handle, which PickedWindow is not given. The same refusal of this program's windows is
  // therefore repeated.
  const std::optional<WindowHandle> window = wait_.WaitForNewForeground();
  if (!window || desktop_.GetWindowThreadProcessId(*window, nullptr) == desktop_.GetCurrentThreadId()) {
    return std::nullopt;
  }
  std::string name = desktop_.GetWindowProgramName(*window);
  if (name.size() > kMaxTitle) name.resize(kMaxTitle);
  return name;
}

// The new foreground window serves only as the signal that the user has clicked. The position is
// the cursor's once the wait has ended, and the window's owner is not looked at.
std::optional<Point> ScreenPickers::CursorAfterClick() {
  if (!wait_.WaitForNewForeground()) return std::nullopt;
  return desktop_.GetCursorPos();
}

std::optional<std::string> ScreenPickers::GetMousePos() {
  if (!AskFirst(Question(
          "This Window feature allows Quillora to move the mouse cursor to a specific location on the screen.",
          "To manually enter the coordinates of the location, press Cancel now.",
          " To start, click OK and DIRECTLY after that on the location where you want the cursor to move to."))) {
    return std::nullopt;
  }
  const auto point = CursorAfterClick();
  if (!point) return std::nullopt;
  return PointText(*point);
}

std::optional<std::string> ScreenPickers::GetMouseSelect() {
  if (!AskFirst(Question("This MouseSelect feature allows Quillora to select an area using the mouse cursor.",
                         "To manually enter the coordinates of the area, press Cancel now.",
                         " To start, click OK and DIRECTLY after that at the top left of the area you want to select."))) {
    return std::nullopt;
  }
  const auto topLeft = CursorAfterClick();
  if (!topLeft) return std::nullopt;
  // The second corner needs its own question and its own wait. Cancel here drops the first corner
  // too, so a half area is never returned.
  if (!AskFirst("Click OK and DIRECTLY after that at the bottom right of the area you want to select.")) {
    return std::nullopt;
  }
  const auto bottomRight = CursorAfterClick();
  if (!bottomRight) return std::nullopt;
  // Corners go in the order they were picked: 10,20 and then 300,400 give "10,20,300,400".
  return PointText(*topLeft) + "," + PointText(*bottomRight);
}

}  // namespace qlr
