/*
 * Builds the button window, wires its events to its parts, and keeps its layout, lock state and
 * cell sizes in step with the shown group. A press takes its target window from the tracker into
 * the engine and then runs through press_, which types by way of typer_ and that same engine.
 * Display turns the group's columns and the scaled cell size into a window size, while FormResize
 * goes the other way and turns a new width into a column count. The flag displayRunning_ stops the
 * two from calling each other in a loop. Code that reads ShownGroup needs a current group, and a
 * CurGroup of 0 or less counts as none.
 */
#include "app/buttonwindow/MainForm.h"

#include <algorithm>

#include "app/buttonwindow/ButtonGridLayout.h"
#include "app/buttonwindow/EngineRunTyper.h"
#include "app/features/FeatureServices.h"
#include "app/buttonwindow/ApplicationRunPacing.h"
#include "app/buttonwindow/DialogPressMessages.h"
#include "app/buttonwindow/KeyboardHeldKeys.h"
#include "app/buttonwindow/MainFormGroupLock.h"
#include "app/buttonwindow/MainFormPhraseHost.h"
#include "app/buttonwindow/MainFormPressWindow.h"
#include "app/buttonwindow/MainFormPressedControls.h"
#include "app/buttonwindow/MainFormTrackerHost.h"
#include "app/buttonwindow/StatisticsButtonUse.h"
#include "app/buttonwindow/TrackedPressTargets.h"
#include "app/buttonwindow/EditWindowStepSelection.h"
#include "app/buttonwindow/GroupTableButtonModel.h"
#include "app/buttonwindow/MainFormWindowView.h"
#include "app/buttonwindow/PressRunControl.h"
#include "app/buttonwindow/TrackedTargetReturn.h"
#include "app/buttonwindow/OwnSystemCommands.h"
#include "app/lifecycle/RunningButtonWindow.h"
#include "app/lifecycle/StoreAccess.h"
#include "platform/WindowMessages.h"
#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/FontDialog.h"
#include "ui/Monitor.h"

