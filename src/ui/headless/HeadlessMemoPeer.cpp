#include "platform/Clipboard.h"
#include "platform/VirtualKeys.h"
#include "ui/Memo.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessPeer.h"
#include "ui/headless/HeadlessPeerFactory.h"

namespace qlr::ui {

namespace {

// The memo's model of a real edit control: one level of undo (the text before the last change,
// which a text set by the program forgets) and Ctrl+X, Ctrl+C, Ctrl+V and Ctrl+Z on the backend's
// clipboard.
class HeadlessMemoPeer final : public HeadlessPeer, public MemoCommands {
public:
  HeadlessMemoPeer(WindowHandle handle, Memo& memo, Clipboard* clipboard)
      : HeadlessPeer(handle), memo_(memo), clipboard_(clipboard) {}

  void Sync(Change what) override {
    HeadlessPeer::Sync(what);
    if (what == Change::Text) {
      current_ = memo_.Text();
      canUndo_ = false;
    } else if (what == Change::SelectedText) {
      Remember();
    }
  }

  void DefaultKey(std::uint16_t key, ShiftState shift) override {
    if ((shift & (ssCtrl | ssAlt)) == ssCtrl) {
      switch (key) {
        case 'X':
          CutToClipboard();
          return;
        case 'C':
          CopyToClipboard();
          return;
        case 'V':
          PasteFromClipboard();
          return;
        case 'Z':
          Undo();
          return;
        default:
          break;
      }
    }
    memo_.MoveByKey(key, shift);
    Remember();
  }
  void DefaultChar(char ch) override {
    memo_.TypeChar(ch);
    Remember();
  }

  bool CanUndo() override { return canUndo_; }
  void Undo() override {
    if (!canUndo_) return;
    std::string before = previous_;
    previous_ = current_;
    current_ = before;
    const int end = static_cast<int>(before.size());
    memo_.UserEdited(std::move(before), 0, end);
  }
  void CutToClipboard() override {
    if (memo_.SelLength() == 0 || clipboard_ == nullptr) return;
    if (!clipboard_->SetClipboardText(memo_.SelText())) return;
    memo_.SetSelText({});
  }
  void CopyToClipboard() override {
    if (memo_.SelLength() > 0 && clipboard_ != nullptr) clipboard_->SetClipboardText(memo_.SelText());
  }
  void PasteFromClipboard() override {
    if (clipboard_ != nullptr && clipboard_->IsClipboardTextAvailable()) {
      if (const auto text = clipboard_->GetClipboardText(); text && memo_.HandleBeforePaste(*text)) {
        memo_.SetSelText(*text);
      }
    }
    memo_.HandleAfterPaste();
  }
  bool ClipboardHasText() override { return clipboard_ != nullptr && clipboard_->IsClipboardTextAvailable(); }

private:
  // The text changed by the user or by a replaced selection: the text before is what Undo brings
  // back.
  void Remember() {
    if (memo_.Text() == current_) return;
    previous_ = std::move(current_);
    current_ = memo_.Text();
    canUndo_ = true;
  }

  Memo& memo_;
  Clipboard* clipboard_;
  std::string current_;
  std::string previous_;
  bool canUndo_ = false;
};

}  // namespace

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(Memo& memo) {
  return std::make_unique<HeadlessMemoPeer>(backend_.NextControlHandle(), memo, backend_.GetClipboard());
}

}  // namespace qlr::ui
