#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/buttonwindow/ButtonEditingRights.h"
#include "app/buttonwindow/ButtonMenuCommands.h"
#include "app/buttonwindow/ButtonPress.h"
#include "app/buttonwindow/ClipboardEntries.h"
#include "app/lifecycle/ProgramContext.h"
#include "app/features/UserVariablesOnTable.h"
#include "app/buttonwindow/ButtonGrid.h"
#include "app/buttonwindow/ButtonMenu.h"
#include "app/buttonwindow/GroupNameMenu.h"
#include "app/buttonwindow/WindowChrome.h"
#include "app/buttonwindow/GroupSelector.h"
#include "editor/ButtonFields.h"
#include "editor/LineBreakKeeping.h"
#include "engine/Engine.h"
#include "triggers/PhraseEngine.h"
#include "triggers/TargetTracker.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/HintWindow.h"
#include "ui/PopupMenu.h"
#include "ui/Timer.h"

namespace qlr {

class EditorController;
class EngineRunTyper;
class TQlrForm;
class MainFormGroupLock;
class StatisticsButtonUse;
class MainFormPressWindow;
class MainFormPressedControls;
class TrackedPressTargets;
class ApplicationRunPacing;
class DialogPressMessages;
class KeyboardHeldKeys;
class PressRunControl;
class MainFormWindowView;
class EditWindowStepSelection;
class TrackedTargetReturn;
class GroupTableButtonModel;
class MainFormTrackerHost;
class MainFormPhraseHost;

// The button window: one group at a time, a group selector in the top-left cell and the group's
// buttons in a grid; a press on a button types its text into the window the user worked in.
class TMainForm : public ui::Form {
public:
  explicit TMainForm(ProgramContext& context);
  ~TMainForm() override;

  // The start-up; false when the program is to end at once (a refused data-file password).
  bool FormCreate();
  void FormDestroy();

  // Layout.
  void Display();
  void CreateButtons(int count);
  // The search window's highlight: button i with text and face colours swapped, or back to normal.
  void ColorButton(int i);
  void RestoreColorButton(int i);
  // The screen changed: windows left off every monitor come back.
  void DisplayChanged();
  void ShowButtonHint(int x, int y, std::string_view text);
  void HideButtonHint();
  // A press on a control (0: the group name box or its button) hides its hint until the cursor
  // moves to another control.
  void DismissButtonHint(int control);
  // Shows the hint centred at the top of a foreign window.
  void ShowHintOverWindow(WindowHandle window, std::string_view text);
  void HidePhraseHint();

  // Groups.
  void GroupListChange();
  void BuildGroupListAndMenus();
  int CreateNewGroup(const std::string& name);
  void NewGroupMenuClick();
  void EditGroupName(const std::string& oldName);
  void DeleteGroup(const std::string& name, bool ask);
  void DeleteGroupMenuClick();
  void MenuSortButtonsClick();
  void MenuSetPasswordClick();
  void MenuRemovePasswordClick();
  void MenuUnlockGroupClick();
  void MenuNumColumnsClick();
  void MenuMonitorApplicationClick();
  void MenuMonitorWindowClick();
  void MenuCancelMonitorClick();
  void SetButtonFontClick();
  // The chosen font's name, size and style reach every button and the group selector; colours stay.
  void ButtonFontApply(const ui::Font& chosen);
  void SetButtonWidthClick();
  void MenuButtonHeightClick();
  // Selector events.
  void CatButtonClick();
  void CatButtonMouseDown(ui::MouseButton button, ui::ShiftState shift);
  void CatNameMouseDown(ui::MouseButton button, int x, int y);
  // Shows the group at that position of the group list.
  void SelectGroupListEntry(int index);

  // The clipboard group.
  // The caption of a clipboard entry for its text, as wide as the buttons allow.
  std::string MakeCaption(std::string_view text);
  // Pushes a text into the clipboard group as its newest entry.
  void AddPasteGroupButton(std::string_view text);
  void MenuNumButtonsClick();
  // "Clear Button": the entry whose menu is open is emptied and goes to the end.
  void ClearEntryMenuClick();
  void ChangeToLowerMenuClick();
  void ChangeToUpperMenuClick();
  void CapitalizeFirstLettersMenuClick();

