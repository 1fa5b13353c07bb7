// The button window's own system commands: a second start's command line, and showing the window.
#include "app/FeatureServices.h"
#include "app/ForwardedCommand.h"
#include "app/MainForm.h"
#include "app/SecondInstanceCommand.h"
#include "app/SecondInstanceForwarder.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace qlr {

namespace {

constexpr std::uint32_t kExitCommand = 1003;
constexpr std::uint32_t kShowCommand = 1006;
constexpr int kBalloonSeconds = 10;

// Lets HandleSecondInstance act on the button window without knowing the form. It holds only a
// reference and is made on the stack for a single command.
class MainFormSecondInstance final : public SecondInstanceHost {
public:
  explicit MainFormSecondInstance(TMainForm& form) : form_(form) {}

  void ResetFadeTimer() override { form_.Context().features.fading.ResetFadeTimer(); }
  bool IsButtonWindowVisible() override { return form_.Visible(); }
  void ShowAsTrayClickDoes() override { form_.ShowFromTray(); }
  void ShowBalloon(std::string_view text, BalloonIcon icon) override {
    form_.Context().features.tray.ShowBalloon(kProductName, text,
                                         icon == BalloonIcon::Error ? TrayIcon::BalloonIcon::Error
                                                                    : TrayIcon::BalloonIcon::Information,
                                         kBalloonSeconds);
  }
  int FindGroup(std::string_view name) override { return form_.Table().FindGroup(name); }
  int FindButton(int group, std::string_view caption) override { return form_.Table().FindButton(group, caption); }
  void PressButton(int group, int button) override { form_.PressButton(group, button, ""); }
  int LoadGroupFromFile(std::string_view path) override { return form_.Context().features.groupFiles.LoadGroupFromFile(path); }
  void ShowImportedGroup(int selectorIndex) override {
    // The position counts from 1 and 0 stands for nothing imported, while the list counts from 0:
    // position 3 selects entry 2.
    form_.SelectGroupListEntry(selectorIndex - 1);
    form_.App().ProcessMessages();
    // The table index is found through the selected name, because the selector position is not
    // used as a group number. The entry must therefore be selected before this line.
    form_.Context().features.shortcutKeys.RegGroupHotKeys(form_.Table().FindGroup(form_.GroupList.Selected()));
    form_.SaveSettings();
  }

private:
  TMainForm& form_;
};

}  // namespace

// Any system command that arrives here first restarts the fade timer, even one whose code matches
// no branch.
void TMainForm::HandleSysCommand(std::uint32_t code, std::intptr_t lParam) {
  ctx_.features.fading.ResetFadeTimer();
  if (code == kSecondInstanceCommand) {
    // A second start sends its text as a global atom, a 16-bit number, in lParam. Atom 0 carries
    // no text and gives an empty command, so no atom name is looked up.
    const auto atom = static_cast<std::uint16_t>(lParam);
    const ForwardedCommand command =
        atom == 0 ? ForwardedCommand{} : ParseForwardedText(ctx_.instance.GlobalGetAtomNameA(atom));
    MainFormSecondInstance host(*this);
    HandleSecondInstance(host, command);
  } else if (code == kExitCommand) {
    // As the tray menu's Exit: the main form closes, which ends the program.
    if (ui::Form* main = App().MainForm()) main->Close();
  } else if (code == kShowCommand) {
    // Only shows the window; unlike ShowFromTray it neither unrolls it nor calls Display.
    Show();
  }
}

// Works as a toggle: a visible window is closed, a hidden one comes back.
void TMainForm::TrayIconClick() {
  ctx_.features.fading.ResetFadeTimer();
  if (Visible()) {
    Close();
    return;
  }
  ShowFromTray();
}

// Shared by the tray click and a second start, so both bring the window back in the same steps.
void TMainForm::ShowFromTray() {
  Show();
  if (RolledUp) ctx_.features.fading.Unroll();
  Display();
}

}  // namespace qlr
