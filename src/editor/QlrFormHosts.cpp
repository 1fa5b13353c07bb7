/*
 * Lets the memo, catalogue and recording controllers work on the edit window without knowing its
 * controls. Each host turns a controller's request into calls on the window, the options, the
 * dialogs or the backend, and hands the answers back. The hosts keep references to the window and
 * the program's parts, so both must outlive them. Answers are read at the moment of the call, so a
 * changed option or a started recording counts from the next request on.
 */
#include "editor/QlrFormHosts.h"

#include "editor/QlrForm.h"
#include "engine/UserVariables.h"
#include "ui/Application.h"
#include "store/Options.h"
#include "ui/Application.h"
#include "ui/Backend.h"

namespace qlr {

namespace {
constexpr char kConvertPasteQuestion[] =
    "Do you want to convert Enter and Tab characters to {Enter} and {Tab} functions?\n\n"
    "(Use right click menu Multi-Line and Convert options for easier pasting)";
}  // namespace

// The recording flag comes from the window's recorder, not from the options, so the recorder must
// exist before the memo asks for the first time.
MemoKeyOptions EditWindowMemoHost::KeyOptions() {
  MemoKeyOptions keys;
  keys.multiLine = parts_.options.MultiLine;
  keys.controlEnter = parts_.options.ControlEnter;
  keys.specialKeys = parts_.options.SpecialKeys;
  keys.recording = window_.Recorder().Recording();
  return keys;
}

// The hint field's visibility stands for the full editor. Hiding that field for another reason
// would also switch off the memo's key translation and paste conversion.
bool EditWindowMemoHost::FullEditor() { return window_.ButtonHint.Visible(); }

void EditWindowMemoHost::ShowBracketHint(const std::string& text) { window_.SetStatusText(text); }

// A result of 0 or less counts as not found.
bool EditWindowMemoHost::IsUserVariable(std::string_view upperName) {
  return parts_.userVariables.FindUserVar(upperName) > 0;
}

// Any answer but Yes, such as closing the dialog, leaves the pasted text unconverted.
bool EditWindowMemoHost::AskConvertPaste() {
  return parts_.dialogs.MyMessageDlg(kConvertPasteQuestion, MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes;
}

// The header declares wait_, screen_ and pickers_ in this order because each is built from the one
// before. The lambdas capture the window by reference and ask it anew on each call, so a wait for
// the user's pick can notice that the application ends or the window is hidden.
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

namespace {
constexpr char kRecordHint[] = "Record typing and/or mouse clicks to create button";
constexpr char kStopHint[] = "Stop Recording";
}  // namespace

void EditWindowRecordingHost::ShowRecording(bool recording) {
  window_.RecordButton.SetCaption(recording ? "Stop" : "Record");
  window_.RecordButton.SetHint(recording ? kStopHint : kRecordHint);
  window_.RecOptionsButton.SetEnabled(!recording);
  // The user types elsewhere; the recorded keys still reach the memo.
  window_.QlrText.SetEnabled(!recording);
  // The focus moves only after the memo's enabled state has changed, since a disabled control
  // can't take it. A stop may also come while the window is hidden or another page is shown, and
  // then the memo isn't focused.
  if (recording) {
    window_.FocusDummy();
  } else if (window_.Visible() && window_.QlrText.Showing()) {
    window_.QlrText.SetFocus();
  }
}

std::string EditWindowRecordingHost::WindowCaption() const { return window_.Caption(); }

void EditWindowRecordingHost::SetWindowCaption(const std::string& caption) { window_.SetCaption(caption); }

// Takes the same path as translated keys, so a recorded item replaces whatever is selected in the
// memo.
void EditWindowRecordingHost::InsertRecordedItem(std::string_view item) { window_.Memo().InsertItem(item); }

void EditWindowRecordingHost::PostKeyToMemo(bool keyUp, std::uint32_t key, std::uint32_t keyData) {
  window_.App().GetBackend().PostKeyToControl(window_.QlrText, keyUp, key, keyData);
}

Rect EditWindowRecordingHost::WindowRect() const { return window_.BoundsRect(); }

std::size_t EditWindowRecordingHost::MemoLength() const { return window_.QlrText.Text().size(); }

void EditWindowRecordingHost::SetStatusText(const std::string& text) { window_.SetStatusText(text); }

}  // namespace qlr
