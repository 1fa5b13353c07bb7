#include "editor/QlrFormHosts.h"

#include "editor/QlrForm.h"
#include "engine/UserVariables.h"
#include "ui/Application.h"
#include "store/Options.h"

namespace qlr {

namespace {
constexpr char kConvertPasteQuestion[] =
    "Do you want to convert Enter and Tab characters to {Enter} and {Tab} functions?\n\n"
    "(Use right click menu Multi-Line and Convert options for easier pasting)";
}  // namespace

MemoKeyOptions EditWindowMemoHost::KeyOptions() {
  MemoKeyOptions keys;
  keys.multiLine = parts_.options.MultiLine;
  keys.controlEnter = parts_.options.ControlEnter;
  keys.specialKeys = parts_.options.SpecialKeys;
  return keys;
}

bool EditWindowMemoHost::FullEditor() { return window_.ButtonHint.Visible(); }

void EditWindowMemoHost::ShowBracketHint(const std::string& text) { window_.SetStatusText(text); }

bool EditWindowMemoHost::IsUserVariable(std::string_view upperName) {
  return parts_.userVariables.FindUserVar(upperName) > 0;
}

bool EditWindowMemoHost::AskConvertPaste() {
  return parts_.dialogs.MyMessageDlg(kConvertPasteQuestion, MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes;
}

EditWindowCatalogueHost::EditWindowCatalogueHost(TQlrForm& window, EditWindowParts parts)
    : window_(window),
      parts_(parts),
      wait_(PickWait::Ports{.desktop = parts.desktop,
                            .keyboard = parts.keyboard,
                            .clock = parts.clock,
                            .processMessages = [&window] { window.App().ProcessMessages(); },
                            .ending = [&window] { return window.App().Terminated() || !window.Visible(); },
                            .enableEditor = [&window](bool enabled) { window.SetEnabled(enabled); },
                            .editor = [&window] { return window.Handle(); }}),
      screen_(parts.dialogs, parts.desktop, wait_),
      pickers_(window, parts.dialogs, parts.files, parts.passwords, screen_, parts.pixels) {}

void EditWindowCatalogueHost::InsertIntoMemo(const CatalogueInsertion& insertion) { PutIntoMemo(window_.QlrText, insertion); }

void EditWindowCatalogueHost::ShowStatusText(std::string_view text) { window_.SetStatusText(std::string(text)); }

bool EditWindowCatalogueHost::AskYesNo(std::string_view question) {
  return parts_.dialogs.MyMessageDlg(question, MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes;
}

void EditWindowCatalogueHost::FocusDummy() { window_.FocusDummy(); }

}  // namespace qlr
