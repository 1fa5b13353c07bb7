#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "editor/EditorMenus.h"
#include "editor/EditorPorts.h"
#include "editor/QlrFormHosts.h"
#include "editor/VariablePanel.h"
#include "platform/HookLibrary.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/LabeledEdit.h"
#include "ui/LinkLabel.h"
#include "ui/ListBox.h"
#include "ui/Memo.h"
#include "ui/PageControl.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"
#include "ui/Splitter.h"
#include "ui/StatusBar.h"
#include "ui/TreeView.h"

namespace qlr {

class EditorController;

// The edit window. It exists, hidden, for the whole run: the hook library finds it by its window
// class and posts it every key event of the session (and mouse events while recording). Shown
// modally, it edits one button of the shown group; its controller holds what the commands do.
class TQlrForm : public ui::Form, public EditWindowView, public VariablePanelView {
public:
  TQlrForm(ui::Application& app, EditWindowParts parts);
  ~TQlrForm() override;

  // Connects the controls' events to the controller's commands.
  void Attach(EditorController& controller);
  // Readies the window for showing: the full editor, or the reduced one of a clipboard-group
  // entry; the action menu only where the group may be edited; the remembered place and size.
  void SetUpFor(bool clipboardGroup, bool editAllowed);
  // The administrator file decides whether "Enable editor actions" is offered; while it is, its
  // check (the [Editing] EnableActions setting) shows or hides the action button.
  void ApplyAdminFile(bool visibleActions);
  // The user-variable panel: showing it widens the window by its remembered width, hiding it
  // narrows the window and remembers that width.
  void ShowVarPanel();
  void HideVarPanel();
  bool VarPanelShown() const { return VarList.Visible(); }
  // The smallest width the user may drag the window to: more with the variable panel.
  int MinFormWidth() const;

  std::uint32_t HookMessage = 0, KeyMessage = 0, RatMessage = 0;
  // Gets every key event of the session as WM_HOOKKEYDOWN or WM_HOOKKEYUP, posted.
  ui::Form* KeyWindow = nullptr;
  // The user's session was locked.
  std::function<void()> OnSessionLock;

  ui::PageControl& PageControl;
  ui::TabSheet& ButtonTab;
  ui::Label& ListLabel;
  ui::TreeView& KeyList;
  ui::Splitter& Splitter;
  ui::Edit& SearchFunctions;
  ui::SpeedButton& ClearSearchButton;
  ui::LabeledEdit& ButtonName;
  ui::SpeedButton& SelectButton;
  ui::ComboBox& ButtonList;
  ui::LabeledEdit& ButtonHint;
  ui::Button& ColorButton;
  ui::LabeledEdit& ShortPhrase;
  ui::LabeledEdit& ShortKey;
  ui::SpeedButton& ShortCutButton;
  ui::LabeledEdit& WindowWatch;
  ui::SpeedButton& SetWindowWatch;
  ui::LinkLabel& MatchLabel;
  ui::Label& TextLabel;
  ui::LinkLabel& OptionsLabel;
  ui::Memo& QlrText;
  ui::Button& HelpButton;
  ui::Button& RecordButton;
  ui::SpeedButton& RecOptionsButton;
  ui::Button& QuickFixButton;
  ui::Button& CloseButton;
  ui::SpeedButton& ActionButton;
  ui::StatusBar& StatusBar;
  // The "Edit Variable" page and the user-variable panel beside the pages.
  ui::TabSheet& VarTab;
  ui::LabeledEdit& VarName;
  ui::LabeledEdit& VarDesc;
  ui::Label& VarListLabel;
  ui::ListBox& VarList;
  ui::Button& NewVarButton;
  ui::Button& DelVarButton;
  ui::Splitter& VarSplitter;
  // Hides and shows the user-variable panel, at the right end of the tab row.
  ui::LinkLabel& ShowVarLabel;
  ui::PopupMenu VarListMenu;
  ui::PopupMenu ActionMenu;
  ui::PopupMenu MatchMenu;
  ui::PopupMenu OptionsMenu;
  ui::PopupMenu RecOptionsMenu;
  // MenuTimer and MenuOpen of the menus above and their speed buttons.
  EditorMenus WindowMenus;
  ui::MenuItem* MatchActivateMenu = nullptr;
  ui::MenuItem* EnableActionsMenu = nullptr;

  // The memo's translation of keys into items, and the function catalogue in the left panel.
  QlrMemoController& Memo() { return *memo_; }
  CatalogueController& Catalogue() { return *catalogue_; }
  // Recording of keys and mouse into the memo.
  RecordingController& Recorder() { return *recorder_; }

