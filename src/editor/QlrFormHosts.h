#pragma once
#include <string>
#include <string_view>

#include "editor/CatalogueController.h"
#include "editor/DialogPickers.h"
#include "editor/QlrMemoController.h"
#include "editor/RecordingController.h"
#include "platform/HookLibrary.h"

namespace qlr {

class Clock;
class Desktop;
class Keyboard;
class Mouse;
class UserVariables;
struct Options;
class TQlrForm;

// What the edit window's own controls need of the program.
struct EditWindowParts {
  HookLibrary& hooks;
  Options& options;
  SharedDialogs& dialogs;
  Keyboard& keyboard;
  FileSystem& files;
  UserVariables& userVariables;
  PasswordPicker& passwords;
  PixelPicker& pixels;
  Desktop& desktop;
  Clock& clock;
  Mouse& mouse;
};

// The memo's view of the edit window: the editor options, the full or reduced editor, the status
// bar and the user variables.
class EditWindowMemoHost final : public MemoHost {
public:
  EditWindowMemoHost(TQlrForm& window, EditWindowParts parts) : window_(window), parts_(parts) {}
  MemoKeyOptions KeyOptions() override;
  bool FullEditor() override;
  void ShowBracketHint(const std::string& text) override;
  bool IsUserVariable(std::string_view upperName) override;
  bool AskConvertPaste() override;

private:
  TQlrForm& window_;
  EditWindowParts parts_;
};

// The function catalogue's view of the edit window: its memo, status bar, questions and pickers.
class EditWindowCatalogueHost final : public CatalogueHost {
public:
  EditWindowCatalogueHost(TQlrForm& window, EditWindowParts parts);
  void InsertIntoMemo(const CatalogueInsertion& insertion) override;
  void ShowStatusText(std::string_view text) override;
  bool AskYesNo(std::string_view question) override;
  CataloguePickers& Pickers() override { return pickers_; }
  void FocusDummy() override;
  ScreenPickers& Screen() { return screen_; }

private:
  TQlrForm& window_;
  EditWindowParts parts_;
  PickWait wait_;
  ScreenPickers screen_;
  DialogPickers pickers_;
};

// Recording's view of the edit window: the Record button, the caption, the memo.
class EditWindowRecordingHost final : public RecordingView {
public:
  explicit EditWindowRecordingHost(TQlrForm& window) : window_(window) {}
  void ShowRecording(bool recording) override;
  std::string WindowCaption() const override;
  void SetWindowCaption(const std::string& caption) override;
  void InsertRecordedItem(std::string_view item) override;
  void PostKeyToMemo(bool keyUp, std::uint32_t key, std::uint32_t keyData) override;
  Rect WindowRect() const override;
  std::size_t MemoLength() const override;
  void SetStatusText(const std::string& text) override;

private:
  TQlrForm& window_;
};

}  // namespace qlr
