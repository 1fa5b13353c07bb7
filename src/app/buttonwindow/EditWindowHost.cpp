/*
 * Passes the edit window's requests on to the button window, the shortcut key window and the
 * feature services. Most methods only forward. SaveButtonInfo also shares the saved button, and
 * StepThroughTestButton wraps a press in step mode, which the press operation and the engine each
 * keep in a flag of their own.
 */
#include "app/buttonwindow/EditWindowHost.h"

#include "app/features/FeatureServices.h"
#include "app/buttonwindow/MainForm.h"
#include "base/ScopeExit.h"
#include "tools/shortcutkeys/ShortcutKeyForm.h"

namespace qlr {

ButtonFields EditWindowHost::FillEditWindow(int group, int button) { return mainForm_.FillEditWindow(group, button); }
bool EditWindowHost::CheckButtonInfo(int group, int button, ButtonFields& fields) {
  return mainForm_.CheckButtonInfo(group, button, fields);
}
bool EditWindowHost::SaveDropsLineBreaks(int group, int button, const ButtonFields& fields) {
  return mainForm_.SaveDropsLineBreaks(group, button, fields);
}
void EditWindowHost::SaveButtonInfo(int group, int button, const ButtonFields& fields, bool keepLineBreaks) {
  // Other computers find the button under the caption it had before this save.
  const GroupTable& table = mainForm_.Table();
  // A copy, taken before the save can replace the name. It stays empty when the group or button
  // number is out of range, so the table is never indexed with such a number.
  std::string oldCaption;
  if (group >= 1 && group <= table.GroupCount() && button >= 1 &&
      button <= table.Groups[static_cast<std::size_t>(group)].NumButtons()) {
    oldCaption = table.Groups[static_cast<std::size_t>(group)].Buttons[static_cast<std::size_t>(button)].Name;
  }
  mainForm_.SaveButtonInfo(group, button, fields, keepLineBreaks ? LineBreaksOnSave::Keep : LineBreaksOnSave::Remove);
  features_.sharing.ShareButton(oldCaption, group, button);
}

void EditWindowHost::CreateNewButton(int group, const std::string& caption, const std::string& hint,
                                     const std::string& text) {
  // Only the text is turned into a single line; caption and hint go on as they are.
  mainForm_.CreateNewButtonIn(group, caption, hint, mainForm_.MakeSingleLine(text));
}
void EditWindowHost::Display() { mainForm_.Display(); }
void EditWindowHost::SaveSettings() { mainForm_.SaveSettings(); }

void EditWindowHost::StepThroughTestButton(int editIndex) {
  ButtonPress& press = mainForm_.Press();
  Engine& engine = mainForm_.TypingEngine();
  press.StepMode = true;
  press.EditIndex = editIndex;
  engine.StepMode = true;
  // Both flags go off however the press ends, by an exception too; left on, they would make the
  // next ordinary press a stepped one. EditIndex keeps its value.
  ScopeExit leave([&] {
    press.StepMode = false;
    engine.StepMode = false;
  });
  // The test button is pressed as button 1 of group 0, a number that SaveButtonInfo's range check
  // does not count among the table's groups.
  mainForm_.PressButton(0, 1, "");
}

void EditWindowHost::StopTyping() {
  // HaltTyping also moves the focus to the hidden sink, so it is not called when nothing is
  // running.
  if (mainForm_.Press().IsRunning()) mainForm_.Press().HaltTyping();
}
bool EditWindowHost::ButtonWindowVisible() { return mainForm_.Visible(); }
// Hands out the button window's own flag, so the editor can set it as well as read it.
bool& EditWindowHost::ShowAfterUnlock() { return mainForm_.ShowAfterUnlock(); }
void EditWindowHost::CloseButtonWindow() { mainForm_.Close(); }
void EditWindowHost::ShowButtonWindowFromTray() { mainForm_.TrayIconClick(); }

void EditWindowHost::ShowShortcutKeys(const std::string& row) { keyForm_.ShowFor(row); }
bool EditWindowHost::ChooseColours(std::int32_t& textColor, std::int32_t& faceColour) {
  return features_.colours.ChooseButtonColours(textColor, faceColour);
}
void EditWindowHost::OpenHelp() { features_.help.OpenHelp(); }

}  // namespace qlr
