/*
 * Plays the button window towards the code that presses buttons, so a test can run a press without
 * real windows. One object implements eight interfaces and hands itself out for each of them
 * through Ports(), next to the group table. A test sets the public fields first (what is in front,
 * the target, the password, the held keys), lets the press run, then reads messages, uses,
 * foregroundCalls, fontColours and caption. The hooks onForeground and onSleep let it change the
 * scene in the middle of a run.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "app/buttonwindow/ButtonPress.h"
#include "app/buttonwindow/GroupPasswords.h"
#include "store/GroupTable.h"
#include "support/ScriptedDialogs.h"

namespace qlr::testsupport {

// A button window over groups 1 to 9 (9: the clipboard group); it records what the user would see.
class FakePressPorts : public PressGroupLock,
                       public ButtonUseRecord,
                       public PressWindow,
                       public PressedControls,
                       public PressTargets,
                       public RunPacing,
                       public PressMessages,
                       public HeldKeys {
public:
  FakePressPorts() {
    // Groups are indexed from 1 here, so the count has to be set before Groups[9] can be stamped
    // as the clipboard group.
    table.SetGroupCount(9);
    table.Groups[9].FileStamp = ClipboardGroupStamp;
    table.CurGroup = 1;
  }
  // The eight interfaces are this one object, so the ports must not be used after it is gone.
  PressPorts Ports() { return PressPorts{table, *this, *this, *this, *this, *this, *this, *this, *this}; }

  // Grows the list so that index b exists: button 3 in a list of one entry makes it four long,
  // with entries 1 and 2 left at their defaults. The group itself must already exist.
  void SetButton(int g, int b, std::string text, std::int32_t colour = 0) {
    std::vector<ButtonRec>& buttons = table.Groups[static_cast<std::size_t>(g)].Buttons;
    if (buttons.size() <= static_cast<std::size_t>(b)) buttons.resize(static_cast<std::size_t>(b) + 1);
    buttons[static_cast<std::size_t>(b)].Text = std::move(text);
    buttons[static_cast<std::size_t>(b)].TextColor = colour;
  }
  std::int32_t TextColour(int g, int b) const { return table.ButtonAt(g, b)->TextColor; }
  void SetPassword(int g, std::string password) {
    table.Groups[static_cast<std::size_t>(g)].Password = std::move(password);
  }

  GroupTable table;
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

  void RecordUse(int g, int b, std::int32_t k) override {
    uses.push_back(std::to_string(g) + "," + std::to_string(b) + ":" + std::to_string(k));
  }
  bool GroupUnlocked() override { return unlocked; }
  bool IsVisible() override { return visible; }
  bool IsForeground() override { return foreground; }
  WindowHandle ForegroundWindow() override { return foreground ? kOwnWindow : inFront; }
  void FocusDummy() override { ++dummyFocuses; }
  int dummyFocuses = 0;
  void SetBlinkTimer(bool e) override { blink = e; }
  void SetMainTimer(bool e) override { mainTimer = e; }
  std::int32_t ControlFontColour(int c) override { return fontColours[c]; }
  void SetControlFontColour(int c, std::int32_t colour) override { fontColours[c] = colour; }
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
  // Leaves the program in the background until the test sets foreground again. The state changes
  // before the callback runs, so the callback already sees w in front.
  void SetForegroundWindow(WindowHandle w) override {
    foregroundCalls.push_back(w);
    foreground = false;
    inFront = w;
    if (onForeground) onForeground(w);
  }
  std::function<void(WindowHandle)> onForeground;  // reaches a desktop, in scenarios
  // The length of the wait is ignored. The action is taken out and the slot cleared before it
  // runs, so it can set a new onSleep for the following wait, and a wait inside it does not start
  // it again.
  void Sleep(std::uint32_t) override {
    if (!onSleep) return;
    const auto action = std::move(onSleep);
    onSleep = nullptr;
    action();
  }
  std::function<void()> onSleep;  // runs once, at the next wait
  std::uint32_t StartDelay() override { return 0; }
  void ProcessMessages() override {}
  // The user's modifiers are down for this many more polls; Esc goes down at the poll stopAtPoll.
  int modifierPolls = 0;
  // Polls count from 0, so 2 answers true at the third poll and false before and after it; -1
  // matches no poll.
  int stopAtPoll = -1;
  int polls = 0;
  bool ModifierDown() override { return modifierPolls-- > 0; }
  bool StopKeyPressed() override { return polls++ == stopAtPoll; }
  void ShowError(std::string_view t) override { messages.push_back(std::string(t)); }
  void ShowInformation(std::string_view t) override { messages.push_back(std::string(t)); }
  // Messages from earlier questions stay out: with two dialogs already shown, copying starts at
  // index 2.
  bool UnlockShownGroup() override {
    EXPECT_FALSE(mainTimer) << "the main timer is paused while the password is asked";
    const std::size_t before = dialogs.shown().size();
    const bool unlockedNow = AskGroupPassword(dialogs, GroupLock{table.Groups[static_cast<std::size_t>(table.CurGroup)].Password, unlocked, "G"});
    for (std::size_t i = before; i < dialogs.shown().size(); ++i) messages.push_back(dialogs.shown()[i].text);
    return unlockedNow;
  }
};

}  // namespace qlr::testsupport
