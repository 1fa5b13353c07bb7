/*
 * Carries one button through opening, editing, saving, switching and closing, with the view
 * holding the typed values and the group table the stored ones. An Open call loads the fields and
 * sets Tag and EditIndex; FormShow then derives the modified flags from them. Commands that leave
 * the button go through AskToSave or CloseSteps, and both store through SaveChanges, which checks
 * the fields first. A new button already sits in the table while it is edited, so giving it up
 * means erasing it. Records are looked up again by index after dialogs, because the table can
 * change meanwhile.
 */
#include "editor/EditorController.h"

#include <utility>

#include "editor/EditorCaption.h"
#include "editor/NewButtonNames.h"
#include "store/GroupTable.h"
#include "store/Options.h"
#include "triggers/KeyCombo.h"
#include "triggers/ShortcutKeyTable.h"

namespace qlr {

namespace {
std::string SaveQuestion(const std::string& name) {
  return "Do you want to save the changes you have made to the " + name + " button?";
}
constexpr char kDropLineBreaksQuestion[] =
    "The multi-line editor is off, so the line breaks and tabs of this text can not be kept as they are.\n\n"
    "Do you want to remove them?\n\nClick No to save the text with its line breaks.";
}  // namespace

EditorController::EditorController(Parts parts)
    : p_(parts), variables_(VariablePanel::Parts{parts.table.UserVars, parts.dialogs, parts.options, VarModified}) {}

// Groups count from 1; slot 0 is the test group that TestButtonClick fills, so it is never
// returned as the edited one.
GroupRec* EditorController::Group() const {
  if (group_ < 1 || group_ > p_.table.GroupCount()) return nullptr;
  return &p_.table.Groups[static_cast<std::size_t>(group_)];
}

// EditIndex 0 is button 1. The pointer holds only until the group's buttons change, so fetch it
// again after anything that may add or erase one.
ButtonRec* EditorController::Edited() const {
  GroupRec* group = Group();
  const int button = EditIndex + 1;
  if (group == nullptr || button < 1 || button > group->NumButtons()) return nullptr;
  return &group->Buttons[static_cast<std::size_t>(button)];
}

std::vector<std::string> EditorController::Captions() const {
  std::vector<std::string> captions;
  const GroupRec* group = Group();
  if (group == nullptr) return captions;
  captions.reserve(group->Buttons.size());
  for (int i = 1; i <= group->NumButtons(); ++i) captions.push_back(group->Buttons[static_cast<std::size_t>(i)].Name);
  return captions;
}

// Fills the controls and the usage line but leaves Tag, EditIndex and the modified flags to the
// caller. A group or button out of range gets an empty usage line.
ButtonFields EditorController::Load(int group, int button) {
  ButtonFields fields = p_.fields.FillEditWindow(group, button);
  view_->ShowFields(fields);
  const bool known = group >= 1 && group <= p_.table.GroupCount() && button >= 1 &&
                     button <= p_.table.Groups[static_cast<std::size_t>(group)].NumButtons();
  view_->SetStatusbarUsageHint(
      known ? UsageHint(p_.table.Groups[static_cast<std::size_t>(group)].Buttons[static_cast<std::size_t>(button)]) : "");
  return fields;
}

void EditorController::OpenExisting(int group, int button) {
  group_ = group;
  Load(group, button);
  Tag = 1;
  provisional_.reset();
  EditIndex = button - 1;
}

void EditorController::OpenProvisional(int group, int button) {
  group_ = group;
  Load(group, button);
  Tag = 0;
  // The table is read without a range check here, so the button must already be appended. Its
  // stored caption is kept because the place alone may no longer find it at discard time.
  provisional_ = Provisional{group, button, p_.table.Groups[static_cast<std::size_t>(group)].Buttons[static_cast<std::size_t>(button)].Name};
  EditIndex = button - 1;
}

void EditorController::FormShow() {
  // The edited button is the one the caller opened, also where captions repeat.
  view_->SetButtonList(Captions(), EditIndex);
  // A new button counts as changed from the start, so leaving it brings up the save question even
  // if nothing was typed.
  ButtonModified = Tag == 0;
  VarModified = false;
  savedSinceOpen_ = false;
  if (variables_.HasView()) variables_.FormShow();
}

void EditorController::FormClose() {
  if (testRunning_) p_.program.StopTyping();
  // Tag is still 0 only if no save succeeded, so this removes an abandoned new button whichever
  // way the window was closed.
  if (Tag == 0) DiscardProvisional();
  if (variables_.HasView()) variables_.FormClose();
}

// GoOn means the caller may replace what the editor shows. A Yes whose save is refused becomes
// Cancel, so the typed values stay on screen. ButtonModified is not reset here; the caller does
// that once another button is shown.
EditorController::Answer EditorController::AskToSave() {
  if (!ButtonModified) return Answer::GoOn;
  const ModalResult answer = p_.dialogs.MyMessageDlg(SaveQuestion(view_->ReadFields().name), MsgDlgType::mtConfirmation,
                                                     mbYes | mbNo | mbCancel);
  if (answer == mrYes) return SaveChanges() ? Answer::GoOn : Answer::Cancel;
  if (answer == mrNo) {
    if (Tag == 0) DiscardForCommand();
    return Answer::GoOn;
  }
  return Answer::Cancel;
}

bool EditorController::SaveChanges() {
  // Moving the focus commits pending edits, so it has to come before ReadFields, or the last typed
  // value could be missed.
  if (view_->IsOpen()) view_->FocusDummy();
  // While the variable page shows, saving means storing the variable; the button's fields are
  // neither checked nor stored.
  if (variables_.VariablePageShown()) return variables_.StoreVariable();
  ButtonFields fields = view_->ReadFields();
  if (Edited() == nullptr) return false;
  const bool passed = p_.fields.CheckButtonInfo(group_, EditIndex + 1, fields);
  // The check may have tidied the fields, which stay so also when it refused them.
  view_->ShowFields(fields);
  if (!passed) return false;
  StoreFields(fields);
  return true;
}

void EditorController::StoreFields(ButtonFields& fields) {
  const int button = EditIndex + 1;
  bool keepLineBreaks = false;
  if (p_.fields.SaveDropsLineBreaks(group_, button, fields)) {
    // Anything but Yes keeps the line breaks, so dismissing the question loses no text.
    keepLineBreaks = p_.dialogs.MyMessageDlg(kDropLineBreaksQuestion, MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes;
  }
  p_.fields.SaveButtonInfo(group_, button, fields, keepLineBreaks);
  view_->SetButtonListEntry(EditIndex, fields.name);
  // From here on the button is an ordinary one: with Tag left at 0, FormClose would erase what was
  // just saved.
  Tag = 1;
  provisional_.reset();
  savedSinceOpen_ = true;
}

void EditorController::DiscardProvisional() {
  Tag = 1;
  if (!provisional_) return;
  // The record is taken out before any work, so a second call finds nothing and cannot erase
  // another button.
  const Provisional made = *std::exchange(provisional_, std::nullopt);
  if (made.group < 1 || made.group > p_.table.GroupCount()) return;
  GroupRec& group = p_.table.Groups[static_cast<std::size_t>(made.group)];
  // Buttons added meanwhile (by a timer) come after it; it is found by its place and caption, and
  // nothing is thrown away when neither finds it.
  int index = made.button;
  const auto isIt = [&](int i) { return i >= 1 && i <= group.NumButtons() && group.Buttons[static_cast<std::size_t>(i)].Name == made.caption; };
  if (!isIt(index)) {
    // The search runs from the end, so among equal captions the last one is taken, the likeliest
    // place for an appended button.
    index = group.NumButtons();
    while (index >= 1 && !isIt(index)) --index;
    if (index < 1) return;
  }
  const ButtonRec& button = group.Buttons[static_cast<std::size_t>(index)];
  // The key is released before the erase, while index still names this button; afterwards it would
  // name the one that followed.
  if (button.ShortcutKey != 0 || button.HotKeyAtom != 0) p_.keys.UpdateShortCut({made.group, index}, 0);
  group.Buttons.erase(group.Buttons.begin() + index);
  // Keeps the current button in range: with button 5 of 5 current, the erase leaves 4 and
  // CurButton becomes 4.
  if (made.group == p_.table.CurGroup && p_.table.CurButton > group.NumButtons()) p_.table.CurButton = group.NumButtons();
}

void EditorController::DiscardForCommand() {
  DiscardProvisional();
  const std::vector<std::string> captions = Captions();
  // If the group is now empty this gives -1, which Edited() reads as button 0 and answers with
  // nullptr.
  if (EditIndex >= static_cast<int>(captions.size())) EditIndex = static_cast<int>(captions.size()) - 1;
  view_->SetButtonList(captions, EditIndex);
  p_.program.Display();
}

void EditorController::RefreshButtonList() {
  // Every road here has just made a new button, which the editor now shows.
  if (provisional_) EditIndex = provisional_->button - 1;
  view_->SetButtonList(Captions(), EditIndex);
  ButtonModified = Tag == 0;
  view_->FocusNewName();
}

void EditorController::MenuNewButtonClick() {
  // The group is tested first, so the user is not asked about a command that could not run anyway.
  if (Group() == nullptr || AskToSave() == Answer::Cancel) return;
  p_.program.CreateNewButton(group_, FreeNewButtonName(p_.table, group_), "", "");
  RefreshButtonList();
}

// CreateNewButton takes only name, hint and text, so the colours are carried over separately. They
// come from the stored record, not from the fields on screen.
void EditorController::MenuCopyButtonClick() {
  const int copied = EditIndex + 1;
  struct Colours {
    std::int32_t text, face;
  };
  const auto storedColours = [&]() -> std::optional<Colours> {
    const GroupRec* group = Group();
    if (group == nullptr || copied < 1 || copied > group->NumButtons()) return std::nullopt;
    const ButtonRec& button = group->Buttons[static_cast<std::size_t>(copied)];
    return Colours{button.TextColor, button.ButtonColor};
  };
  if (Group() == nullptr) return;
  // A new button thrown away by the question leaves the colours it was stored with.
  std::optional<Colours> colours = storedColours();
  if (AskToSave() == Answer::Cancel) return;
  // Read again because a Yes may just have stored other colours. After a discard the lookup can
  // fail, and then the pair read before the question stands.
  if (const auto after = storedColours()) colours = after;
  // Name, hint and text must be read before CreateNewButton, which loads the new button into the
  // same controls. After a No they still hold the unsaved edits, so the copy takes those.
  const ButtonFields source = view_->ReadFields();
  const std::string text = view_->MemoText();
  p_.program.CreateNewButton(group_, FreeCopyName(p_.table, group_, source.name), source.hint, text);
  if (colours) {
    ButtonFields fields = view_->ReadFields();
    fields.textColor = colours->text;
    fields.buttonColor = colours->face;
    view_->ShowFields(fields);
  }
  RefreshButtonList();
}

void EditorController::MenuSaveButtonClick() {
  // A refused save stops here: the settings are not written and ButtonModified stays set.
  if (!SaveChanges()) return;
  p_.program.SaveSettings();
  ButtonModified = false;
  // The save is the button's last edit now.
  if (const ButtonRec* saved = Edited()) view_->SetStatusbarUsageHint(UsageHint(*saved));
}

bool EditorController::CloseQuery() { return CloseSteps(true); }

void EditorController::CloseButtonClick() { CloseSteps(false); }

// Returns true once CloseWith was called and false when the window must stay open: the variable
// question was not resolved, the save was refused or the user cancelled.
bool EditorController::CloseSteps(bool closeBox) {
  if (view_->IsOpen()) view_->FocusDummy();
  // Changes of a variable are asked about on their own, and the button's are then looked at on
  // the button page, so neither is lost or stored in the other's place.
  if (variables_.HasView() && !variables_.ResolveBeforeClose()) return false;
  // The close box abandons a new button with nothing to type: it goes without a question. (Close
  // checks it, and says that it has no text.)
  if (closeBox && Tag == 0 && view_->ReadFields().text.empty()) {
    // The result reports any save since the window opened, not just one made while closing, so an
    // earlier save is still reported when later changes are dropped.
    view_->CloseWith(savedSinceOpen_ ? kEditSaved : kEditNotSaved);
    return true;
  }
  if (!ButtonModified && !VarModified) {
    view_->CloseWith(savedSinceOpen_ ? kEditSaved : kEditNotSaved);
    return true;
  }
  const ModalResult answer =
      p_.options.ConfirmSave
          ? p_.dialogs.MyMessageDlg(SaveQuestion(view_->ReadFields().name), MsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel)
          : mrYes;
  if (answer == mrYes) {
    if (!SaveChanges()) return false;
    view_->CloseWith(kEditSaved);
    return true;
  }
  // Nothing is erased here for a new button: Tag stays 0, and FormClose does the discarding.
  if (answer == mrNo) {
    view_->CloseWith(savedSinceOpen_ ? kEditSaved : kEditNotSaved);
    return true;
  }
  return false;
}


// Runs the memo's current text from a throwaway group, so unsaved text can be tried without
// touching the stored button. The window is disabled meanwhile, and the selection is put back
// afterwards.
void EditorController::TestButtonClick() {
  view_->SetWindowEnabled(false);
  view_->SetStatusText(kTestRunStatus);
  const EditWindowView::Selection selection = view_->MemoSelection();
  GroupRec test;
  test.Name = kTestGroupName;
  test.AddButton(MakeNewButton("", "", view_->MemoText(), 0));
  p_.table.Groups[0] = std::move(test);
  // Set only around the call, which returns when typing has ended; FormClose reads it to stop a
  // run that is still going.
  testRunning_ = true;
  p_.program.StepThroughTestButton(EditIndex);
  testRunning_ = false;
  view_->SetStatusText("");
  view_->SetMemoSelection(selection);
  view_->SetWindowEnabled(true);
}

void EditorController::ButtonListCloseUp(int entry) {
  if (entry < 0 || entry == EditIndex) return;
  if (AskToSave() == Answer::Cancel) {
    // The list already shows the entry the user picked, so a cancel has to set it back to the
    // button still being edited.
    view_->SelectButtonListEntry(EditIndex);
    return;
  }
  // A new button thrown away by the question was the last entry, so entry still names the same button.
  const GroupRec* group = Group();
  if (group == nullptr || entry >= group->NumButtons()) return;
  Load(group_, entry + 1);
  // Changed only after the question, since AskToSave and the save behind it use EditIndex to find
  // the button being left.
  EditIndex = entry;
  view_->SelectButtonListEntry(entry);
  ButtonModified = false;
}

void EditorController::ShortCutButtonClick() {
  view_->FocusDummy();
  const ButtonRec* edited = Edited();
  if (edited == nullptr) return;
  p_.tools.ShowShortcutKeys(Group()->Name + ": " + edited->Name);
  // The key window is modal, yet a run may change the groups meanwhile.
  edited = Edited();
  if (edited == nullptr) return;
  ButtonFields fields = view_->ReadFields();
  const std::string shown = PrintKeyCombo(edited->ShortcutKey);
  // Closing the key window without changing the key leaves the edit unmodified.
  if (fields.shortKeyText == shown) return;
  fields.shortKeyText = shown;
  view_->ShowFields(fields);
  ButtonModified = true;
}

void EditorController::ClearShortcutKey() {
  const ButtonRec* record = Edited();
  if (record == nullptr || record->ShortcutKey == 0) return;
  // The key is released at once, not at the next save; the field is then updated to match.
  p_.keys.UpdateShortCut({group_, EditIndex + 1}, 0);
  ButtonFields fields = view_->ReadFields();
  fields.shortKeyText = PrintKeyCombo(0);
  view_->ShowFields(fields);
  ButtonModified = true;
}

void EditorController::ColourButtonClick() {
  view_->FocusDummy();
  ButtonFields fields = view_->ReadFields();
  std::int32_t text = fields.textColor, face = fields.buttonColor;
  if (!p_.tools.ChooseColours(text, face)) return;
  // Confirming the same pair is no change. A new pair goes only into the fields and reaches the
  // stored button when it is saved.
  if (text == fields.textColor && face == fields.buttonColor) return;
  fields.textColor = text;
  fields.buttonColor = face;
  view_->ShowFields(fields);
  ButtonModified = true;
}

void EditorController::HelpButtonClick() {
  view_->FocusDummy();
  p_.tools.OpenHelp();
}

void EditorController::SessionLocked() {
  const bool visible = p_.program.ButtonWindowVisible();
  // Visibility is recorded before the window is closed, so that unlocking brings back only a
  // window that was showing at the lock.
  p_.program.ShowAfterUnlock() = visible;
  if (visible) p_.program.CloseButtonWindow();
}

void EditorController::SessionUnlocked() {
  if (!p_.program.ButtonWindowVisible() && p_.program.ShowAfterUnlock()) p_.program.ShowButtonWindowFromTray();
}

}  // namespace qlr
