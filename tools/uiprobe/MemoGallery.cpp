#include <windows.h>

#include <memory>
#include <sstream>
#include <string>

#include "GalleryWindow.h"
#include "editor/QlrMemoController.h"
#include "platform/win32/Win32Clipboard.h"
#include "platform/win32/Win32Keyboard.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Memo.h"
#include "ui/StatusBar.h"

namespace {

using namespace qlr;
using namespace qlr::ui;

// The edit window's memo with its key translation in the single-line editor with special keys,
// and the status bar that shows the bracket hint. The clipboard holds two lines for the edit
// menu's paste.
class MemoWindow final : public GalleryWindow, private MemoHost {
public:
  explicit MemoWindow(Application& app) : form_(app, "TGalleryMemo") {
    form_.SetCaption("Gallery: memo keys");
    form_.SetBorderStyle(BorderStyle::Dialog);
    form_.SetBounds(90, 90, form_.Scale(420), form_.Scale(260));
    memo_.SetBounds(form_.Scale(8), form_.Scale(8), form_.ClientWidth() - form_.Scale(16), form_.Scale(170));
    status_.SetBounds(0, form_.ClientHeight() - form_.Scale(22), form_.ClientWidth(), form_.Scale(22));
    status_.SetSimplePanel(true);
    memo_.OnAfterPaste = [this](Control&) { ++pastes_; };
    // Counts the edit menu's choices, so a case tells this menu from the edit control's own.
    for (const auto& item : controller_.EditMenu().Items()) {
      item->OnClick = [this, chosen = item->OnClick](MenuItem& sender) {
        ++menuChoices_;
        if (chosen) chosen(sender);
      };
    }
    Win32Clipboard().SetClipboardText("one\r\ntwo");
    form_.Show();
    memo_.SetFocus();
  }

  std::string State() const override {
    std::ostringstream out;
    out << "text=" << Escaped(memo_.Text()) << "\nsellength=" << memo_.SelLength() << "\nhint=" << status_.SimpleText()
        << "\npastes=" << pastes_ << "\nmenuchoices=" << menuChoices_ << "\nfocus=" << (form_.ActiveControl() ? form_.ActiveControl()->Name() : "") << "\n";
    return out.str();
  }

  std::string Points() const override { return "memo=" + ControlCentre(memo_) + "\n"; }

  Form& Window() override { return form_; }

private:
  MemoKeyOptions KeyOptions() override { return {.multiLine = false, .specialKeys = true}; }
  bool FullEditor() override { return true; }
  void ShowBracketHint(const std::string& text) override { status_.SetSimpleText(text); }
  bool IsUserVariable(std::string_view) override { return false; }
  bool AskConvertPaste() override { return true; }

  Form form_;
  Memo& memo_ = form_.Add<Memo>("QlrText");
  StatusBar& status_ = form_.Add<StatusBar>("StatusBar");
  Win32Keyboard keyboard_;
  QlrMemoController controller_{memo_, *this, keyboard_};
  int pastes_ = 0;
  int menuChoices_ = 0;
};

}  // namespace

std::unique_ptr<GalleryWindow> MakeMemoGallery(Application& app) { return std::make_unique<MemoWindow>(app); }
