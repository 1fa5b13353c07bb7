#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/EditorPorts.h"
#include "editor/VariablePanel.h"

namespace qlr {

struct GroupTable;
struct GroupRec;
struct ButtonRec;
struct Options;
class ShortcutKeyTable;

// Modal results of the edit window: closed with a save, or without one.
inline constexpr ModalResult kEditSaved = mrOk;
inline constexpr ModalResult kEditNotSaved = mrIgnore;

inline constexpr char kTestGroupName[] = "Test";
inline constexpr char kTestRunStatus[] = "Press Ctrl to step, Escape to quit";

// The life of one edit: which button of the shown group is edited, whether it is a new button
// that was never saved (Tag 0), whether it has unsaved changes, and the commands that move between
// buttons, store them or throw a new one away. The window holds the controls; this holds the rules.
class EditorController {
public:
  struct Parts {
    GroupTable& table;
    ShortcutKeyTable& keys;
    const Options& options;
    SharedDialogs& dialogs;
    ButtonFieldRoad& fields;
    EditorProgram& program;
    EditorTools& tools;
  };
  explicit EditorController(Parts parts);
  void SetView(EditWindowView& view) { view_ = &view; }
  // The user-variable panel and the variable page; their view is set by the window.
  VariablePanel& Variables() { return variables_; }

  // The edited button as the callers open it: an existing one (Tag 1) or a new one just appended
  // (Tag 0), whose place is remembered so that only it can ever be thrown away. The edit stays with
  // the group it was opened in, whatever group the button window shows meanwhile (a running
  // button's {Group}, a hot key): every command acts on that group's buttons.
  void OpenExisting(int group, int button);
  void OpenProvisional(int group, int button);
  int EditedGroup() const { return group_; }

  // The window's own events.
  void FormShow();
  void FormClose();
  // Whether a close by the window's close box or system menu may go ahead: it asks as Close does,
  // except that a new button with nothing to type is abandoned without a question.
  bool CloseQuery();
  void CloseButtonClick();
  void ButtonInfoChange() { ButtonModified = true; }
  void MenuNewButtonClick();
  void MenuCopyButtonClick();
  void MenuSaveButtonClick();
  void TestButtonClick();
  // The drop-down list of buttons closed on this entry.
  void ButtonListCloseUp(int entry);
  void ShortCutButtonClick();
  void ClearShortcutKey();
  void ColourButtonClick();
  void HelpButtonClick();
  void SessionLocked();
  void SessionUnlocked();

  // Checks and stores the edited button; true when stored.
  bool SaveChanges();

  int Tag = 1;
  int EditIndex = 0;  // 0-based entry of the edited button in the list; the button is EditIndex + 1
  bool ButtonModified = false;
  bool VarModified = false;
  bool TestRunning() const { return testRunning_; }

private:
  enum class Answer { GoOn, Cancel };
  Answer AskToSave();
  // Throws the new, never saved button away; the key it may have got is released.
  void DiscardProvisional();
  // Close's steps; the close box abandons a new button that has no text.
  bool CloseSteps(bool closeBox);
  void DiscardForCommand();
  void RefreshButtonList();
  void StoreFields(ButtonFields& fields);
  // The edited group and button; nullptr when they are gone.
  GroupRec* Group() const;
  ButtonRec* Edited() const;
  std::vector<std::string> Captions() const;
  ButtonFields Load(int group, int button);

  Parts p_;
  EditWindowView* view_ = nullptr;
  int group_ = 0;
  // The new button: its group, its place and the caption it was made with.
  struct Provisional {
    int group = 0;
    int button = 0;
    std::string caption;
  };
  std::optional<Provisional> provisional_;
  bool savedSinceOpen_ = false;
  bool testRunning_ = false;
  VariablePanel variables_;
};

}  // namespace qlr