  // Pressing.
  void PressButton(int group, int button, std::string_view prefix);
  // The search window's Click on a found button.
  void PressFoundButton(int group, int button);
  void ButtonMouseDown(int control, ui::MouseButton button, int x, int y);
  void MenuUndoTypingClick();

  // The button menu, opened on button control `control` at a screen point.
  void ShowButtonMenu(int control, int x, int y);
  void SetupMenuPopup();
  // Whether the command may make, change or delete buttons of that group: read-only mode, the
  // administrator's switches and the group's editing lock. The one check of every road: menus,
  // hot keys, drops and the edit window.
  bool ButtonActionAllowed(ButtonAction action, int group);
  // Whether a copied or moved button may go into the target group.
  bool TargetTakesButtons(int target);
  void DeleteMenuClick();
  // The items of the "Copy to Group" and "Move to Group" submenus: the caption names the group.
  void MenuCopyToGroupClick(const ui::MenuItem& item);
  void MenuMoveToGroupClick(const ui::MenuItem& item);
  void MenuShortCutKeysClick();
  void MenuGroupShortcutKeysClick();
  // Takes button `from` of the group out and puts it at place `to`; the buttons between close up.
  void MoveButton(int from, int to, int group);

  // Dragging a button onto another (controls are named by their Tag, the button they show).
  void ButtonDragOver();
  void ButtonDragDrop(int source, int target);
  // The drag of control `source` ended over `target` (nullptr: none) at a screen point.
  void ButtonEndDrag(int source, const ui::Control* target, int x, int y);
  // The administrator's switches reach the commands of the menus.
  void ApplyLockDown();

  // Editing buttons in the edit window, which the program hands over once both windows exist.
  void AttachEditWindow(TQlrForm& window, EditorController& editor);
  void EditMenuClick();
  void NewMenuClick();
  // Appends a button to the shown group and opens it in the edit window as a new, unsaved button;
  // nothing where new buttons are not allowed.
  void CreateNewButton(const std::string& caption, const std::string& hint, const std::string& text);
  // The same for a group that need not be the shown one (the edit window's own group).
  void CreateNewButtonIn(int group, const std::string& caption, const std::string& hint, const std::string& text);
  // Files dropped on the group-name box.
  void DropFileTargetDrop(const ui::FileDrop& drop);
  // A web address dropped anywhere on the window.
  void DropURLTargetDrop(const ui::LinkDrop& drop);
  // Shows the edit window modally, set up for the shown group's kind; answers its modal result.
  ModalResult ShowEditWindow();
  void SetButtonColorClick();
  // nullptr until the program attached it.
  TQlrForm* EditWindow() const { return editWindow_; }

  // The 50 ms poll: target tracking, monitoring, window watch and button hints.
  void Timer1Timer();
  void ButtonHintTick();

  // What a pressed hot key does; group keys are refused while the edit window is open.
  void HandleHotKey(std::int32_t id, std::intptr_t lParam);

  // Own system commands (1001: a second start's command line).
  void HandleSysCommand(std::uint32_t code, std::intptr_t lParam);
  // The tray icon's click: hides the button window when it shows, else shows it.
  void TrayIconClick();
  // Shows the button window unrolled and laid out anew, after the pop-up password when the
  // settings ask for one, and gives the foreground back to the target window.
  void ShowFromTray();

  // The window menu, roll-up and fading.
  void BuildSystemMenu();
  void SaveExStyle() { chrome_.Fade().SaveExStyle(); }
  // Every sign of activity: the window becomes opaque again and the idle time starts anew. A fade
  // time that is not a number goes to the error log; whatever called goes on.
  void ResetFadeTimer();
  void FadeTimerTimer() { chrome_.Fade().FadeTimerTimer(); }
  // Toggles the roll-up: only the group-name bar, or the whole group again.
  void RollUp();
  // Rolls the window up to its group-name bar.
  void RollupCommand();
  // A double click on the frame: on the caption it toggles the roll-up. True when it did.
  bool HandleNcDoubleClick(std::intptr_t hitTest);
  // A press on the frame or caption makes the window opaque and brings it forward.
  void HandleNcLeftButtonDown();
  // The user ended a move or a size of the window: the buttons and the window paint again.
  void HandleExitSizeMove();
  void SavePositionNow();
  void ForgetPosition();
  // The settings may lose a group's remembered place only while it has one.
  void EnableForgetPosition(bool enabled);
  FadeController& Fade() { return chrome_.Fade(); }

