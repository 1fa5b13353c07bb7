#pragma once
#include <string>
#include <string_view>

#include "ui/Control.h"

namespace qlr::ui {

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

  int anchor_ = 0;
  int caret_ = 0;
  int topLine_ = 0;
  bool readOnly_ = false;
  bool wordWrap_ = true;
  std::string replacement_;
};

}  // namespace qlr::ui
