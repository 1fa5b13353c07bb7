#pragma once
#include <string>
#include <string_view>

#include "editor/CatalogueController.h"
#include "editor/DialogPickers.h"
#include "editor/QlrMemoController.h"
#include "platform/HookLibrary.h"

namespace qlr {

class Clock;
class Desktop;
class Keyboard;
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

}  // namespace qlr