namespace qlr {

namespace {
// Font sizes the button font may take, in points.
constexpr int kMinFontSize = 6, kMaxFontSize = 24;
constexpr unsigned kMainTimerMs = 50;
constexpr unsigned kBlinkMs = 250;
constexpr unsigned kMinuteMs = 60000;
// Where a window that left the desktop comes back.
constexpr int kHomeLeft = 100, kHomeTop = 100;
}  // namespace

// Members are constructed in the header's order, whatever the order written here. The ports made
// before press_ and tracker_ get references to members that do not exist yet, so their
// constructors may keep such a reference but must not read through it. GroupTableButtonModel, for
// one, holds the press_ pointer itself and finds the press there once it is made. Members declared
// before ctx_ take what they need from the context parameter, as ctx_ is not bound yet. The step
// selection gets a lambda, so it sees the edit window attached later and not today's nullptr.
TMainForm::TMainForm(ProgramContext& context)
    : ui::Form(context.app, kButtonWindowClass, "MainForm"),
      selector_(*this),
      grid_(*this, context.options, selector_),
      dummy_(FocusSink()),
      groupMenu_(context.app, GroupMenuCommands()),
      buttonMenu_(context.app, ButtonMenuCommands()),
      timer1_(context.app, kMainTimerMs, false),
      blinkTimer_(context.app, kBlinkMs, false),
      minute_(context.app, kMinuteMs, false),
      chrome_(*this, context.options, selector_),
      phraseHint_(context.app, "PhraseHint"),
      ctx_(context),
      runControl_(std::make_unique<PressRunControl>(press_)),
      windowView_(std::make_unique<MainFormWindowView>(*this)),
      stepSelection_(std::make_unique<EditWindowStepSelection>([this] { return editWindow_; })),
      targetReturn_(std::make_unique<TrackedTargetReturn>(context.platform, context.options, tracker_)),
      buttonModel_(std::make_unique<GroupTableButtonModel>(context.table, press_)),
      userVariables_(context.table),
      engine_(std::make_unique<Engine>(
          context.platform, TypingHost{*runControl_, *windowView_, *stepSelection_, *targetReturn_, *buttonModel_})),
      typer_(std::make_unique<EngineRunTyper>(*engine_, context.options)),
      groupLock_(std::make_unique<MainFormGroupLock>(*this)),
      buttonUses_(std::make_unique<StatisticsButtonUse>(context, tracker_)),
      pressWindow_(std::make_unique<MainFormPressWindow>(*this)),
      pressedControls_(std::make_unique<MainFormPressedControls>(*this)),
      pressTargets_(std::make_unique<TrackedPressTargets>(context.platform, context.app, context.options, tracker_)),
      runPacing_(std::make_unique<ApplicationRunPacing>(context.platform.clock, context.app)),
      pressMessages_(std::make_unique<DialogPressMessages>(context.dialogs)),
      heldKeys_(std::make_unique<KeyboardHeldKeys>(context.platform.keyboard)),
      press_(std::make_unique<ButtonPress>(PressPorts{context.table, *groupLock_, *buttonUses_, *pressWindow_,
                                                      *pressedControls_, *pressTargets_, *runPacing_,
                                                      *pressMessages_, *heldKeys_},
                                           *typer_)),
      trackerHost_(std::make_unique<MainFormTrackerHost>(*this)),
      tracker_(context.platform.desktop, *trackerHost_),
      phraseHost_(std::make_unique<MainFormPhraseHost>(*this)),
      phrases_(*phraseHost_, context.platform.keyboard, context.table, context.options) {
  engine_->SetDialogs(context.dialogs);
  engine_->SetUserVariables(userVariables_);
  // The store may have no place for saved variables; the engine is then simply not given one.
  if (SavedVariables* saved = context.store.SavedVariablesStore()) engine_->SetSavedVariables(*saved);
  SetCaption(kProductName);
  SetBorderStyle(ui::BorderStyle::SizeToolWin);
  SetStayOnTop(true);
  SetMinTrackSize(Size{5, 5});
  // A copy is changed and set back, so the hint keeps the rest of its own font and only the size
  // differs.
  ui::Font phraseFont = phraseHint_.Font();
  phraseFont.size = 12;
  phraseHint_.SetFont(phraseFont);

  selector_.CatName().OnMouseDown = [this](ui::Control&, ui::MouseButton button, ui::ShiftState, int x, int y) {
    CatNameMouseDown(button, x, y);
  };
  selector_.CatButton().OnMouseDown = [this](ui::Control&, ui::MouseButton button, ui::ShiftState shift, int, int) {
    CatButtonMouseDown(button, shift);
  };
  selector_.CatButton().OnClick = [this](ui::Control&) { CatButtonClick(); };
  selector_.onEntryChosen = [this](int index) { SelectGroupListEntry(index); };
  grid_.events.mouseDown = [this](int control, ui::MouseButton button, int x, int y) {
    ButtonMouseDown(control, button, x, y);
  };
  grid_.events.dragOver = [this] { ButtonDragOver(); };
  grid_.events.dragDrop = [this](int source, int target) { ButtonDragDrop(source, target); };
  grid_.events.endDrag = [this](int source, const ui::Control* target, int x, int y) {
    ButtonEndDrag(source, target, x, y);
  };

  timer1_.OnTimer = [this](ui::Timer&) { Timer1Timer(); };
  blinkTimer_.OnTimer = [this](ui::Timer&) { press_->BlinkTimerTimer(); };
  minute_.OnTimer = [this](ui::Timer&) {
    ctx_.features.backups.MinuteTick();
    // The minute's work never reaches the user as an error: the next minute tries again.
    try {
      ctx_.features.groupFiles.MinuteTick();
    } catch (const std::exception&) {
    }
  };
  chrome_.onUnroll = [this] { GroupListChange(); };

  OnShow = [this](ui::Control&) { FormShow(); };
  OnResize = [this](ui::Control&) { FormResize(); };
  SetAcceptsFiles(true);
  OnDropFiles = [this](ui::Form&, const ui::FileDrop& drop) { DropFileTargetDrop(drop); };
  SetAcceptsLinks(true);
  OnDropLink = [this](ui::Form&, const ui::LinkDrop& drop) { DropURLTargetDrop(drop); };
  // Closing only hides the window: the form and the engine it owns live on, and FormClose has
  // locked a password group by then.
  OnClose = [this](ui::Form&, ui::CloseAction& action) {
    FormClose();
    action = ui::CloseAction::Hide;
  };
  // Returning false leaves a message to its usual handling. Only codes from kFirstOwnSysCommand to
  // kLastOwnSysCommand, both included, are taken here, so the system's own commands such as move
  // and size keep working.
  SetMessageHandler(wm::SysCommand, [this](ui::WindowMessage& message) {
    const auto code = static_cast<std::uint32_t>(message.wParam);
    if (code < kFirstOwnSysCommand || code > kLastOwnSysCommand) return false;
    HandleSysCommand(code, message.lParam);
    return true;
  });
  // The handler's answer decides: a double click that toggled the roll-up is used up, any other
  // goes on to its usual handling.
  SetMessageHandler(wm::NcLButtonDblClk,
                    [this](ui::WindowMessage& message) { return HandleNcDoubleClick(message.wParam); });
  SetMessageHandler(wm::NcLButtonDown, [this](ui::WindowMessage&) {
    HandleNcLeftButtonDown();
    return false;  // the caption is still dragged as usual
  });
  SetMessageHandler(wm::ExitSizeMove, [this](ui::WindowMessage&) {
    HandleExitSizeMove();
    return false;
  });
  SetMessageHandler(wm::DisplayChange, [this](ui::WindowMessage&) {
    DisplayChanged();
    return false;
  });
}

// Defined here and not in the header because the header only forward-declares the port classes,
// and unique_ptr needs the complete types to delete them. Destruction runs in reverse order of
// declaration, so the phrases, the tracker and the press go before the engine and the ports they
// were built on.
TMainForm::~TMainForm() = default;

// Runs while groupMenu_ is being constructed, before ctx_ is bound and the later members exist.
// The lambdas therefore only capture this and read members when an item is clicked; reading one
// directly in this function would be too early. The designated initializers must follow the order
// of the fields in Commands.
GroupNameMenu::Commands TMainForm::GroupMenuCommands() {
  return {.newGroup = [this] { NewGroupMenuClick(); },
          .renameGroup = [this] { EditGroupName(selector_.Selected()); },
          .deleteGroup = [this] { DeleteGroupMenuClick(); },
          .sortButtons = [this] { MenuSortButtonsClick(); },
          .numColumns = [this] { MenuNumColumnsClick(); },
          .numButtons = [this] { MenuNumButtonsClick(); },
          .setPassword = [this] { MenuSetPasswordClick(); },
          .removePassword = [this] { MenuRemovePasswordClick(); },
          .unlockGroup = [this] { MenuUnlockGroupClick(); },
          .monitorApplication = [this] { MenuMonitorApplicationClick(); },
          .monitorWindow = [this] { MenuMonitorWindowClick(); },
          .cancelMonitor = [this] { MenuCancelMonitorClick(); },
          .importGroup = [this] { ctx_.features.groupFiles.LoadGroupMenuClick(); },
          .exportGroup = [this] { ctx_.features.groupFiles.SaveGroupToFile(ctx_.table.CurGroup); },
          .shortcutKeys = [this] { MenuGroupShortcutKeysClick(); },
          .groupSettings = [this] { ctx_.features.settings.ShowGroupSettings(); },
          .shareChanges = [this] { ctx_.features.settings.ShowShareSettings(); },
          .searchButtons = [this] { ctx_.features.tools.ShowSearchWindow(); }};
}

// The same early call as for the group menu, so nothing but this may be used until a click. The
// copy and move commands also pass on the clicked item, because its caption is what names the
// target group.
ButtonMenu::Commands TMainForm::ButtonMenuCommands() {
  return {.undoTyping = [this] { MenuUndoTypingClick(); },
          .newButton = [this] { NewMenuClick(); },
          .editButton = [this] { EditMenuClick(); },
          .deleteButton = [this] { DeleteMenuClick(); },
          .changeToLower = [this] { ChangeToLowerMenuClick(); },
          .changeToUpper = [this] { ChangeToUpperMenuClick(); },
          .capitalizeFirstLetters = [this] { CapitalizeFirstLettersMenuClick(); },
          .copyToGroup = [this](const ui::MenuItem& item) { MenuCopyToGroupClick(item); },
          .moveToGroup = [this](const ui::MenuItem& item) { MenuMoveToGroupClick(item); },
          .shortcutKeys = [this] { MenuShortCutKeysClick(); },
          .buttonColor = [this] { SetButtonColorClick(); },
          .buttonFont = [this] { SetButtonFontClick(); },
          .buttonWidth = [this] { SetButtonWidthClick(); },
          .buttonHeight = [this] { MenuButtonHeightClick(); }};
}

void TMainForm::ClearGroupLists() {
  selector_.Clear();
  buttonMenu_.ClearGroupTargets();
}

// Both menus get the same test, which asks the store by name each time it is called, so the two
// cannot judge one switch differently.
void TMainForm::ApplyLockDown() {
  const auto enabled = [this](const std::string& name) { return ctx_.store.IsEnabled(name); };
  groupMenu_.ApplyLockDown(enabled);
  buttonMenu_.ApplyLockDown(enabled);
}

void TMainForm::CreateButtons(int count) { grid_.CreateButtons(count); }

// Lays the shown group out anew and sizes the window to fit it. The stale mark is cleared first,
// as this run is the layout FormShow would otherwise have to make up for.
void TMainForm::Display() {
  layoutStale_ = false;
  // Setting the client height and width below can raise OnResize. Without this flag FormResize
  // would work out new columns from a half-set size and call Display again from within itself.
  displayRunning_ = true;
  GroupRec& group = ShownGroup();
  // The chosen cell size is in pixels at 96 pixels per inch; cells grow with the screen's density
  // as the captions' font does.
  const int width = Scale(ctx_.options.ButtonWidth), height = Scale(ctx_.options.ButtonHeight);
  selector_.Place(LayoutSelectorCell(width, height));
  // A count of 0 or less is corrected in the group's record itself, so the layout and later
  // readers find at least one column.
  if (group.NumColumns <= 0) group.NumColumns = 1;
  const GridCells grid = grid_.Layout(group, dummy_.Font(), width, height);
  SetClientHeight(grid.clientHeight);
  SetClientWidth(grid.clientWidth);
  // Comes after the sizing, since the test looks at the window's bounds as they are now.
  MoveOntoDesktop();
  ResetFadeTimer();
  displayRunning_ = false;
}

// The last argument picks the highlight (true) or the normal look (false). The number i is a
// button of the shown group, so a highlight has to be taken back before another group is shown.
void TMainForm::ColorButton(int i) { grid_.Paint(ShownGroup(), i, true); }
void TMainForm::RestoreColorButton(int i) { grid_.Paint(ShownGroup(), i, false); }

// Hidden windows are passed over, even when they lie off the desktop. The button window makes up
// for that in FormShow, which runs the same test when it appears.
void TMainForm::DisplayChanged() {
  const Rect desktop = ui::DesktopRect(App().Monitors());
  const auto& forms = App().Forms();
  for (std::size_t index = 0; index < forms.size(); ++index) {
    ui::Form& form = *forms[index];
    if (form.Name() == "TrayForm" || !form.Visible() || IsOnDesktop(form.BoundsRect(), desktop)) continue;
    int left, top;
    if (form.Name() == "MainForm") {
      // Keeps a gap of 50 to the right edge: with a desktop ending at 1920 and a window 300 wide,
      // left becomes 1570.
      left = desktop.right - form.Width() - 50;
      top = 100;
    } else if (form.Name() == "SetupForm") {
      left = desktop.right - form.Width() - 50;
      top = desktop.bottom - form.Height() - 50;
    } else {
      // The index counts every form in the list, skipped ones too, so no two windows moved by this
      // branch land on the same spot. The form at index 3 goes 300 right of and 300 below the
      // desktop's corner.
      left = desktop.left + 100 * static_cast<int>(index);
      top = desktop.top + 100 * static_cast<int>(index);
    }
    form.SetBounds(left, top, form.Width(), form.Height());
  }
}

// Only the position changes; a window that passes the test is left where the user put it.
void TMainForm::MoveOntoDesktop() {
  if (!IsOnDesktop(BoundsRect(), ui::DesktopRect(App().Monitors()))) SetBounds(kHomeLeft, kHomeTop, Width(), Height());
}

void TMainForm::FormResize() {
  // Comes first because the width of a rolled-up window says nothing about columns; going on would
  // overwrite the group's column count.
  if (chrome_.KeepRolledUpSize()) return;
  // Display's own sizing, a cell width that is not positive and the lack of a current group all
  // end here, so the lines below have a real width to work with and a group to write to.
  if (displayRunning_ || ctx_.options.ButtonWidth <= 0 || ctx_.table.CurGroup <= 0) return;
  // Both widths are in screen pixels: the client width is measured so, and the chosen cell width
  // is scaled to match, as in Display. Display then sets the client size from the grid, so the
  // window settles on the size of its cells.
  ShownGroup().NumColumns = ColumnsFromClientWidth(ClientWidth(), Scale(ctx_.options.ButtonWidth));
  Display();
}

void TMainForm::FormShow() {
  if (layoutStale_ && ctx_.table.CurGroup > 0) Display();
  // Display makes the same check, but it runs here only for a stale layout, so the check is
  // repeated for a window that is shown unchanged.
  if (!IsOnDesktop(BoundsRect(), ui::DesktopRect(App().Monitors()))) SetBounds(kHomeLeft, kHomeTop, Width(), Height());
}

void TMainForm::SetVisible(bool visible) {
  // Must be read before the base call, after which the window already counts as visible. A call
  // with true on a window that already shows thus leaves the foreground alone.
  const bool showing = visible && !Visible();
  ui::Form::SetVisible(visible);
  // Showing the window must not take the focus from the program being typed into: once it is on
  // the screen (showing it activates it), the target gets the foreground back.
  if (showing && !ctx_.options.AdvTrack && tracker_.TargetWindow() != 0) {
    ctx_.platform.desktop.SetForegroundWindow(tracker_.TargetWindow());
  }
}

void TMainForm::FormClose() {
  // Hiding the window locks a password group again.
  groupUnlocked_ = ctx_.table.CurGroup <= 0 || ShownGroup().Password.empty();
  // Follows the assignment because the menu item is set from groupUnlocked_.
  UpdateLockItem();
}

// The second argument says whether the shown group has a password at all. CurGroup is tested
// first, so that ShownGroup is not read without a current group.
void TMainForm::UpdateLockItem() {
  groupMenu_.ShowLock(groupUnlocked_, ctx_.table.CurGroup > 0 && !ShownGroup().Password.empty());
}

void TMainForm::PressButton(int group, int button, std::string_view prefix) {
  // A trigger that still names a button the groups no longer have presses nothing.
  if (ctx_.table.ButtonAt(group, button) == nullptr) return;
  // The engine keeps its target between runs, so it is renewed before each press; otherwise the
  // text could go to the window of an earlier one.
  engine_->TargetWindow = tracker_.TargetWindow();
  press_->PressButton(group, button, prefix);
}

void TMainForm::PressFoundButton(int group, int button) {
  if (ctx_.table.ButtonAt(group, button) == nullptr) return;
  engine_->TargetWindow = tracker_.TargetWindow();
  press_->PressFoundButton(group, button);
}

// The target is set before the press because the press may type at once. The table's CurButton is
// copied afterwards, when the press has settled which button it is.
void TMainForm::ButtonMouseDown(int control, ui::MouseButton button, int x, int y) {
  DismissButtonHint(control);
  engine_->TargetWindow = tracker_.TargetWindow();
  press_->ButtonMouseDown(control, button, x, y);
  ctx_.table.CurButton = press_->CurButton();
}

void TMainForm::MenuUndoTypingClick() { press_->UndoTyping(); }

void TMainForm::SaveSettings() {
  ctx_.store.SaveSettings(false);
}

void TMainForm::SetButtonFontClick() {
  ui::FontDialog dialog(App());
  // dummy_ carries the current button font, so the dialog opens on what the buttons show now.
  dialog.SelectedFont = dummy_.Font();
  dialog.MinSize = kMinFontSize;
  dialog.MaxSize = kMaxFontSize;
  dialog.TallNameList = true;
  // Apply changes and saves the font while the dialog is still open, so cancelling afterwards does
  // not bring the former font back.
  dialog.OnApply = [this](ui::FontDialog& sender) { ButtonFontApply(sender.SelectedFont); };
  if (dialog.Execute()) ButtonFontApply(dialog.SelectedFont);
}

void TMainForm::ButtonFontApply(const ui::Font& chosen) {
  // Takes everything from the chosen font except the colour, which comes from the font being
  // replaced: a button with red text stays red whatever colour the dialog returned.
  const auto restyled = [&chosen](const ui::Font& current) {
    ui::Font font = chosen;
    font.color = current.color;
    return font;
  };
  grid_.Restyle(restyled);
  // Display hands dummy_'s font to the grid layout and the font dialog starts from it, so it has
  // to change along with the buttons.
  dummy_.SetFont(restyled(dummy_.Font()));
  selector_.CatName().SetFont(dummy_.Font());
  ctx_.options.FontName = chosen.name;
  ctx_.options.FontSize = chosen.size;
  ctx_.options.FontBold = chosen.bold;
  ctx_.options.FontItalic = chosen.italic;
  // Lets waiting messages, repaints among them, be handled before the save starts.
  App().ProcessMessages();
  SaveSettings();
}

// "Button Width" and "Button Height": a whole number in range becomes the cell size of every group.
void TMainForm::AskCellSize(const char* caption, const char* prompt, const char* refusal, int lo, int hi, int& size) {
  // The box opens with the present size. Cancelling leaves everything as it was; an answer that is
  // no whole number from lo to hi brings the refusal and also ends the command, without asking
  // again.
  std::string text = std::to_string(size);
  if (!ctx_.dialogs.PlainQuery(caption, prompt, text)) return;
  const auto answer = ParseWholeNumberInRange(text, lo, hi);
  if (!answer) {
    ctx_.dialogs.MyMessageDlg(refusal, MsgDlgType::mtWarning, mbOK);
    return;
  }
  // size refers to the option itself, so the new value is in place when Display reads it on the
  // next line.
  size = *answer;
  Display();
  App().ProcessMessages();
  SaveSettings();
}

// The prompt and the refusal spell out the limits as text, so they have to be changed together
// with the two constants. The same holds for the height.
void TMainForm::SetButtonWidthClick() {
  AskCellSize("Button Width", "Button width, between 50 and 400 pixels:",
              "Please select a button width between 50 and 400 pixels.", kMinButtonWidth, kMaxButtonWidth,
              ctx_.options.ButtonWidth);
}

void TMainForm::MenuButtonHeightClick() {
  AskCellSize("Button Height", "How tall would you like the buttons to be?",
              "Please select a button height between 10 and 60 pixels.", kMinButtonHeight, kMaxButtonHeight,
              ctx_.options.ButtonHeight);
}

// Unlike the cell size, which every group shares, the column count belongs to the shown group
// alone. A refused answer is quoted back from text, and the record stays untouched until the
// number has passed the range check.
void TMainForm::MenuNumColumnsClick() {
  std::string text = std::to_string(ShownGroup().NumColumns);
  if (!ctx_.dialogs.PlainQuery("Set number of Button Columns", "Number of button columns: (1..9)", text)) return;
  const auto columns = ParseWholeNumberInRange(text, kMinColumns, kMaxColumns);
  if (!columns) {
    ctx_.dialogs.MyMessageDlg("\"" + text + "\"  is not a valid number of button columns.", MsgDlgType::mtError, mbOK);
    return;
  }
  ShownGroup().NumColumns = *columns;
  GroupListChange();
}

}  // namespace qlr