  // EditWindowView.
  bool IsOpen() const override { return Visible(); }
  ButtonFields ReadFields() const override;
  void ShowFields(const ButtonFields& fields) override;
  std::string MemoText() const override { return QlrText.Text(); }
  Selection MemoSelection() const override { return {QlrText.SelStart(), QlrText.SelLength()}; }
  void SetMemoSelection(Selection selection) override { QlrText.SetSelection(selection.start, selection.length); }
  void SetButtonList(const std::vector<std::string>& captions, int selected) override;
  void SetButtonListEntry(int index, const std::string& caption) override;
  void SelectButtonListEntry(int index) override { ButtonList.SetItemIndex(index); }
  void FocusDummy() override;
  void FocusNewName() override;
  void SetWindowEnabled(bool enabled) override { SetEnabled(enabled); }
  void SetStatusText(const std::string& text) override;
  void SetStatusbarUsageHint(const std::string& text) override;
  void CloseWith(ModalResult result) override { SetModalResult(result); }

  // VariablePanelView.
  void SetVarRows(const std::vector<std::string>& rows) override { VarList.SetItems(rows); }
  void AddVarRow(const std::string& name) override { VarList.AddItem(name); }
  void SetVarRow(int row, const std::string& name) override;
  void DeleteVarRow(int row) override { VarList.DeleteItem(row); }
  int VarRowCount() const override { return VarList.Count(); }
  int SelectedVarRow() const override { return VarList.ItemIndex(); }
  void SelectVarRow(int row) override { VarList.SetItemIndex(row); }
  int TopVarRow() const override { return VarList.TopIndex(); }
  std::string VarNameText() const override { return VarName.Text(); }
  void SetVarNameText(const std::string& text) override;
  std::string VarDescText() const override { return VarDesc.Text(); }
  void ShowVariableFields(const std::string& name, const std::string& description) override;
  int ActivePage() const override { return PageControl.ActivePageIndex(); }
  void SelectPage(int page) override { PageControl.UserSelectPage(page); }
  void MoveMemoTo(int page) override;
  void RestoreMemo(const std::string& text, int selStart, int selLength) override;
  int MemoSelStart() const override { return QlrText.SelStart(); }
  int MemoSelLength() const override { return QlrText.SelLength(); }
  void ReplaceMemoSelection(const std::string& text) override { QlrText.SetSelText(text); }
  void FocusMemo() override;
  void FocusVarName() override;

private:
  void BuildMenus();
  void BuildRecordingMenu();
  // Close saves at once, or asks first where the user wants to confirm.
  void ShowCloseHint();
  // The phrase field follows the option "Enable Shortcut phrase monitoring".
  void ShowPhraseField();
  void SetMatch(WatchMatch match);
  void SetAutoActivate(bool on);
  void PopupBelow(ui::PopupMenu& menu, const ui::Control& control);
  void PopupOptionsMenu();
  // The drop-down list of the group's buttons over the name field, and its end.
  void ShowButtonList();
  void HideButtonList();
  void FormResize();
  void LayOutVariablePage(int pageWidth);
  void ShowVarControls(bool shown);
  // The caption with the memo text's character and word counts.
  void CountString();
  // The options menu's checks as the options stand.
  void RefreshOptionsMenu();
  void OptionClick(bool Options::*option);
  // The watch title becomes the title of the window the user clicks next.
  void SetWindowWatchClick();
  // The text label shows whether special keys become items.
  void ShowTextLabel();
  // The remembered place and size, and remembering them when the window closes.
  void PlaceFromOptions();
  void RememberPlace();

  Options& options_;
  SharedDialogs& dialogs_;
  EditWindowMemoHost memoHost_;
  EditWindowCatalogueHost catalogueHost_;
  EditWindowRecordingHost recordingHost_;
  std::unique_ptr<QlrMemoController> memo_;
  std::unique_ptr<CatalogueController> catalogue_;
  std::unique_ptr<RecordingController> recorder_;
  EditorController* controller_ = nullptr;
  WatchMatch match_ = WatchMatch::Anywhere;
  bool autoActivate_ = false;
  bool showingFields_ = false;
  // The shared memo stands on the variable page; the button's text is kept meanwhile.
  bool memoOnVariablePage_ = false;
  std::function<std::string&()> keptButtonText_;
};

// The system's session-change message and its lock and unlock events.
inline constexpr std::uintptr_t kSessionLockEvent = 7;
inline constexpr std::uintptr_t kSessionUnlockEvent = 8;

}  // namespace qlr
