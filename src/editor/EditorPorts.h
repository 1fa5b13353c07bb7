#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "editor/ButtonFields.h"
#include "platform/SharedDialogs.h"

namespace qlr {

// The one road between a stored button and the edit window's fields (the button window's
// operations). Group and button are 1-based.
class ButtonFieldRoad {
public:
  virtual ~ButtonFieldRoad() = default;
  virtual ButtonFields FillEditWindow(int group, int button) = 0;
  // True when the fields may be saved. It may tidy them (a trimmed name, a blank phrase cleared),
  // also when it refuses; on false the user has seen why.
  virtual bool CheckButtonInfo(int group, int button, ButtonFields& fields) = 0;
  // Whether storing the fields as the editor's options stand would drop line breaks of the text.
  virtual bool SaveDropsLineBreaks(int group, int button, const ButtonFields& fields) = 0;
  // keepLineBreaks: the user chose to keep line breaks that the save would drop.
  virtual void SaveButtonInfo(int group, int button, const ButtonFields& fields, bool keepLineBreaks) = 0;
};

// What the editor asks of the button window and of the typing run.
class EditorProgram {
public:
  virtual ~EditorProgram() = default;
  // Appends a button to the group (the one the edit was opened in) and opens it in the editor as a
  // new, unsaved button; its text as the editor shows texts.
  virtual void CreateNewButton(int group, const std::string& caption, const std::string& hint,
                               const std::string& text) = 0;
  virtual void Display() = 0;
  virtual void SaveSettings() = 0;
  // Types the test group's button step by step; returns when typing has ended.
  virtual void StepThroughTestButton(int editIndex) = 0;
  // Ends a running test run at its next step.
  virtual void StopTyping() = 0;
  virtual bool ButtonWindowVisible() = 0;
  // Whether the button window comes back when the user's session is unlocked.
  virtual bool& ShowAfterUnlock() = 0;
  virtual void CloseButtonWindow() = 0;
  // Shows the button window as a click on the tray icon does.
  virtual void ShowButtonWindowFromTray() = 0;
};

// The other windows the editor opens.
class EditorTools {
public:
  virtual ~EditorTools() = default;
  // The shortcut-key window, modal, on the row of that function.
  virtual void ShowShortcutKeys(const std::string& row) = 0;
  // The colour dialog preset with the pair; true (and the chosen pair) on OK.
  virtual bool ChooseColours(std::int32_t& textColor, std::int32_t& faceColour) = 0;
  virtual void OpenHelp() = 0;
};

// The edit window as its controller sees it.
class EditWindowView {
public:
  virtual ~EditWindowView() = default;
  virtual bool IsOpen() const = 0;
  // The fields as the controls hold them, and showing fields without counting it as a change.
  virtual ButtonFields ReadFields() const = 0;
  virtual void ShowFields(const ButtonFields& fields) = 0;
  virtual std::string MemoText() const = 0;
  struct Selection {
    int start = 0;
    int length = 0;
  };
  virtual Selection MemoSelection() const = 0;
  virtual void SetMemoSelection(Selection selection) = 0;
  // The drop-down list of the group's buttons.
  virtual void SetButtonList(const std::vector<std::string>& captions, int selected) = 0;
  virtual void SetButtonListEntry(int index, const std::string& caption) = 0;
  virtual void SelectButtonListEntry(int index) = 0;
  // The focus goes to the hidden focus sink, so that pending edits are committed.
  virtual void FocusDummy() = 0;
  // After New and Copy: the whole name selected and focused, the caret at the end of the memo.
  virtual void FocusNewName() = 0;
  virtual void SetWindowEnabled(bool enabled) = 0;
  virtual void SetStatusText(const std::string& text) = 0;
  // The line about the edited button's use, shown where no control's hint is.
  virtual void SetStatusbarUsageHint(const std::string& text) = 0;
  virtual void CloseWith(ModalResult result) = 0;
};

}  // namespace qlr
