/*
 * Builds the edit window, lays out its controls and carries their events and values to the
 * controllers that do the work. The constructor makes the controls, menus and the memo, catalogue
 * and recording controllers; Attach then connects the EditorController and has to run before the
 * window is shown. ReadFields and ShowFields exchange a button's data with the screen, and
 * showingFields_ keeps values set by the program from counting as edits. One memo serves both the
 * button and the variable page. Choices about the window are written straight into the shared
 * options, and FormResize derives the layout from these and from what is visible.
 */
#include "editor/QlrForm.h"

#include <algorithm>

#include "base/StoredLineCodes.h"
#include "editor/ButtonFieldCodec.h"
#include "editor/EditWindowPlace.h"
#include "editor/EditorCaption.h"
#include "editor/EditorController.h"
#include "platform/HookMessageNames.h"
#include "platform/WindowMessages.h"
#include "store/Options.h"
#include "triggers/HookKeyRelay.h"
#include "ui/Application.h"
#include "ui/Backend.h"

namespace qlr {

namespace {
struct MatchItem {
  WatchMatch match;
  const char* caption;
  const char* hint;
};
// BuildMenus puts these rows first in MatchMenu and SetMatch ticks MatchMenu[i] for row i, so
// their order counts and nothing may be added to the menu ahead of them.
constexpr MatchItem kMatchItems[] = {
    {WatchMatch::Beginning, "Beginning of title", "Match watch string to beginning of window title"},
    {WatchMatch::Anywhere, "Anywhere in title", "Match watch string anywhere in window title"},
    {WatchMatch::End, "End of title", "Match watch string to end of window title"},
    {WatchMatch::Exactly, "Exactly", "Match watch string to exact window title"},
};
// These sizes are unscaled and go through Scale before they reach a control. The list and panel
// widths kept in the options use the same unscaled units.
constexpr int kMargin = 8;
constexpr int kEditHeight = 21;
constexpr int kLabelRow = 18;  // a labelled edit's label sits this far above the edit
constexpr int kButtonHeight = 25;
constexpr int kButtonWidth = 75;
constexpr int kStatusHeight = 22;
constexpr int kSmallButton = 22;
// The window is wider by the user-variable panel beside the pages, while it shows.
constexpr int kVarPanelMin = 150, kVarPanelMax = 300;
// Applied when the splitter is moved and again when the layout reads the stored width, so a
// smaller stored value still gives a list of 150.
constexpr int kMinListWidth = 150;
constexpr char kWatchQuestion[] =
    "This feature enables Quillora to activate a button by pressing the\nControl key when you activate a specific "
    "window. To start, click OK and\nDIRECTLY after that on the title bar of the window you want to associate with "
    "this button.";
constexpr char kTextLabel[] = "Text to be typed:";
constexpr char kTextLabelWithKeys[] = "Text to be typed:   {Key}";
constexpr char kSingleLineQuestion[] =
    "Disabling the multi-line editor will remove multi-line\ninformation from all buttons that are edited.\n\n"
    "Are you sure you want to continue?";
}  // namespace

// Members are initialised in the order the class declares them, whatever the order here, so
// PageControl must be declared before the two tab sheets it makes. The EditorController is not
// known yet, which is why handlers made during construction test controller_ for null.
TQlrForm::TQlrForm(ui::Application& app, EditWindowParts parts)
    : ui::Form(app, hookmsg::ReceiverClassName, "QlrForm"),
      PageControl(Add<ui::PageControl>("PageControl")),
      ButtonTab(PageControl.AddPage("ButtonTab", "Edit Button")),
      ListLabel(Add<ui::Label>("ListLabel")),
      KeyList(Add<ui::TreeView>("KeyList")),
      Splitter(Add<ui::Splitter>("Splitter")),
      SearchFunctions(Add<ui::Edit>("SearchFunctions")),
      ClearSearchButton(Add<ui::SpeedButton>("ClearSearchButton")),
      ButtonName(Add<ui::LabeledEdit>("ButtonName")),
      SelectButton(Add<ui::SpeedButton>("SelectButton")),
      ButtonList(Add<ui::ComboBox>("ButtonList")),
      ButtonHint(Add<ui::LabeledEdit>("ButtonHint")),
      ColorButton(Add<ui::Button>("ColorButton")),
      ShortPhrase(Add<ui::LabeledEdit>("ShortPhrase")),
      ShortKey(Add<ui::LabeledEdit>("ShortKey")),
      ShortCutButton(Add<ui::SpeedButton>("ShortCutButton")),
      WindowWatch(Add<ui::LabeledEdit>("WindowWatch")),
      SetWindowWatch(Add<ui::SpeedButton>("SetWindowWatch")),
      MatchLabel(Add<ui::LinkLabel>("MatchLabel")),
      TextLabel(Add<ui::Label>("TextLabel")),
      OptionsLabel(Add<ui::LinkLabel>("OptionsLabel")),
      QlrText(Add<ui::Memo>("QlrText")),
      HelpButton(Add<ui::Button>("HelpButton")),
      RecordButton(Add<ui::Button>("RecordButton")),
      RecOptionsButton(Add<ui::SpeedButton>("RecOptionsButton")),
      QuickFixButton(Add<ui::Button>("QuickFixButton")),
      CloseButton(Add<ui::Button>("CloseButton")),
      ActionButton(Add<ui::SpeedButton>("ActionButton")),
      StatusBar(Add<ui::StatusBar>("StatusBar")),
      VarTab(PageControl.AddPage("VarTab", "Edit Variable")),
      VarName(Add<ui::LabeledEdit>("VarName")),
      VarDesc(Add<ui::LabeledEdit>("VarDesc")),
      VarListLabel(Add<ui::Label>("VarListLabel")),
      VarList(Add<ui::ListBox>("VarList")),
      NewVarButton(Add<ui::Button>("NewVarButton")),
      DelVarButton(Add<ui::Button>("DelVarButton")),
      VarSplitter(Add<ui::Splitter>("VarSplitter")),
      ShowVarLabel(Add<ui::LinkLabel>("ShowVarLabel")),
      VarListMenu(app),
      ActionMenu(app),
      MatchMenu(app),
      OptionsMenu(app),
      RecOptionsMenu(app),
      WindowMenus(app, {&ActionButton, &RecOptionsButton}),
      options_(parts.options),
      dialogs_(parts.dialogs),
      memoHost_(*this, parts),
      catalogueHost_(*this, parts),
      recordingHost_(*this) {
  SetCaption("Edit Button");
  SetBorderStyle(ui::BorderStyle::Sizeable);
  // A first size for the layout with the variable panel; ShowVarControls, called further down,
  // sets the minimum again from what is really shown.
  SetMinTrackSize(Size{Scale(kEditMinWidthWithVariables), Scale(kEditMinHeight)});
  SetBounds(Left(), Top(), Scale(kEditMinWidthWithVariables), Scale(kEditDefaultHeight));

  // The numbers behind these names are known only at run time, and the system gives each program
  // that registers the same name the same number. That is how a hook elsewhere can address this
  // window.
  HookMessage = parts.hooks.RegisterWindowMessageA(hookmsg::HookMessageName);
  KeyMessage = parts.hooks.RegisterWindowMessageA(hookmsg::KeyMessageName);
  RatMessage = parts.hooks.RegisterWindowMessageA(hookmsg::RatMessageName);
  SetMessageHandler(HookMessage, [](ui::WindowMessage&) { return true; });
  // A hooked key goes two ways: to KeyWindow, if one is set, as the message RelayedKeyMessage
  // derives from the key data, and in either case to the recorder. The recorder is created near
  // the end of the constructor and is not tested here, so no such message may be dispatched
  // earlier.
  SetMessageHandler(KeyMessage, [this](ui::WindowMessage& message) {
    // In a 64-bit program lParam is wider than the key data, so the low 32 bits are cut out for
    // the relay's choice of message and for the recorder. The relayed message itself carries the
    // whole lParam on.
    const auto keyData = static_cast<std::uint32_t>(message.lParam);
    if (KeyWindow != nullptr) {
      App().GetBackend().PostToForm(*KeyWindow, ui::WindowMessage{RelayedKeyMessage(keyData), message.wParam, message.lParam, 0});
    }
    recorder_->HookKey(static_cast<std::uint32_t>(message.wParam), keyData);
    return true;
  });
  SetMessageHandler(RatMessage, [this](ui::WindowMessage& message) {
    recorder_->HookMouse(static_cast<std::uint32_t>(message.wParam), static_cast<std::uint32_t>(message.lParam));
    return true;
  });

  ListLabel.SetCaption("Special Functions:");
  const struct {
    ui::LabeledEdit& edit;
    std::string label;
    const char* hint;
  } edits[] = {
      {ButtonName, "Name:", "Text that will show on the button"},
      {ButtonHint, "Hint:", "Hint text that will show when you move the mouse cursor over the button"},
      {ShortPhrase, "Shortcut phrase:", "Phrase you can type to trigger the button"},
      {ShortKey, "Shortcut Key:", "Key combination you can press to trigger the button"},
      {WindowWatch, WatchLabelCaption(false), "Window title that will allow you to trigger the button with the Control key"},
  };
  for (const auto& e : edits) {
    e.edit.EditLabel().SetCaption(e.label);
    e.edit.SetHint(e.hint);
    // From here on the field is placed in the tab sheet's coordinates, which is how FormResize
    // computes its bounds.
    e.edit.SetParent(&ButtonTab);
    e.edit.SetTabStop(true);
  }
  // Filled by ShowFields and not typed into: a click on ShortCutButton asks the controller for a
  // key, a right click there clears it.
  ShortKey.SetReadOnly(true);
  SelectButton.SetGlyph(ui::SpeedGlyph::ArrowDown);
  // This style has no editable text of its own; the key handler set in Attach takes a typed
  // character over into the name field.
  ButtonList.SetStyle(ui::ComboStyle::DropDownList);
  ButtonList.SetVisible(false);
  ColorButton.SetOwnerDrawn(true);
  ColorButton.SetHint("Click to change button text and background color");
  SetWindowWatch.SetCaption("...");
  SetWindowWatch.SetHint("Set window title to watch for");
  ShortCutButton.SetCaption("...");
  ShortCutButton.SetHint("Click to change button shortcut key, Right click to clear");
  MatchLabel.SetHint("Set how the watch text should match the window title");
  TextLabel.SetCaption("Text to be typed:");
  OptionsLabel.SetCaption("Editor Options");
  OptionsLabel.SetHint("Set text to be typed editor options");
  QlrText.SetHint("Text that is typed when you click the button. Right click for options.");
  QlrText.SetTabStop(true);
  // The list type is spelled out because the pointers are of different classes, from which no
  // common element type could be deduced.
  for (ui::Control* control : std::initializer_list<ui::Control*>{&SelectButton, &ButtonList, &ColorButton, &ShortCutButton, &SetWindowWatch,
                                                                  &MatchLabel, &TextLabel, &OptionsLabel, &QlrText}) {
    control->SetParent(&ButtonTab);
  }
  HelpButton.SetCaption("Help");
  HelpButton.SetHint("Show Help file");
  RecOptionsButton.SetGlyph(ui::SpeedGlyph::ArrowDown);
  RecOptionsButton.SetHint("Set recording options");
  QuickFixButton.SetCaption("Quick Fix");
  QuickFixButton.SetHint("Open quick fix menu for all or selected text");
  // Hidden until SetUpFor shows it for a clipboard group, where it stands in the place of the
  // Record button.
  QuickFixButton.SetVisible(false);
  ClearSearchButton.SetCaption("X");
  SearchFunctions.SetTabStop(true);
  KeyList.SetTabStop(true);
  CloseButton.SetCaption("Close");
  ActionButton.SetGlyph(ui::SpeedGlyph::ArrowUp);
  ActionButton.SetHint("Test, Create New, Delete, or Copy button");
  StatusBar.SetSimplePanel(true);
  StatusBar.SetAutoHint(true);
  VarName.EditLabel().SetCaption("Name:");
  VarName.SetHint("Name of the user variable");
  VarDesc.EditLabel().SetCaption("Description:");
  VarDesc.SetHint("Description of the user variable");
  for (ui::LabeledEdit* edit : {&VarName, &VarDesc}) {
    edit->SetParent(&VarTab);
    edit->SetTabStop(true);
  }
  VarListLabel.SetCaption("User Variables:");
  VarList.SetHint("Click to edit a variable, double click to insert it into the button text. Right click to sort.");
  VarList.SetTabStop(true);
  NewVarButton.SetCaption("New");
  NewVarButton.SetHint("Create a new user variable");
  DelVarButton.SetCaption("Delete");
  DelVarButton.SetHint("Delete the selected user variable");
  // Has to run before anything that touches a menu item: SetMatch goes by index, and
  // SetAutoActivate and RefreshOptionsMenu follow pointers that are set in there.
  BuildMenus();
  memo_ = std::make_unique<QlrMemoController>(QlrText, memoHost_, parts.keyboard);
  catalogue_ = std::make_unique<CatalogueController>(KeyList, SearchFunctions, catalogueHost_);
  recorder_ = std::make_unique<RecordingController>(
      RecordingController::Parts{app, parts.hooks, options_, parts.clock, parts.mouse, recordingHost_});
  recordingHost_.ShowRecording(false);
  RecordButton.OnClick = [this](ui::Control&) { recorder_->RecordButtonClick(); };
  RecOptionsButton.OnClick = [this](ui::Control&) {
    if (!WindowMenus.ClickOpens(RecOptionsButton)) return;
    // The ticks are taken from the options at each opening, so a change made elsewhere shows too.
    // Indexes 0 to 2 follow the order of the table in BuildRecordingMenu.
    RecOptionsMenu[0].Checked = options_.RecKey;
    RecOptionsMenu[1].Checked = options_.RecMouse;
    RecOptionsMenu[2].Checked = options_.RecDelay;
    PopupBelow(RecOptionsMenu, RecOptionsButton);
  };
  // Recording stops when another window of the program becomes active.
  OnDeactivate = [this](ui::Control&) { recorder_->Stop(); };
  catalogue_->LoadUsage(options_);
  QuickFixButton.OnClick = [this](ui::Control&) { memo_->PopupFixMenu(); };
  ClearSearchButton.OnClick = [this](ui::Control&) { catalogue_->ClearSearchButtonClick(); };
  OnResize = [this](ui::Control&) { FormResize(); };
  // The catalogue panel keeps the width the user drags it to, at least its smallest.
  Splitter.SetNeighbours(&KeyList, &PageControl);
  Splitter.SetMinSizes(Scale(kMinListWidth), Scale(100));
  Splitter.OnMoved = [this](ui::Control&) {
    // Converts real pixels to units of 96 per inch, so that the width fits a screen of another
    // density: 300 pixels at 144 per inch are kept as 200. A density of zero or less counts as 96,
    // which also keeps the division valid.
    const int ppi = App().PixelsPerInch() > 0 ? App().PixelsPerInch() : 96;
    options_.ListWidth = std::max(kMinListWidth, KeyList.Width() * 96 / ppi);
    // Lays out again from the stored width: what stands beside the list moves along, and a list
    // dragged below its minimum goes back to it.
    FormResize();
  };
  // On the page control, at the right end of its tab row.
  ShowVarLabel.SetParent(&PageControl);
  VarSplitter.SetNeighbours(&PageControl, &VarList);
  VarSplitter.SetMinSizes(Scale(100), Scale(kVarPanelMin));
  VarSplitter.OnMoved = [this](ui::Control&) {
    const int ppi = App().PixelsPerInch() > 0 ? App().PixelsPerInch() : 96;
    // The same conversion with an upper limit as well: 500 pixels at 144 per inch make 333, which
    // is stored as 300.
    options_.VarWidth = std::clamp(VarList.Width() * 96 / ppi, kVarPanelMin, kVarPanelMax);
    FormResize();
  };
  ShowVarLabel.OnClick = [this](ui::Control&) {
    if (VarPanelShown()) {
      HideVarPanel();
    } else {
      ShowVarPanel();
    }
  };
  // Visibility is settled before the layout, since FormResize asks which controls are visible and
  // whether the panel is shown.
  ShowVarControls(options_.ShowVarList);
  ShowTextLabel();
  FormResize();
}

// OnClose stops the recorder too; this covers a window that is destroyed without having been
// closed.
TQlrForm::~TQlrForm() {
  // A recording must not leave the mouse hook running.
  if (recorder_) recorder_->Stop();
}

// Other methods reach the items by position, so the order in which they are added is binding:
// ActionMenu 0 to 4 in Attach, OptionsMenu 0 to 3 in RefreshOptionsMenu. The action items except
// Cancel get their handlers in Attach, because these need the controller.
void TQlrForm::BuildMenus() {
  // The menus' hints are kept with their items for the day menus show hints.
  const auto item = [](ui::PopupMenu& menu, const char* caption, const char*) -> ui::MenuItem& { return menu.Add(caption); };
  item(ActionMenu, "Test Button", "Step through button functions").Tag = 1;
  item(ActionMenu, "New Button", "Create New button").Tag = 2;
  item(ActionMenu, "Save Button", "Save changes").Tag = 3;
  // Invisible but still in the menu at index 3, which keeps Copy at the index 4 that Attach uses.
  item(ActionMenu, "Delete Button", "Delete button").Visible = false;
  item(ActionMenu, "Copy Button", "Copy to a new button").Tag = 4;
  ActionMenu.AddSeparator();
  item(ActionMenu, "Cancel", "Close menu").OnClick = [this](ui::MenuItem&) { WindowMenus.Release(); };
  for (ui::PopupMenu* menu : {&VarListMenu, &ActionMenu, &MatchMenu, &OptionsMenu, &RecOptionsMenu}) {
    WindowMenus.Watch(*menu);
  }

  for (const MatchItem& m : kMatchItems) {
    ui::MenuItem& made = item(MatchMenu, m.caption, m.hint);
    made.OnClick = [this, match = m.match](ui::MenuItem& sender) {
      // The test must come before SetMatch moves the tick: choosing the mode that is already set
      // is no change to the button and only opens the menu again.
      if (!sender.Checked && controller_ != nullptr) controller_->ButtonInfoChange();
      SetMatch(match);
      // Opening the menu again lets the mode and automatic activation be set one after the other.
      // The item "Close menu" has no handler, so it ends the round.
      PopupBelow(MatchMenu, MatchLabel);
    };
  }
  MatchMenu.AddSeparator();
  // The pointer is used after further items have been added, so the menu has to keep its items at
  // fixed addresses.
  MatchActivateMenu = &item(MatchMenu, "Auto activate", "Automatically activate button when Window title is found");
  MatchActivateMenu->OnClick = [this](ui::MenuItem&) {
    SetAutoActivate(!autoActivate_);
    if (controller_ != nullptr) controller_->ButtonInfoChange();
    PopupBelow(MatchMenu, MatchLabel);
  };
  MatchMenu.AddSeparator();
  item(MatchMenu, "Close menu", "Close match menu");
  // Gives the form a defined mode before the first ShowFields. It comes after the rows were added
  // because it ticks each of them by index.
  SetMatch(WatchMatch::Anywhere);

  // Each row names its setting by pointer to member, so OptionClick can serve all four. A new row
  // belongs at the end, or the indexes in RefreshOptionsMenu have to change with it.
  const struct {
    const char* caption;
    const char* hint;
    bool Options::*option;
  } options[] = {
      {"Convert special keys to {Key}", "Convert special keys like page up to their equivalent function like {PgUp}", &Options::SpecialKeys},
      {"Use multi-line editor", "Use Notepad style editor for button text to be typed", &Options::MultiLine},
      {"Use control-enter for {Enter}", "In multi-line mode, use Control-Enter to add {Enter}", &Options::ControlEnter},
      {"Always confirm before saving changes", "Always ask before saving changes when closing editor window", &Options::ConfirmSave},
  };
  for (const auto& o : options) {
    ui::MenuItem& made = item(OptionsMenu, o.caption, o.hint);
    // The member pointer is copied into the handler, because the table is a local that is gone by
    // the time an item is clicked.
    made.OnClick = [this, option = o.option](ui::MenuItem&) { OptionClick(option); };
  }
  // The handler follows in Attach, since sorting is done by the controller's variable panel.
  VarListMenu.Add("Sort Variables");
  EnableActionsMenu = &item(OptionsMenu, "Enable editor actions", "Show editor actions button");
  // Out of sight until ApplyAdminFile allows it.
  EnableActionsMenu->Visible = false;
  EnableActionsMenu->OnClick = [this](ui::MenuItem&) {
    options_.EnableActions = !options_.EnableActions;
    ActionButton.SetVisible(options_.EnableActions);
    FormResize();
    PopupOptionsMenu();
  };
  OptionsMenu.AddSeparator();
  item(OptionsMenu, "Close menu", "Close editor options menu").OnClick = [this](ui::MenuItem&) {
    if (Visible() && QlrText.Enabled()) QlrText.SetFocus();
  };
  BuildRecordingMenu();
}

// Follows the pattern of the options menu, one toggle per pointer to member. The click handler of
// RecOptionsButton ticks the rows by index, so the order of the table is bound to it.
void TQlrForm::BuildRecordingMenu() {
  const struct {
    const char* caption;
    const char* hint;
    bool Options::*option;
  } options[] = {
      {"Record Keyboard", "Record key presses", &Options::RecKey},
      {"Record Mouse", "Record mouse activity", &Options::RecMouse},
      {"Record Delays", "Record delay time between mouse functions", &Options::RecDelay},
  };
  // Each option toggles and opens the menu again, so several can be set in a row.
  for (const auto& o : options) {
    RecOptionsMenu.Add(o.caption).OnClick = [this, option = o.option](ui::MenuItem& sender) {
      options_.*option = !(options_.*option);
      sender.Checked = options_.*option;
      // Open again, the button still down: the closing's timer must not release it meanwhile.
      WindowMenus.MenuTimer.SetEnabled(false);
      PopupBelow(RecOptionsMenu, RecOptionsButton);
    };
  }
  RecOptionsMenu.AddSeparator();
  RecOptionsMenu.Add("Close Menu").OnClick = [this](ui::MenuItem&) { WindowMenus.Release(); };  // "Close recording options menu"
}

// Must run before the window is first shown: OnShow, OnCloseQuery and others use controller_
// without a test, and ReadFields and ShowFields may call keptButtonText_. The handlers hold a
// reference to the controller's variable panel, so the controller has to live as long as events
// can reach this window.
void TQlrForm::Attach(EditorController& controller) {
  controller_ = &controller;
  // showingFields_ is set while the program fills the fields; without the test, loading a button
  // would count as the user's edit.
  const auto changed = [this](ui::Control&) {
    if (!showingFields_) controller_->ButtonInfoChange();
  };
  for (ui::Edit* edit : {static_cast<ui::Edit*>(&ButtonName), static_cast<ui::Edit*>(&ButtonHint),
                         static_cast<ui::Edit*>(&ShortPhrase), static_cast<ui::Edit*>(&ShortKey),
                         static_cast<ui::Edit*>(&WindowWatch)}) {
    edit->OnChange = changed;
  }
  VariablePanel& variables = controller.Variables();
  variables.SetView(*this);
  // The memo's changes count for the page it shows on.
  keptButtonText_ = [&variables]() -> std::string& { return variables.KeptButtonText(); };
  QlrText.OnChange = [this, &variables](ui::Control&) {
    // Comes before the showingFields_ test because the window caption depends on the memo's text,
    // whoever changed it.
    CountString();
    if (showingFields_) return;
    if (variables.VariablePageShown()) {
      variables.VarFieldChange();
    } else {
      controller_->ButtonInfoChange();
    }
  };
  for (ui::LabeledEdit* edit : {&VarName, &VarDesc}) {
    edit->OnChange = [this, &variables](ui::Control&) {
      if (!showingFields_) variables.VarFieldChange();
    };
  }
  // OnChanging runs before the page turns and OnChange after it, so the variable panel can deal
  // with the old page and then with the new one. The bool is left as it came: the form itself does
  // not refuse the switch.
  PageControl.OnChanging = [&variables](ui::Control&, bool&) { variables.PageControlChanging(); };
  PageControl.OnChange = [this, &variables](ui::Control&) {
    variables.PageControlChange();
    FormResize();
  };
  VarList.OnClick = [this, &variables](ui::Control&) { variables.VarListClick(VarList.ItemIndex()); };
  VarList.OnDblClick = [this, &variables](ui::Control&) { variables.VarListDblClick(VarList.ItemIndex()); };
  VarList.OnMouseDown = [this](ui::Control&, ui::MouseButton button, ui::ShiftState, int x, int y) {
    if (button != ui::MouseButton::Right) return;
    // x and y count from the list, while the menu opens at a screen position, so the window's
    // client origin and the list's own place are added. VarList stands directly on the form, hence
    // no walk over parents as in PopupBelow.
    const Point origin = App().GetBackend().ClientOrigin(*this);
    VarListMenu.Popup(origin.x + VarList.Left() + x, origin.y + VarList.Top() + y);
  };
  VarListMenu[0].OnClick = [&variables](ui::MenuItem&) { variables.SortVarMenuClick(); };
  NewVarButton.OnClick = [&variables](ui::Control&) { variables.NewVarButtonClick(); };
  DelVarButton.OnClick = [&variables](ui::Control&) { variables.DelVarButtonClick(); };
  ActionMenu[0].OnClick = [this](ui::MenuItem&) { controller_->TestButtonClick(); };
  // Every item but Test releases the button at once; after a test run the timer does.
  ActionMenu[1].OnClick = [this](ui::MenuItem&) {
    WindowMenus.Release();
    controller_->MenuNewButtonClick();
  };
  ActionMenu[2].OnClick = [this](ui::MenuItem&) {
    WindowMenus.Release();
    controller_->MenuSaveButtonClick();
  };
  ActionMenu[3].OnClick = [this](ui::MenuItem&) { WindowMenus.Release(); };
  ActionMenu[4].OnClick = [this](ui::MenuItem&) {
    WindowMenus.Release();
    controller_->MenuCopyButtonClick();
  };
  ActionButton.OnClick = [this](ui::Control&) {
    if (WindowMenus.ClickOpens(ActionButton)) PopupBelow(ActionMenu, ActionButton);
  };
  MatchLabel.OnClick = [this](ui::Control&) { PopupBelow(MatchMenu, MatchLabel); };
  OptionsLabel.OnClick = [this](ui::Control&) { PopupOptionsMenu(); };
  // A right press switches special keys without the menu.
  OptionsLabel.OnMouseDown = [this](ui::Control&, ui::MouseButton button, ui::ShiftState, int, int) {
    if (button != ui::MouseButton::Right) return;
    options_.SpecialKeys = !options_.SpecialKeys;
    ShowTextLabel();
  };
  SelectButton.OnClick = [this](ui::Control&) { ShowButtonList(); };
  ButtonList.OnCloseUp = [this](ui::Control&) {
    // A close-up that comes when the list is already hidden is no choice: typing a name or leaving
    // the list hides it first.
    if (!ButtonList.Visible()) return;
    HideButtonList();
    controller_->ButtonListCloseUp(ButtonList.ItemIndex());
  };
  ButtonList.OnExit = [this](ui::Control&) { ButtonList.SetVisible(false); };
  // The list stands over the name field: what the user types there is a new name for the button.
  ButtonList.OnKeyPress = [this](ui::Control&, ui::CharEvent& event) {
    // Control characters such as Enter, Escape and Backspace stay with the list. The cast matters
    // where char is signed: a letter above 127 would be negative there and pass for a control
    // character.
    if (static_cast<unsigned char>(event.ch) < ' ') return;
    event.Accept();
    // Typing is a rename and not a choice, so the list goes back to the edited button. The
    // character replaces the whole name: B typed over Mail leaves B, with the caret behind it for
    // the letters that follow.
    ButtonList.SetItemIndex(controller_->EditIndex);
    HideButtonList();
    ButtonName.SetText(std::string(1, event.ch));
    ButtonName.MoveCaretToEnd();
  };
  ShortCutButton.OnClick = [this](ui::Control&) { controller_->ShortCutButtonClick(); };
  SetWindowWatch.OnClick = [this](ui::Control&) { SetWindowWatchClick(); };
  ShortCutButton.OnMouseDown = [this](ui::Control&, ui::MouseButton button, ui::ShiftState, int, int) {
    if (button == ui::MouseButton::Right) controller_->ClearShortcutKey();
  };
  ColorButton.OnClick = [this](ui::Control&) { controller_->ColourButtonClick(); };
  HelpButton.OnClick = [this](ui::Control&) { controller_->HelpButtonClick(); };
  CloseButton.OnClick = [this](ui::Control&) { controller_->CloseButtonClick(); };
  // Closing only hides the window, so options and fields may have changed since it was last up.
  // The controller goes first, and the hints, labels, caption and layout are then brought in line
  // with what stands at that moment.
  OnShow = [this](ui::Control&) {
    controller_->FormShow();
    ShowCloseHint();
    ShowPhraseField();
    ButtonList.SetVisible(false);
    ShowTextLabel();
    CountString();
    FormResize();
    App().GetBackend().MakeTopmost(*this);
  };
  OnActivate = [this](ui::Control&) {
    CountString();
    QlrText.SetSelection(static_cast<int>(QlrText.Text().size()), 0);
    // An empty button still called New is treated as just created: its name is selected, ready to
    // be typed over. In other cases the focus goes to the memo, if that is showing and enabled.
    if (ButtonName.Text() == "New" && QlrText.Text().empty()) {
      if (ButtonName.Showing()) FocusNewName();
    } else if (QlrText.Showing() && QlrText.Enabled()) {
      QlrText.SetFocus();
    }
  };
  OnCloseQuery = [this](ui::Form&, bool& canClose) { canClose = controller_->CloseQuery(); };
  OnClose = [this](ui::Form&, ui::CloseAction& action) {
    // However the window closes, a recording ends with it.
    recorder_->Stop();
    controller_->FormClose();
    catalogue_->EndSearch();
    RememberPlace();
    // The form is hidden and not destroyed: its controls, menus and controllers serve the next
    // OnShow, and the place just remembered goes into the options.
    action = ui::CloseAction::Hide;
  };
  SetMessageHandler(wm::SessionChange, [this](ui::WindowMessage& message) {
    // Only lock and unlock are acted on. At a lock the optional callback runs before the
    // controller is told. The handler returns false for each session event, including these two,
    // unlike the hook handlers of the constructor.
    if (message.wParam == kSessionLockEvent) {
      if (OnSessionLock) OnSessionLock();
      controller_->SessionLocked();
    } else if (message.wParam == kSessionUnlockEvent) {
      controller_->SessionUnlocked();
    }
    return false;
  });
}

// Switches the one window between the full editor and the reduced one for a clipboard group. The
// order counts: PlaceFromOptions needs the panel's final state for the minimum width, and
// FormResize reads from ButtonHint and KeyList which editor it is laying out.
void TQlrForm::SetUpFor(bool clipboardGroup, bool editAllowed) {
  for (ui::Control* control : std::initializer_list<ui::Control*>{&ButtonHint, &ColorButton, &ShortPhrase, &ShortKey,
                                                                  &ShortCutButton, &WindowWatch, &SetWindowWatch, &MatchLabel, &OptionsLabel,
                                                                  &ShowVarLabel}) {
    control->SetVisible(!clipboardGroup);
  }
  // A clipboard entry is plain text: no catalogue of items beside it.
  for (ui::Control* control : std::initializer_list<ui::Control*>{&ListLabel, &KeyList, &SearchFunctions, &ClearSearchButton}) {
    control->SetVisible(!clipboardGroup);
  }
  QuickFixButton.SetVisible(clipboardGroup);
  // A clipboard entry is plain text: nothing to record into it.
  RecordButton.SetVisible(!clipboardGroup);
  RecOptionsButton.SetVisible(!clipboardGroup);
  ActionButton.SetEnabled(!clipboardGroup && editAllowed);
  // The window is reused, so it may still stand on the variable page from the last time.
  if (PageControl.ActivePageIndex() != kButtonPage) SelectPage(kButtonPage);
  // The remembered size was taken with the panel as the settings have it; a clipboard entry has
  // no use for it, and hides it without changing the setting.
  ShowVarControls(options_.ShowVarList && !clipboardGroup);
  PlaceFromOptions();
  FormResize();
}

// The argument decides whether the user may switch the action button: true shows the menu item and
// applies the stored choice, false hides the item and leaves the button as it stands.
void TQlrForm::ApplyAdminFile(bool visibleActions) {
  EnableActionsMenu->Visible = visibleActions;
  if (!visibleActions) return;
  ActionButton.SetVisible(options_.EnableActions);
  FormResize();
}

// In unscaled units; both callers put it through Scale. The answer changes with the panel, so it
// has to be asked again whenever that is shown or hidden.
int TQlrForm::MinFormWidth() const { return VarPanelShown() ? kEditMinWidthWithVariables : kEditMinWidth; }

// Changes what is on the screen but not options_.ShowVarList; that is up to the callers, which
// also run FormResize afterwards.
void TQlrForm::ShowVarControls(bool shown) {
  for (ui::Control* control : std::initializer_list<ui::Control*>{&VarListLabel, &VarList, &NewVarButton, &DelVarButton, &VarSplitter}) {
    control->SetVisible(shown);
  }
  ShowVarLabel.SetCaption(shown ? "User variable list <<" : "User variable list >>");
  ShowVarLabel.SetHint(shown ? "Hide user variable list" : "Show user variable list");
  // Comes after the visibility was set, because MinFormWidth asks whether the panel is shown.
  SetMinTrackSize(Size{Scale(MinFormWidth()), Scale(kEditMinHeight)});
}

void TQlrForm::ShowVarPanel() {
  if (VarPanelShown()) return;
  // Limited in the options themselves, so that HideVarPanel later takes off the width the panel
  // really has.
  options_.VarWidth = std::clamp(options_.VarWidth, kVarPanelMin, kVarPanelMax);
  options_.ShowVarList = true;
  ShowVarControls(true);
  // The window grows by the panel and one margin, so the pages keep their width: a stored width of
  // 200 adds 208 units before scaling.
  SetBounds(Left(), Top(), Width() + Scale(options_.VarWidth + kMargin), Height());
  FormResize();
}

// Undoes ShowVarPanel, but does not go below the smallest width. ShowVarControls has to lower the
// minimum track size before SetBounds, or the old, wider minimum could keep the window from
// shrinking.
void TQlrForm::HideVarPanel() {
  if (!VarPanelShown()) return;
  options_.ShowVarList = false;
  ShowVarControls(false);
  SetBounds(Left(), Top(), std::max(Scale(kEditMinWidth), Width() - Scale(options_.VarWidth + kMargin)), Height());
  FormResize();
}

void TQlrForm::PlaceFromOptions() {
  const Rect bounds = EditWindowBounds(options_.TypeWindow, Scale(MinFormWidth()), App().Monitors());
  SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
}

// Position and size are stored as they are on the screen, unlike ListWidth and VarWidth, which are
// kept in units of 96 per inch.
void TQlrForm::RememberPlace() {
  options_.TypeWindow = WindowPlace{Left(), Top(), Width(), Height()};
}

// The caption depends on both the page and the memo's text, so this has to run again when either
// changes.
void TQlrForm::CountString() { SetCaption(CaptionFor(PageControl.ActivePageIndex() == 1, QlrText.Text())); }

void TQlrForm::RefreshOptionsMenu() {
  OptionsMenu[0].Checked = options_.SpecialKeys;
  OptionsMenu[1].Checked = options_.MultiLine;
  OptionsMenu[2].Checked = options_.ControlEnter;
  // Control-Enter has a meaning only in the multi-line editor. Its item is disabled without that,
  // but the stored choice keeps its value for later.
  OptionsMenu[2].Enabled = options_.MultiLine;
  OptionsMenu[3].Checked = options_.ConfirmSave;
  EnableActionsMenu->Checked = options_.EnableActions;
}

// The option is flipped first and the question asked afterwards. A No sets MultiLine back to true,
// so the text stays and the menu opens again with the tick still on.
void TQlrForm::OptionClick(bool Options::*option) {
  options_.*option = !(options_.*option);
  if (option == &Options::MultiLine && !options_.MultiLine) {
    // Turning the multi-line editor off flattens the text at once, after the user agreed.
    if (dialogs_.MyMessageDlg(kSingleLineQuestion, MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes) {
      const std::string flat = MakeSingleLine(QlrText.Text(), false);
      // Set only when something differs, so that a text already on one line causes no change event
      // and does not count as an edit.
      if (flat != QlrText.Text()) QlrText.SetText(flat);
    } else {
      options_.MultiLine = true;
    }
  }
  // These run after each option and need no case for it: the close hint depends on ConfirmSave,
  // the label on SpecialKeys, and opening the menu again refreshes the ticks.
  ShowCloseHint();
  ShowTextLabel();
  PopupOptionsMenu();
}

// The question must be answered before the wait begins, since the wait takes the next window that
// comes up. An answer other than OK ends it here, and a wait without a result leaves the watch
// title as it was.
void TQlrForm::SetWindowWatchClick() {
  if (dialogs_.MyMessageDlg(kWatchQuestion, MsgDlgType::mtInformation, mbOK | mbCancel | mbHelp) != mrOk) return;
  if (const auto window = catalogueHost_.Screen().WaitForNewWindow()) WindowWatch.SetText(window->title);
}

void TQlrForm::ShowTextLabel() { TextLabel.SetCaption(options_.SpecialKeys ? kTextLabelWithKeys : kTextLabel); }

void TQlrForm::SetStatusbarUsageHint(const std::string& text) {
  StatusBar.SetHint(text);
  StatusBar.SetSimpleText(text);
}

ButtonFields TQlrForm::ReadFields() const {
  ButtonFields fields;
  fields.name = ButtonName.Text();
  fields.hint = ButtonHint.Text();
  // On the variable page the memo holds a variable's text, and the button's own text is kept by
  // the variable panel. Reading the memo then would store the variable's text in the button.
  fields.text = memoOnVariablePage_ ? keptButtonText_() : QlrText.Text();
  fields.textColor = ColorButton.Font().color;
  fields.buttonColor = ColorButton.BackColor();
  fields.shortKeyText = ShortKey.Text();
  fields.phrase = ShortPhrase.Text();
  fields.watchTitle = WindowWatch.Text();
  fields.watchMatch = match_;
  fields.autoActivate = autoActivate_;
  return fields;
}

// The counterpart of ReadFields. showingFields_ is a plain bool and no counter, so nothing called
// between its two assignments may use a method that clears it, such as SetVarNameText; the rest of
// the fields would then count as edits.
void TQlrForm::ShowFields(const ButtonFields& fields) {
  showingFields_ = true;
  // Only what differs is set, so that a tidied name leaves the memo and its caret alone.
  const auto set = [](ui::Control& control, const std::string& text) {
    if (control.Text() != text) control.SetText(text);
  };
  set(ButtonName, fields.name);
  set(ButtonHint, fields.hint);
  if (memoOnVariablePage_) {
    // Assigns through the reference that keptButtonText_ returns, so the text lands in the
    // variable panel and the memo keeps the variable it is showing.
    keptButtonText_() = fields.text;
  } else {
    set(QlrText, fields.text);
  }
  set(ShortKey, fields.shortKeyText);
  set(ShortPhrase, fields.phrase);
  set(WindowWatch, fields.watchTitle);
  // The font is copied, given the new colour and set as a whole, so its other properties stay as
  // they were.
  ui::Font font = ColorButton.Font();
  font.color = fields.textColor;
  ColorButton.SetFont(font);
  ColorButton.SetBackColor(fields.buttonColor);
  SetMatch(fields.watchMatch);
  SetAutoActivate(fields.autoActivate);
  showingFields_ = false;
}

void TQlrForm::ShowCloseHint() {
  CloseButton.SetHint(options_.ConfirmSave ? "Confirm saving of changes and close Edit Window"
                                           : "Save changes and close Edit Window");
}

void TQlrForm::ShowPhraseField() {
  // Without phrase monitoring a phrase would never be typed: the field says so and takes none.
  ShortPhrase.SetReadOnly(!options_.ShortPhrase);
  ShortPhrase.EditLabel().SetCaption(options_.ShortPhrase ? "Shortcut phrase:" : "Shortcut phrase disabled in Setup");
}

// Only sets the state and how it is shown. Reporting a change is left to the menu's handler, which
// is why ShowFields can call this for a button it is loading.
void TQlrForm::SetMatch(WatchMatch match) {
  match_ = match;
  // Walks just the rows of kMatchItems, so the tick of "Auto activate" further down is left alone.
  for (std::size_t i = 0; i < std::size(kMatchItems); ++i) {
    MatchMenu[i].Checked = kMatchItems[i].match == match;
  }
  MatchLabel.SetCaption(MatchLabelCaption(match));
}

// Keeps the flag, the menu's tick and the watch field's label in step. Like SetMatch it does not
// tell the controller.
void TQlrForm::SetAutoActivate(bool on) {
  autoActivate_ = on;
  MatchActivateMenu->Checked = on;
  WindowWatch.EditLabel().SetCaption(WatchLabelCaption(on));
}

void TQlrForm::SetButtonList(const std::vector<std::string>& captions, int selected) {
  ButtonList.SetItems(captions);
  ButtonList.SetItemIndex(selected);
}

// The box is changed by replacing its whole list, so the selected index is read before and set
// again after. An index outside the list is ignored, which covers -1 as well.
void TQlrForm::SetButtonListEntry(int index, const std::string& caption) {
  std::vector<std::string> items = ButtonList.Items();
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  items[static_cast<std::size_t>(index)] = caption;
  const int selected = ButtonList.ItemIndex();
  ButtonList.SetItems(std::move(items));
  ButtonList.SetItemIndex(selected);
}

void TQlrForm::ShowButtonList() {
  // Over the name field, as wide as the widest caption where that is wider, on the name as it now
  // stands.
  const int edited = controller_->EditIndex;
  SetButtonListEntry(edited, ButtonName.Text());
  int width = ButtonName.Width();
  for (const std::string& caption : ButtonList.Items()) {
    // The extra 24 units leave room beside the text: with a name field of 200 and a widest caption
    // of 250, the list becomes 274 wide at 96 pixels per inch.
    width = std::max(width, App().GetBackend().MeasureText(ButtonList.Font(), caption, 0).width + Scale(24));
  }
  ButtonList.SetBounds(ButtonName.Left(), ButtonName.Top(), width, ButtonName.Height());
  ButtonList.SetItemIndex(edited);
  // The order is needed: a hidden control cannot take the focus, and the list is dropped down once
  // it has it.
  ButtonList.SetVisible(true);
  ButtonList.SetFocus();
  ButtonList.DropDown();
}

// The list is hidden before the focus moves, so a close-up caused by that finds it hidden and
// reports no choice.
void TQlrForm::HideButtonList() {
  ButtonList.SetVisible(false);
  if (Visible() && ButtonName.Showing()) ButtonName.SetFocus();
}

void TQlrForm::FocusDummy() {
  if (Visible()) ui::Form::FocusSink().SetFocus();
}

// The memo's caret goes to the end even when the window is hidden; the focus moves only if the
// name field can take it. With the name selected, the first key typed replaces it.
void TQlrForm::FocusNewName() {
  QlrText.SetSelection(static_cast<int>(QlrText.Text().size()), 0);
  if (!Visible() || !ButtonName.Showing()) return;
  ButtonName.SetFocus();
  ButtonName.SelectAll();
}

void TQlrForm::SetStatusText(const std::string& text) { StatusBar.SetSimpleText(text); }

// A row outside the list or an unchanged name does nothing, which spares a rebuild of the list.
// Otherwise the selection is carried over the replacement, as in SetButtonListEntry.
void TQlrForm::SetVarRow(int row, const std::string& name) {
  std::vector<std::string> rows = VarList.Items();
  if (row < 0 || row >= static_cast<int>(rows.size()) || rows[static_cast<std::size_t>(row)] == name) return;
  rows[static_cast<std::size_t>(row)] = name;
  const int selected = VarList.ItemIndex();
  VarList.SetItems(std::move(rows));
  VarList.SetItemIndex(selected);
}

// Sets the name without VarFieldChange, so a name put in by the program is not taken for the
// user's edit.
void TQlrForm::SetVarNameText(const std::string& text) {
  showingFields_ = true;
  VarName.SetText(text);
  showingFields_ = false;
}

// The flag spans both fields: otherwise setting the name would report a change while the
// description still belongs to the variable shown before.
void TQlrForm::ShowVariableFields(const std::string& name, const std::string& description) {
  showingFields_ = true;
  VarName.SetText(name);
  VarDesc.SetText(description);
  showingFields_ = false;
}

// Moves the one memo with its two labels to the sheet of the given page. The flag then tells
// ReadFields and ShowFields where the button's text is and FormResize where the memo stands. The
// memo's text is not exchanged here.
void TQlrForm::MoveMemoTo(int page) {
  ui::TabSheet& sheet = page == kVariablePage ? VarTab : ButtonTab;
  memoOnVariablePage_ = page == kVariablePage;
  for (ui::Control* control : std::initializer_list<ui::Control*>{&TextLabel, &OptionsLabel, &QlrText}) {
    control->SetParent(&sheet);
  }
  FormResize();
}

// The text goes in before the selection, whose positions refer to it, and an equal text is not set
// again. The guard keeps this from counting as an edit.
void TQlrForm::RestoreMemo(const std::string& text, int selStart, int selLength) {
  showingFields_ = true;
  if (QlrText.Text() != text) QlrText.SetText(text);
  QlrText.SetSelection(selStart, selLength);
  showingFields_ = false;
}

void TQlrForm::FocusMemo() {
  if (Visible() && QlrText.Showing() && QlrText.Enabled()) QlrText.SetFocus();
}

void TQlrForm::FocusVarName() {
  if (!Visible() || !VarName.Showing()) return;
  VarName.SetFocus();
  VarName.SelectAll();
}

void TQlrForm::PopupOptionsMenu() {
  // Each time, also when it opens again after a tick: the ticks as the options now stand.
  RefreshOptionsMenu();
  PopupBelow(OptionsMenu, OptionsLabel);
}

// Adds up the offsets of the parents, since a control's position counts from its parent. A label
// at 300,100 and 18 high, on a sheet at 4,24 in a page control at 8,4, gives 312,146 from the
// client origin. The chain must end in null before the form, whose place is already in the origin.
void TQlrForm::PopupBelow(ui::PopupMenu& menu, const ui::Control& control) {
  const Point origin = App().GetBackend().ClientOrigin(*this);
  int x = control.Left(), y = control.Top() + control.Height();
  for (const ui::Control* parent = control.Parent(); parent != nullptr; parent = parent->Parent()) {
    x += parent->Left();
    y += parent->Top();
  }
  menu.Popup(origin.x + x, origin.y + y);
}

// Has to run after a change of visibility, of a stored width or of the memo's page. It works
// inwards from the window's edges, first the form and then the inside of the pages. Hidden
// controls are placed as well, and the lower limits keep sizes from going negative in a small
// window. The numbers in the comments below are for 96 pixels per inch.
void TQlrForm::FormResize() {
  const int width = ClientWidth(), height = ClientHeight();
  const int m = Scale(kMargin), editH = Scale(kEditHeight), labelRow = Scale(kLabelRow);
  const int buttonH = Scale(kButtonHeight), buttonW = Scale(kButtonWidth), small = Scale(kSmallButton);
  const int statusH = Scale(kStatusHeight);
  StatusBar.SetBounds(0, height - statusH, width, statusH);
  const int listWidth = Scale(std::max(options_.ListWidth, kMinListWidth));
  // The button row stands half a margin above the status bar: a client height of 500 gives 500 -
  // 22 - 25 - 4 = 449.
  const int rowTop = height - statusH - buttonH - m / 2;
  ListLabel.SetBounds(m, m, listWidth, labelRow);
  // Centres the search field on the button row: (25 - 21) / 2 puts it 2 below the row's top.
  const int searchTop = rowTop + (buttonH - editH) / 2;
  SearchFunctions.SetBounds(m, searchTop, std::max(20, listWidth - small), editH);
  ClearSearchButton.SetBounds(m + listWidth - small, searchTop, small, editH);
  KeyList.SetBounds(m, m + labelRow, listWidth, std::max(20, searchTop - m / 2 - m - labelRow));
  // Without the catalogue the pages start at the left margin. With a list of 150 they start at 8 +
  // 150 + 8 = 166, and the splitter fills the last 8 of these.
  const int pagesLeft = KeyList.Visible() ? m + listWidth + m : m;
  Splitter.SetVisible(KeyList.Visible());
  Splitter.SetBounds(m + listWidth, m, m, std::max(20, rowTop - m));
  // With a client width of 800 and a panel of 200, the panel starts at 800 - 8 - 200 = 592 and the
  // pages end at 584. Without it the left edge is taken as 800, so the pages end at 792.
  const int varWidth = Scale(std::clamp(options_.VarWidth, kVarPanelMin, kVarPanelMax));
  // Without the panel the pages reach to the window's right margin.
  const int varLeft = VarPanelShown() ? width - m - varWidth : width;
  VarSplitter.SetBounds(varLeft - m, m, m, std::max(20, rowTop - m));
  VarListLabel.SetBounds(varLeft, m, varWidth, labelRow);
  const int varButtonsTop = rowTop - buttonH - m / 2;
  VarList.SetBounds(varLeft, m + labelRow, varWidth, std::max(20, varButtonsTop - m / 2 - m - labelRow));
  // The two buttons share the panel's width with a margin between them: 200 gives 96 each. Delete
  // is placed from the right edge, so an odd unit falls into the gap.
  const int varButtonW = std::max(20, (varWidth - m) / 2);
  NewVarButton.SetBounds(varLeft, varButtonsTop, varButtonW, buttonH);
  DelVarButton.SetBounds(varLeft + varWidth - varButtonW, varButtonsTop, varButtonW, buttonH);
  PageControl.SetBounds(pagesLeft, m / 2, std::max(0, varLeft - m - pagesLeft), std::max(0, rowTop - m));
  HelpButton.SetBounds(pagesLeft, rowTop, buttonW, buttonH);
  QuickFixButton.SetBounds(pagesLeft + buttonW + m, rowTop, buttonW, buttonH);
  // Record with its options button in the full editor, where the reduced one has Quick Fix.
  RecordButton.SetBounds(pagesLeft + buttonW + m, rowTop, buttonW, buttonH);
  RecOptionsButton.SetBounds(RecordButton.Left() + buttonW, rowTop, small, buttonH);
  // The right end is placed from right to left: CloseButton reads ActionButton.Left(), so
  // ActionButton needs its bounds first. CloseButton keeps its place when ActionButton is hidden.
  ActionButton.SetBounds(width - m - buttonH, rowTop, buttonH, buttonH);
  CloseButton.SetBounds(ActionButton.Left() - m - buttonW, rowTop, buttonW, buttonH);

  const int showVarW = Scale(130);
  // Placed in the page control's own coordinates, hence at its right end and after its new width
  // is set.
  ShowVarLabel.SetBounds(std::max(0, PageControl.Width() - showVarW), 2, showVarW, labelRow);

  // From here on positions count from the tab sheet. The rectangle is read after PageControl got
  // its bounds, because it depends on them.
  const Rect page = PageControl.DisplayRect();
  const int pw = page.Width(), ph = page.Height();
  int y = labelRow + m / 2;
  const int colourW = Scale(30);
  // Name and hint share what the small button, the colour button and four margins leave: a page
  // 600 wide gives (600 - 24 - 22 - 30 - 8) / 2 = 258. The hint then runs from 296 to 554 and the
  // colour button from 562 to 592.
  const int half = std::max(40, (pw - 3 * m - small - colourW - m) / 2);
  ButtonName.SetBounds(m, y, half, editH);
  SelectButton.SetBounds(m + half, y, small, editH);
  // While the list is open it keeps the width ShowButtonList gave it, which may be more than the
  // name field's.
  if (!ButtonList.Visible()) ButtonList.SetBounds(m, y, half, editH);
  ButtonHint.SetBounds(SelectButton.Left() + small + m, y, half, editH);
  ColorButton.SetBounds(pw - m - colourW, y, colourW, editH);
  // Each row needs the edit, the label of the next one and half a margin, so the edits of the
  // three rows start at 22, 65 and 108.
  y += editH + labelRow + m / 2;
  ShortPhrase.SetBounds(m, y, half, editH);
  // Takes the rest of the row and ends where its button begins: on a page 600 wide it starts at
  // 296 and is 274 wide, up to 570.
  ShortKey.SetBounds(m + half + small + m, y, std::max(40, pw - (m + half + small + m) - m - small), editH);
  ShortCutButton.SetBounds(pw - m - small, y, small, editH);
  y += editH + labelRow + m / 2;
  WindowWatch.SetBounds(m, y, std::max(40, pw - 2 * m - small), editH);
  SetWindowWatch.SetBounds(pw - m - small, y, small, editH);
  const int matchW = Scale(100);
  // Shares the row of the watch field's label, at its right end.
  MatchLabel.SetBounds(pw - m - matchW, y - labelRow, matchW, labelRow - 2);
  y += editH + m / 2;
  // ButtonHint is among the fields SetUpFor hides for a clipboard group, so its visibility tells
  // which editor is up.
  const bool fullEditor = ButtonHint.Visible();
  // Must come before the memo is placed, since on the variable page the memo's top is taken from
  // VarDesc.
  LayOutVariablePage(pw);
  // The full editor has three rows above the text, which starts at 133. The reduced one has the
  // name row alone, and its text starts at 21 + 18 + 8 = 47.
  int textTop = fullEditor ? y : editH + labelRow + m;
  if (memoOnVariablePage_) textTop = VarDesc.Top() + editH + m / 2;
  TextLabel.SetBounds(m, textTop, Scale(200), labelRow);
  OptionsLabel.SetBounds(pw - m - matchW, textTop, matchW, labelRow);
  // The memo takes the height that is left: a page 400 high with the label at 133 gives 400 - 133
  // - 18 - 8 = 241.
  QlrText.SetBounds(m, textTop + labelRow, std::max(40, pw - 2 * m), std::max(20, ph - textTop - labelRow - m));
}

// Uses the same row spacing as the button page: the edits start at 22 and 65, so on this page the
// memo's label comes at 65 + 21 + 4 = 90.
void TQlrForm::LayOutVariablePage(int pageWidth) {
  const int m = Scale(kMargin), editH = Scale(kEditHeight), labelRow = Scale(kLabelRow);
  const int width = std::max(40, pageWidth - 2 * m);
  VarName.SetBounds(m, labelRow + m / 2, width, editH);
  VarDesc.SetBounds(m, VarName.Top() + editH + labelRow + m / 2, width, editH);
}

}  // namespace qlr