  void FormShow();
  void SetVisible(bool visible) override;
  void FormClose();
  void FormResize();

  // The full save and what follows it.
  void SaveSettings();

  // The edit window's road to a button (group and button index Groups and Buttons). Texts convert
  // between their stored form and the editor's as the "Use multi-line editor" option says now.
  std::string MakeMultiLine(std::string_view stored) const;
  std::string MakeSingleLine(std::string_view text) const;
  ButtonFields FillEditWindow(int group, int button) const;
  // False when a rule is broken, after the user was told which; may trim the name and clear a
  // phrase of spaces in the fields.
  bool CheckButtonInfo(int group, int button, ButtonFields& fields);
  // With the multi-line editor off, a save would drop the text's line breaks: the edit window asks
  // first whether they may go.
  bool SaveDropsLineBreaks(int group, int button, const ButtonFields& fields) const;
  // Stores the fields on the record and shows them on the button's control; writes no file. Line
  // breaks the single-line editor does not show are dropped only when the user agreed to it
  // (lineBreaks Remove); without an answer they are kept.
  void SaveButtonInfo(int group, int button, const ButtonFields& fields,
                      LineBreaksOnSave lineBreaks = LineBreaksOnSave::Keep);

  // Parts, for the adapters and for tests.
  ProgramContext& Context() { return ctx_; }
  GroupTable& Table() { return ctx_.table; }
  Options& Opts() { return ctx_.options; }
  Engine& TypingEngine() { return *engine_; }
  ButtonPress& Press() { return *press_; }
  TargetTracker& Tracker() { return tracker_; }
  PhraseEngine& Phrases() { return phrases_; }
  GroupRec& ShownGroup() { return ctx_.table.Groups[static_cast<std::size_t>(ctx_.table.CurGroup)]; }

  // The pieces of the window.
  GroupSelector& Selector() { return selector_; }
  ButtonGrid& Grid() { return grid_; }
  WindowChrome& Chrome() { return chrome_; }
  ui::PopupMenu& GroupMenu() { return groupMenu_.GroupMenu(); }
  ui::PopupMenu& SetupMenu() { return buttonMenu_.SetupMenu(); }
  // The selector's list and the button menu's groups empty, as before a data file loads.
  void ClearGroupLists();

  // What the window shows now.
  bool GroupUnlocked() const { return groupUnlocked_; }
  const std::string& WindowCaption() const { return windowCaption_; }
  const ui::Timer& Timer1() const { return timer1_; }
  const ui::Timer& BlinkTimer() const { return blinkTimer_; }
  // The offer of a shortcut phrase's button (an empty keyword) or of a watched button over the
  // window that matched (the group number, a comma and the button number).
  const ui::HintWindow& PhraseHint() const { return phraseHint_; }
  const std::string& PhraseHintKeyword() const { return phraseHintKeyword_; }
  // Shown again when the session is unlocked.
  bool& ShowAfterUnlock() { return showAfterUnlock_; }
  bool EditWindowVisible() const { return editWindowVisible_ && editWindowVisible_(); }
  // The companions the program attaches: whether the edit window shows, and the shortcut-key
  // window opened modally on the row of a name.
  void SetEditWindowVisible(std::function<bool()> visible) { editWindowVisible_ = std::move(visible); }
  void SetShortcutKeyWindow(std::function<void(const std::string& rowToSelect)> show) {
    showShortcutKeys_ = std::move(show);
  }

private:
  // Over a faded window: the left Control key restores it; a window that lets clicks through
  // says so. True when the offer is all this tick does.
  bool OfferFadeRestore();
  // The pop-up password of the settings: true when the typed one opens the data file.
  bool AskPopupPassword();
  // The adapters of the window's ports reach its parts directly.
  friend class MainFormGroupLock;
  friend class MainFormPressWindow;
  friend class MainFormWindowView;
  friend class MainFormTrackerHost;
  friend class MainFormPhraseHost;
  friend class MainFormStartup;

