#pragma once
#include <array>
#include <string>
#include <vector>

#include "store/VarRec.h"
#include "platform/SharedDialogs.h"

namespace qlr {

struct Options;

// The edit window's two pages, which share one memo.
inline constexpr int kButtonPage = 0;
inline constexpr int kVariablePage = 1;

// The user-variable list and the "Edit Variable" page as the panel's rules see them. Rows of the
// list are variables 1.. in order; a new variable not stored yet is an extra last row.
class VariablePanelView {
public:
  virtual ~VariablePanelView() = default;
  virtual void SetVarRows(const std::vector<std::string>& rows) = 0;
  virtual void AddVarRow(const std::string& name) = 0;
  virtual void SetVarRow(int row, const std::string& name) = 0;
  virtual void DeleteVarRow(int row) = 0;
  virtual int VarRowCount() const = 0;
  virtual int SelectedVarRow() const = 0;
  virtual void SelectVarRow(int row) = 0;
  virtual int TopVarRow() const = 0;
  virtual std::string VarNameText() const = 0;
  virtual void SetVarNameText(const std::string& text) = 0;
  virtual std::string VarDescText() const = 0;
  // A variable's name and description shown without counting as a change.
  virtual void ShowVariableFields(const std::string& name, const std::string& description) = 0;
  virtual int ActivePage() const = 0;
  // The user's way to another page: the page-change steps run.
  virtual void SelectPage(int page) = 0;
  // The shared memo moves onto the page.
  virtual void MoveMemoTo(int page) = 0;
  virtual std::string MemoText() const = 0;
  // The memo's text and selection set without counting as a change.
  virtual void RestoreMemo(const std::string& text, int selStart, int selLength) = 0;
  virtual int MemoSelStart() const = 0;
  virtual int MemoSelLength() const = 0;
  virtual void ReplaceMemoSelection(const std::string& text) = 0;
  virtual void FocusMemo() = 0;
  // The name selected whole and focused.
  virtual void FocusVarName() = 0;
  virtual void SetStatusText(const std::string& text) = 0;
};

// The rules of the variable panel: store, delete, sort, the pending new variable, and the memo's
// text kept for each page while the other one shows. Variables reach the disk with the next full
// save.
class VariablePanel {
public:
  // What a page keeps while the other one shows.
  struct SaveInfo {
    std::string Text;
    int SelStart = 0;
    int SelLength = 0;
    int VarIndex = -1;  // the list's row
  };
  struct Parts {
    std::vector<VarRec>& userVars;  // 1-based, element 0 unused
    SharedDialogs& dialogs;
    const Options& options;
    bool& varModified;  // the edited variable has changes not stored
  };

  explicit VariablePanel(Parts parts) : p_(parts) {}
  void SetView(VariablePanelView& view) { view_ = &view; }
  bool HasView() const { return view_ != nullptr; }

  // The last variable of that name, compared without regard to ASCII case; 0 when none.
  int FindUserVar(std::string_view name) const;
  // Checks the fields for storing into variable index (0: a new one); on false the user was told.
  bool CheckVariableInfo(int index);
  // The variable page's own save: stores the edited variable without asking. True when stored.
  bool StoreVariable();
  // Asks whether to store the edited variable and does what the answer says.
  ModalResult SaveVarChange();

  // The window's events.
  void VarListClick(int row);
  void VarListDblClick(int row);
  void PageControlChanging();
  void PageControlChange();
  void NewVarButtonClick();
  void DelVarButtonClick();
  void SortVarMenuClick();
  void VarFieldChange() { p_.varModified = true; }

  // The edit window opens: the list shows the variables and nothing is pending.
  void FormShow();
  // The edit window closes: a pending new variable goes.
  void FormClose();
  // Before the window closes by Close: false when the user cancelled at the question about the
  // edited variable. Then the button page shows.
  bool ResolveBeforeClose();

  bool NewVarPending = false;
  bool VariablePageShown() const { return view_ != nullptr && view_->ActivePage() == kVariablePage; }
  // The memo text of the button page, kept while the variable page shows it.
  std::string& KeptButtonText() { return editSave_[kButtonPage].Text; }
  int EditedRow() const { return editSave_[kVariablePage].VarIndex; }

private:
  int VarCount() const { return static_cast<int>(p_.userVars.size()) - 1; }
  std::vector<std::string> Names() const;
  void LoadRow(int row);
  // The edited variable's text: in the memo while the variable page shows, else kept for it.
  std::string VariableText() const;
  void ShowVariable(const std::string& name, const std::string& description, const std::string& text);
  void DropPendingRow();
  void SelectTopRowAndLoad();

  Parts p_;
  VariablePanelView* view_ = nullptr;
  std::array<SaveInfo, 2> editSave_;
  int shownPage_ = kButtonPage;
};

// "New" and the smallest number n from 1 for which no row is named so, compared without regard
// to ASCII case.
std::string NextNewVariableName(const std::vector<std::string>& rows);

}  // namespace qlr
