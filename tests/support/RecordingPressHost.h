/*
 * Fakes the button window behind the single PressHost interface, keeping groups, buttons and
 * passwords in maps instead of a group table. The press code reads and changes the state through
 * the overrides, while a test sets the same state directly through the public fields. Drags,
 * menus, errors, information and password dialogs all land in messages, so their order relative to
 * each other can be checked. Uses and foreground changes have lists of their own.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/buttonwindow/ButtonPress.h"
#include "app/buttonwindow/GroupPasswords.h"
#include "support/ScriptedDialogs.h"

namespace qlr::testsupport {

// What the fake keeps of a button: its text and its text colour, 0 until one is set.
struct HostButton {
  std::string text;
  std::int32_t colour = 0;
};

// A button window over a few groups held in maps; it records what the user would see.
class FakePressHost : public PressHost {
public:
  int curGroup = 1;
  std::map<int, std::string> passwords;
  // Looked up with operator[], so asking for a button that was not set creates it with no text and
  // colour 0. Tests need not fill in each button, but the size of the maps also grows by reading.
  std::map<int, std::map<int, HostButton>> groups;
  bool unlocked = true;
  bool visible = true, foreground = true, advanced = false;
  WindowHandle target = 100, prevTarget = 200;
  static constexpr WindowHandle kOwnWindow = 1;
  WindowHandle inFront = 0;  // the window in front while no window of the program is
  std::map<int, std::int32_t> fontColours;
  std::vector<std::string> messages;
  std::vector<std::string> uses;
  std::vector<WindowHandle> foregroundCalls;
  testsupport::ScriptedDialogs dialogs;  // answers the password question
  bool mainTimer = true, blink = false;
  std::string caption;

  int CurGroup() override { return curGroup; }
  std::string GroupPassword(int g) override { return passwords[g]; }
  bool IsClipboardGroup(int g) override { return g == 9; }
  std::string ButtonText(int g, int b) override { return groups[g][b].text; }
  std::int32_t ButtonTextColor(int g, int b) override { return groups[g][b].colour; }
  void SetButtonTextColor(int g, int b, std::int32_t c) override { groups[g][b].colour = c; }
  // A use is kept as group, button and k in one string: RecordUse(1, 2, 5) adds "1,2:5".
  void RecordUse(int g, int b, std::int32_t k) override {
    uses.push_back(std::to_string(g) + "," + std::to_string(b) + ":" + std::to_string(k));
  }
  bool GroupUnlocked() override { return unlocked; }
  void SetGroupUnlocked(bool u) override { unlocked = u; }
  bool IsVisible() override { return visible; }
  bool IsForeground() override { return foreground; }
  WindowHandle ForegroundWindow() override { return foreground ? kOwnWindow : inFront; }
  void FocusDummy() override { ++dummyFocuses; }
  int dummyFocuses = 0;
  void SetBlinkTimer(bool e) override { blink = e; }
  void SetMainTimer(bool e) override { mainTimer = e; }
  std::int32_t ControlFontColor(int c) override { return fontColours[c]; }
  void SetControlFontColor(int c, std::int32_t colour) override { fontColours[c] = colour; }
  void SetWindowCaption(std::string_view c) override { caption = c; }
  void UpdateLockItem() override {}
  void EnableHints() override {}
  void ResetFadeTimer() override {}
  void ReapplyNoActivate() override {}
  void BeginDrag(int c) override { messages.push_back("drag " + std::to_string(c)); }
  void OpenButtonMenu(int c, int, int) override { messages.push_back("menu " + std::to_string(c)); }
  bool AdvancedTracking() override { return advanced; }
  WindowHandle TargetWindow() override { return target; }
  WindowHandle PrevTargetWindow() override { return prevTarget; }
  // The call is recorded and the window put in front before onForeground runs, so a callback that
  // asks ForegroundWindow() gets w and not kOwnWindow.
  void SetForegroundWindow(WindowHandle w) override {
    foregroundCalls.push_back(w);
    foreground = false;
    inFront = w;
    if (onForeground) onForeground(w);
  }
  std::function<void(WindowHandle)> onForeground;  // reaches a desktop, in scenarios
  void Sleep(std::uint32_t) override {
    if (!onSleep) return;
    // Moved out and cleared first, because the action may itself wait or set the action for the
    // next wait.
    const auto action = std::move(onSleep);
    onSleep = nullptr;
    action();
  }
  std::function<void()> onSleep;  // runs once, at the next wait
  std::uint32_t StartDelay() override { return 0; }
  void ProcessMessages() override {}
  void ShowError(std::string_view t) override { messages.push_back(std::string(t)); }
  void ShowInformation(std::string_view t) override { messages.push_back(std::string(t)); }
  // Asks for the password of curGroup, so the shown group must be set first. The caller has to
  // stop the main timer beforehand, or the expectation fails the test. Dialogs shown during this
  // call are added to messages, whichever way the question ends.
  bool UnlockShownGroup() override {
    EXPECT_FALSE(mainTimer) << "the main timer is paused while the password is asked";
    const std::size_t before = dialogs.shown().size();
    const bool unlockedNow = AskGroupPassword(dialogs, GroupLock{passwords[curGroup], unlocked, "G"});
    for (std::size_t i = before; i < dialogs.shown().size(); ++i) messages.push_back(dialogs.shown()[i].text);
    return unlockedNow;
  }
};

}  // namespace qlr::testsupport