  ButtonMenu::Commands ButtonMenuCommands();
  GroupNameMenu::Commands GroupMenuCommands();
  void UpdateLockItem();
  // The one password check of the roads into a group besides a press: its menu, reordering its
  // buttons and drops into it. The shown group stays unlocked once its password was given; any
  // other group asks every time.
  bool ShownGroupOpen();
  bool GroupOpen(int group);
  void AfterGroupChange();
  // The shown group's layout follows a change of its buttons, now or when the window shows next.
  void RedisplayShownGroup();
  void ChangeEntryCaseClick(EntryCase change);
  void MoveOntoDesktop();
  TextForm TextFormOf(int group) const;
  void FillGroupListAndMenus();
  struct MonitorKind;
  void MonitorCommand(const MonitorKind& kind);
  // The next foreground window of another program the user clicks on; 0 when the wait ended.
  WindowHandle WaitForOtherForeground();
  void AskCellSize(const char* caption, const char* prompt, const char* refusal, int lo, int hi, int& size);
  // "Copy to Group" of the button whose menu is open, once the target's password was given.
  void CopyMenuButtonTo(int target);
  // What the button menu's record commands work with.
  ButtonCommandContext ButtonCommands();

  // After the edit window: the button window comes back on top of all windows.
  void PutBackOnTop();

  GroupSelector selector_;
  ButtonGrid grid_;
  ui::Button& dummy_;
  GroupNameMenu groupMenu_;
  ButtonMenu buttonMenu_;
  ui::Timer timer1_;
  ui::Timer blinkTimer_;
  ui::Timer minute_;
  WindowChrome chrome_;
  ui::HintWindow phraseHint_;
  std::string phraseHintKeyword_;

  bool groupUnlocked_ = true;
  bool displayRunning_ = false;
  bool showAfterUnlock_ = false;
  bool hintsOn_ = true;  // the window's ShowHint
  int unlockItemIndex_ = -1;
  std::string windowCaption_ = kProductName;
  std::uint32_t keyMessage_ = 0, hookMessage_ = 0, ratMessage_ = 0;
  std::function<bool()> editWindowVisible_;
  std::function<void(const std::string& rowToSelect)> showShortcutKeys_;

  ProgramContext& ctx_;
  TQlrForm* editWindow_ = nullptr;
  EditorController* editor_ = nullptr;
  bool layoutStale_ = false;
  // The typing engine's ports; the press is made after the engine.
  std::unique_ptr<PressRunControl> runControl_;
  std::unique_ptr<MainFormWindowView> windowView_;
  std::unique_ptr<EditWindowStepSelection> stepSelection_;
  std::unique_ptr<TrackedTargetReturn> targetReturn_;
  std::unique_ptr<GroupTableButtonModel> buttonModel_;
  UserVariablesOnTable userVariables_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<EngineRunTyper> typer_;
  // The press's ports.
  std::unique_ptr<MainFormGroupLock> groupLock_;
  std::unique_ptr<StatisticsButtonUse> buttonUses_;
  std::unique_ptr<MainFormPressWindow> pressWindow_;
  std::unique_ptr<MainFormPressedControls> pressedControls_;
  std::unique_ptr<TrackedPressTargets> pressTargets_;
  std::unique_ptr<ApplicationRunPacing> runPacing_;
  std::unique_ptr<DialogPressMessages> pressMessages_;
  std::unique_ptr<KeyboardHeldKeys> heldKeys_;
  std::unique_ptr<ButtonPress> press_;
  std::unique_ptr<MainFormTrackerHost> trackerHost_;
  TargetTracker tracker_;
  std::unique_ptr<MainFormPhraseHost> phraseHost_;
  PhraseEngine phrases_;
};

}  // namespace qlr
