#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "ui/Control.h"

namespace qlr::ui {

// The memo's own editing commands, carried out by its real widget (the headless one models them).
class MemoCommands {
public:
  virtual ~MemoCommands() = default;
  virtual bool CanUndo() = 0;
  virtual void Undo() = 0;
  virtual void CutToClipboard() = 0;
  virtual void CopyToClipboard() = 0;
  // As the user's paste: raises OnBeforePaste and OnAfterPaste.
  virtual void PasteFromClipboard() = 0;
  virtual bool ClipboardHasText() = 0;
};

// Multi-line text. Positions are byte offsets into Text(), whose line breaks are "\r\n" as in the
// real control. The selection runs from an anchor to the caret (either way round); SelStart and
// SelLength give it in text order. The memo has its own key events with a handled flag (Control),
// so a form may swallow or rewrite keys before the memo types them; keys posted to a disabled
// memo still reach those events.
class Memo : public Control {
public:
  Memo(Form& owner, std::string name);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;
  bool TakesTyping() const override { return true; }
  bool WantsChar(char ch) const override { return ch == '\r' || ch == '\n' || (ch == '\t' && WantTabs); }

  int SelStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
  int SelLength() const { return anchor_ < caret_ ? caret_ - anchor_ : anchor_ - caret_; }
  int CaretPos() const { return caret_; }
  int Anchor() const { return anchor_; }
  // Out-of-range positions are brought into the text.
  void SetSelection(int start, int length);
  void SetSelStart(int start) { SetSelection(start, 0); }
  void SetSelLength(int length) { SetSelection(SelStart(), length); }
  void SelectAll() { SetSelection(0, static_cast<int>(Text().size())); }
  std::string SelText() const;
  // Replaces the selection (inserts at the caret when nothing is selected); the caret goes after
  // the new text, and OnChange runs.
  void SetSelText(std::string_view text);

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  // Tab types a tab instead of moving the focus on.
  bool WantTabs = false;

  int LineCount() const;
  // The line of a position, counted from 0.
  int LineOf(int position) const;
  // The first line in view; ScrollToCaret brings the caret's line into view.
  int TopLine() const { return topLine_; }
  void ScrollToCaret();
  int VisibleLines() const;

  // Runs for the user's edits and for SetSelText; not for SetText.
  NotifyEvent OnChange;

  // A paste is about to happen with the clipboard's text; a handler that clears allow stops the
  // memo's own paste (it may have put something in itself).
  std::function<void(Control& sender, const std::string& text, bool& allow)> OnBeforePaste;
  // After every paste request, whatever happened.
  NotifyEvent OnAfterPaste;
  // Every key going down, before the key events: the key and whether it is an extended key (the
  // keypad's Enter is, the main Enter is not).
  std::function<void(Control& sender, std::uint16_t key, bool isExtended)> OnExtendedKey;
  // The user asked for a context menu at a screen point; a handler that sets handled keeps the
  // real widget's own menu away.
  std::function<void(Control& sender, Point screenPoint, bool& handled)> OnContextPopup;

  // The widget's own commands (Undo, Cut, Copy, Paste, Delete of the selection).
  bool CanUndo();
  void Undo();
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  bool ClipboardHasText();
  void ClearSelection() { SetSelText({}); }

  // Tab stops in pixels from the left edge of the text; none: the widget's default.
  const std::vector<int>& TabStops() const { return tabStops_; }
  void SetTabStops(std::vector<int> pixels);

  // Called by the backends.
  bool HandleBeforePaste(const std::string& text);
  void HandleAfterPaste();
  void HandleExtendedKey(std::uint16_t key, bool isExtended);
  bool HandleContextPopup(Point screenPoint);

  // What the widget does itself with a character or a key that no handler took (the headless
  // widget calls these; a real control does the same by itself).
  void TypeChar(char ch);
  bool MoveByKey(std::uint16_t key, ShiftState shift);

  // The real widget's text or selection changed by the user.
  void UserEdited(std::string text, int anchor, int caret);
  void UserSelected(int anchor, int caret);
  // The text that the last SetSelText put in, for the peer to put into the real widget.
  const std::string& Replacement() const { return replacement_; }

protected:
  void TextChanged() override;

private:
  int Clamp(int position) const;
  void ReplaceSelection(std::string_view text);
  MemoCommands* Commands() const;

  int anchor_ = 0;
  int caret_ = 0;
  int topLine_ = 0;
  bool readOnly_ = false;
  bool wordWrap_ = true;
  std::string replacement_;
  std::vector<int> tabStops_;
};

}  // namespace qlr::ui
