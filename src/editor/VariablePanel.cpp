/*
 * Keeps the list of user variables, the fields that edit one of them and a memo shared by two
 * pages in step. List rows count from 0 and userVars from 1, with slot 0 holding no variable, so
 * row r stands for userVars[r + 1]. A new variable exists at first only as a last row with
 * NewVarPending set; StoreVariable appends its record, DropPendingRow takes the row away. Steps
 * that would lose edits go through SaveVarChange first and stop on mrCancel. The memo's text and
 * selection for the page not shown rest in editSave_.
 */
#include "editor/VariablePanel.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

#include "base/AsciiCase.h"
#include "base/StoredLineCodes.h"
#include "base/TextFunctions.h"
#include "store/Options.h"

namespace qlr {

namespace {
constexpr char kStoreQuestion[] = "Do you want to save the changes you have made to the selected variable?";
constexpr char kSortQuestion[] =
    "This will sort the variables alphabetically.\n\nAre you sure you want to sort the variables?";
constexpr char kLastVariableWarning[] = "You can not delete the last variable, please rename it instead.";
}  // namespace

// Compares without regard to ASCII case and fills gaps: with "New1" and "new3" taken the result is
// "New2". The loop needs no upper bound, since a finite list leaves some number free.
std::string NextNewVariableName(const std::vector<std::string>& rows) {
  std::unordered_set<std::string> taken;
  for (const std::string& row : rows) taken.insert(AsciiUpperCase(row));
  for (std::size_t n = 1;; ++n) {
    const std::string name = "New" + std::to_string(n);
    if (!taken.contains(AsciiUpperCase(name))) return name;
  }
}

// Searches from the end, so of several variables with the same name the last one wins. 0 can mean
// "not found" because slot 0 holds no variable.
int VariablePanel::FindUserVar(std::string_view name) const {
  for (int i = VarCount(); i >= 1; --i) {
    if (SameTextAscii(p_.userVars[static_cast<std::size_t>(i)].Name, name)) return i;
  }
  return 0;
}

std::vector<std::string> VariablePanel::Names() const {
  std::vector<std::string> names;
  names.reserve(p_.userVars.size());
  for (int i = 1; i <= VarCount(); ++i) names.push_back(p_.userVars[static_cast<std::size_t>(i)].Name);
  return names;
}

// The index names the variable that may keep its own name; 0, used for a pending one, exempts
// none. The trimmed name is written back to the field because StoreVariable reads it from there
// afterwards. The text is trimmed only for the test and is stored with its blanks.
bool VariablePanel::CheckVariableInfo(int index) {
  const std::string name(Trim(view_->VarNameText()));
  if (name != view_->VarNameText()) view_->SetVarNameText(name);
  const auto refuse = [this](const std::string& message) {
    p_.dialogs.MyMessageDlg(message, MsgDlgType::mtError, mbOK);
    return false;
  };
  if (name.empty()) return refuse("Please enter a name for the variable.");
  if (Trim(VariableText()).empty()) return refuse("Please enter text for the variable.");
  for (int i = 1; i <= VarCount(); ++i) {
    if (i != index && SameTextAscii(p_.userVars[static_cast<std::size_t>(i)].Name, name)) {
      return refuse("A variable with the \"" + name + "\" name already exists.");
    }
  }
  return true;
}

bool VariablePanel::StoreVariable() {
  const int row = EditedRow();
  // The row stands for its variable; a name that repeats in an old file cannot mislead it.
  int index = NewVarPending ? 0 : row + 1;
  if (!NewVarPending && (index < 1 || index > VarCount())) return false;
  if (!CheckVariableInfo(index)) return false;
  if (NewVarPending) {
    // The pending row is the last one, so appending keeps rows and records in line: with 3
    // variables it is row 3 and becomes userVars[4].
    p_.userVars.emplace_back();
    index = VarCount();
  }
  // Taken only after the append, which may move the records and would leave an earlier reference
  // dangling.
  VarRec& variable = p_.userVars[static_cast<std::size_t>(index)];
  variable.Name = view_->VarNameText();
  variable.Description = view_->VarDescText();
  variable.Text = MakeSingleLine(VariableText(), p_.options.MultiLine);
  view_->SetVarRow(row, variable.Name);
  NewVarPending = false;
  p_.varModified = false;
  return true;
}

// A Yes whose store fails comes back as mrCancel, so callers need only one test to stay with the
// unfinished edit. No clears the modified flag but does not reload the fields of an existing
// variable; that is left to the caller.
ModalResult VariablePanel::SaveVarChange() {
  ModalResult answer = p_.dialogs.MyMessageDlg(kStoreQuestion, MsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel);
  if (answer == mrYes && !StoreVariable()) answer = mrCancel;
  if (answer == mrNo) {
    if (NewVarPending) DropPendingRow();
    p_.varModified = false;
  }
  // A click in the list may already have moved the selection, so it is put back on the row being
  // edited.
  if (answer == mrCancel) view_->SelectVarRow(EditedRow());
  return answer;
}

void VariablePanel::DropPendingRow() {
  view_->DeleteVarRow(view_->VarRowCount() - 1);
  NewVarPending = false;
  editSave_[kVariablePage].VarIndex = -1;
  SelectTopRowAndLoad();
}

// The memo holds the variable's text only while the variable page is shown; otherwise the saved
// copy is the current one.
std::string VariablePanel::VariableText() const {
  return VariablePageShown() ? view_->MemoText() : editSave_[kVariablePage].Text;
}

void VariablePanel::ShowVariable(const std::string& name, const std::string& description, const std::string& text) {
  view_->ShowVariableFields(name, description);
  const int end = static_cast<int>(text.size());
  if (VariablePageShown()) {
    view_->RestoreMemo(text, end, 0);
  } else {
    editSave_[kVariablePage].Text = text;
    editSave_[kVariablePage].SelStart = end;
    editSave_[kVariablePage].SelLength = 0;
  }
}

void VariablePanel::LoadRow(int row) {
  // Also turns away a pending row, whose number equals VarCount() and which has no record to load.
  if (row < 0 || row >= VarCount()) return;
  const VarRec& variable = p_.userVars[static_cast<std::size_t>(row) + 1];
  ShowVariable(variable.Name, variable.Description, MakeMultiLine(variable.Text, p_.options.MultiLine));
  editSave_[kVariablePage].VarIndex = row;
  view_->SelectVarRow(row);
  p_.varModified = false;
}

void VariablePanel::SelectTopRowAndLoad() {
  // The inner max keeps the upper bound from falling below 0 with an empty list, which clamp does
  // not allow. Row 0 is then ignored by LoadRow.
  const int top = std::clamp(view_->TopVarRow(), 0, std::max(0, view_->VarRowCount() - 1));
  view_->SelectVarRow(top);
  LoadRow(top);
}

void VariablePanel::VarListClick(int row) {
  if (!VariablePageShown()) {
    const int index = row >= 0 && row < VarCount() ? row + 1 : 0;
    view_->SetStatusText(index > 0 ? p_.userVars[static_cast<std::size_t>(index)].Description : std::string());
    return;
  }
  view_->FocusMemo();
  // Loading the same row again would overwrite unsaved edits with the stored record.
  if (row == EditedRow()) return;
  if (p_.varModified && SaveVarChange() == mrCancel) return;
  LoadRow(row);
}

void VariablePanel::VarListDblClick(int row) {
  if (VariablePageShown() || row < 0 || row >= VarCount()) return;
  view_->ReplaceMemoSelection("{Var " + p_.userVars[static_cast<std::size_t>(row) + 1].Name + "}");
  view_->FocusMemo();
}

// Must run before PageControlChange, while shownPage_ and the memo still belong to the page being
// left. Only the button page takes its row from the list here; the variable page's row is kept up
// to date as rows are loaded or added.
void VariablePanel::PageControlChanging() {
  SaveInfo& leaving = editSave_[static_cast<std::size_t>(shownPage_)];
  leaving.Text = view_->MemoText();
  leaving.SelStart = view_->MemoSelStart();
  leaving.SelLength = view_->MemoSelLength();
  if (shownPage_ == kButtonPage) leaving.VarIndex = view_->SelectedVarRow();
}

void VariablePanel::PageControlChange() {
  shownPage_ = view_->ActivePage();
  const SaveInfo& entering = editSave_[static_cast<std::size_t>(shownPage_)];
  view_->MoveMemoTo(shownPage_);
  view_->RestoreMemo(entering.Text, entering.SelStart, entering.SelLength);
  view_->SelectVarRow(entering.VarIndex);
  // No row is being edited, for example after a deletion, so the page opens with a loaded variable
  // instead of unattached fields.
  if (shownPage_ == kVariablePage && entering.VarIndex < 0) SelectTopRowAndLoad();
}

void VariablePanel::NewVarButtonClick() {
  if (p_.varModified && SaveVarChange() == mrCancel) return;
  if (!VariablePageShown()) view_->SelectPage(kVariablePage);
  std::vector<std::string> rows = Names();
  if (NewVarPending) rows.push_back(view_->VarNameText());
  const std::string name = NextNewVariableName(rows);
  view_->AddVarRow(name);
  const int row = view_->VarRowCount() - 1;
  view_->SelectVarRow(row);
  editSave_[kVariablePage].VarIndex = row;
  ShowVariable(name, "", "");
  view_->FocusVarName();
  NewVarPending = true;
  // Set even before the user types, so leaving an untouched new variable still raises the question
  // and the pending row gets settled.
  p_.varModified = true;
}

void VariablePanel::DelVarButtonClick() {
  // Both No and Cancel end the deletion here; with unsaved edits only a successful store goes on.
  if (p_.varModified && SaveVarChange() != mrYes) return;
  if (!VariablePageShown()) {
    // Read before the page switch, because PageControlChange selects the variable page's own row.
    const int row = view_->SelectedVarRow();
    view_->SelectPage(kVariablePage);
    if (row >= 0 && row != EditedRow()) LoadRow(row);
  }
  if (view_->VarRowCount() <= 1) {
    p_.dialogs.MyMessageDlg(kLastVariableWarning, MsgDlgType::mtWarning, mbOK);
    return;
  }
  const int row = view_->SelectedVarRow();
  if (row < 0 || row >= VarCount()) return;
  const std::string name = p_.userVars[static_cast<std::size_t>(row) + 1].Name;
  if (p_.dialogs.MyMessageDlg("Are you sure you want to delete the " + name + " user variable?",
                              MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
    return;
  }
  p_.userVars.erase(p_.userVars.begin() + row + 1);
  view_->DeleteVarRow(row);
  // The old number would now point at the following variable, so it is cleared before another row
  // is loaded.
  editSave_[kVariablePage].VarIndex = -1;
  SelectTopRowAndLoad();
}

void VariablePanel::SortVarMenuClick() {
  // A pending row has no variable behind it yet: refilling the list would leave it pointing
  // nowhere, so it is stored or dropped first.
  if (NewVarPending && SaveVarChange() == mrCancel) return;
  if (p_.dialogs.MyMessageDlg(kSortQuestion, MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
  std::vector<int> order(static_cast<std::size_t>(VarCount()));
  std::iota(order.begin(), order.end(), 1);
  std::vector<std::string> keys(p_.userVars.size());
  // Keys are made once, before the records are moved out below. The stable sort keeps names that
  // differ only in case in their old order.
  for (std::size_t i = 1; i < p_.userVars.size(); ++i) keys[i] = AsciiUpperCase(p_.userVars[i].Name);
  std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
    return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
  });
  std::vector<VarRec> sorted(1);
  sorted.reserve(p_.userVars.size());
  std::vector<int> newRowOf(order.size(), -1);
  for (std::size_t row = 0; row < order.size(); ++row) {
    sorted.push_back(std::move(p_.userVars[static_cast<std::size_t>(order[row])]));
    // Maps old rows to new ones: for "b", "A", "c" the order is 2, 1, 3 and newRowOf becomes 1, 0,
    // 2, so a selection on "b" moves from row 0 to row 1.
    newRowOf[static_cast<std::size_t>(order[row]) - 1] = static_cast<int>(row);
  }
  p_.userVars = std::move(sorted);
  const auto moved = [&newRowOf](int row) {
    return row >= 0 && row < static_cast<int>(newRowOf.size()) ? newRowOf[static_cast<std::size_t>(row)] : -1;
  };
  const int selected = moved(view_->SelectedVarRow());
  // The fields are not reloaded, so unsaved edits of an existing variable survive the sort; the
  // moved row number makes a later store reach the same variable.
  for (SaveInfo& info : editSave_) info.VarIndex = moved(info.VarIndex);
  view_->SetVarRows(Names());
  view_->SelectVarRow(selected);
  if (VariablePageShown()) editSave_[kVariablePage].VarIndex = selected;
}

void VariablePanel::FormShow() {
  p_.varModified = false;
  NewVarPending = false;
  editSave_[kVariablePage] = SaveInfo{};
  view_->SetVarRows(Names());
  if (VariablePageShown()) view_->SelectPage(kButtonPage);
}

void VariablePanel::FormClose() {
  // Asks nothing: a variable still pending at this point is discarded, and the list again matches
  // userVars.
  if (NewVarPending) DropPendingRow();
}

// False means the user cancelled or a wanted store failed, and the edit is still open.
bool VariablePanel::ResolveBeforeClose() {
  if (p_.varModified && SaveVarChange() == mrCancel) return false;
  if (VariablePageShown()) view_->SelectPage(kButtonPage);
  return true;
}

}  // namespace qlr
