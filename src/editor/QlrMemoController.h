#pragma once
#include <string>
#include <string_view>

#include "editor/MemoKeyTranslator.h"
#include "editor/MemoPasteConversion.h"
#include "ui/Events.h"
#include "ui/PopupMenu.h"

namespace qlr {

class Keyboard;
namespace ui {
class Memo;
}

// What the memo's controller asks of the edit window.
class MemoHost {
public:
  virtual ~MemoHost() = default;
  // The editor options as they are now, and whether recording runs.
  virtual MemoKeyOptions KeyOptions() = 0;
  // The full editor (the hint field shows); false in the clipboard group's reduced editor, where
  // the memo stays a plain memo.
  virtual bool FullEditor() = 0;
  // The status bar's simple text; empty clears it.
  virtual void ShowBracketHint(const std::string& text) = 0;
  // A user variable has this name (upper case, as the item spells it).
  virtual bool IsUserVariable(std::string_view upperName) = 0;
  // "Do you want to convert Enter and Tab characters ...?" (confirmation, Yes and No): true for Yes.
  virtual bool AskConvertPaste() = 0;
};

// The edit window's memo `QlrText` in the command language: keys become items, Backspace takes a
// whole item, pastes convert line breaks, the status bar tells of unbalanced braces, and the
// memo's context menu (`EditMenu`) and the reduced editor's quick fixes (`FixMenu`) act on it.
//
// Attaching: make one controller for the window's memo once, after the memo, and keep it as long
// as the memo:
//     memoController_ = std::make_unique<QlrMemoController>(QlrText, *this, platform.keyboard);
// with the window (or a small adapter) as the MemoHost. The controller takes the memo's
// OnKeyDown, OnKeyPress, OnKeyUp, OnExtendedKey, OnBeforePaste, OnMouseDown and OnContextPopup,
// accepts Tab in the memo and sets its five tab stops; leave those events alone. OnChange stays
// the window's (caption counts, modified flags). Recorded and catalogue items go in through
// InsertItem; recorded keys reach the translation by being posted to the memo as key messages
// (with KeyOptions().recording set). The quick-fix button calls PopupFixMenu.
class QlrMemoController {
public:
  QlrMemoController(ui::Memo& memo, MemoHost& host, Keyboard& keyboard);
  QlrMemoController(const QlrMemoController&) = delete;
  QlrMemoController& operator=(const QlrMemoController&) = delete;

  // The item replaces the selection; the caret goes right after it, and nothing stays selected.
  void InsertItem(std::string_view item);
  // The status bar's hint about unbalanced braces around the caret (full editor only).
  void CheckForBrackets();
  // Puts the focus into the memo and opens the quick fixes at the mouse.
  void PopupFixMenu();

  // For the edit menu's paste items: how the next paste treats line breaks and tabs.
  PasteMode GetPasteMode() const { return pasteMode_; }
  const MemoKeyTranslator& Keys() const { return keys_; }
  ui::PopupMenu& EditMenu() { return editMenu_; }
  ui::PopupMenu& FixMenu() { return fixMenu_; }

private:
  void KeyDown(ui::KeyEvent& event);
  void KeyPress(ui::CharEvent& event);
  void KeyUp(ui::KeyEvent& event);
  void BeforePaste(const std::string& text, bool& allow);
  void ContextPopup(Point screenPoint);
  void Apply(const MemoKeyAction& action);
  // Backspace with a "}" just left of the caret: a recognised item becomes the selection, so the
  // Backspace deletes it whole.
  void SelectItemBeforeCaret();
  void PasteWith(PasteMode mode);
  void BuildEditMenu();
  void BuildFixMenu();
  void FixSelection(std::string (*fix)(std::string_view));
  bool CapsLockOn();

  ui::Memo& memo_;
  MemoHost& host_;
  Keyboard& keyboard_;
  MemoKeyTranslator keys_;
  PasteMode pasteMode_ = PasteMode::Ask;
  ui::PopupMenu editMenu_;
  ui::PopupMenu fixMenu_;
  ui::MenuItem* undoItem_ = nullptr;
  ui::MenuItem* cutItem_ = nullptr;
  ui::MenuItem* copyItem_ = nullptr;
  ui::MenuItem* pasteMultiLineItem_ = nullptr;
  ui::MenuItem* pasteConvertItem_ = nullptr;
  ui::MenuItem* deleteItem_ = nullptr;
};

}  // namespace qlr
