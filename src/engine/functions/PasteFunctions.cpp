#include "engine/functions/PasteFunctions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/IntConversion.h"
#include "base/TextFunctions.h"
#include "engine/ClipboardViewerState.h"
#include "engine/Engine.h"
#include "engine/RunDialogs.h"
#include "engine/TypingHost.h"
#include "engine/VariableExpansion.h"
#include "platform/FileHelpers.h"

namespace qlr::PasteFunctions {
namespace {

constexpr std::uint32_t kBeforePasteMs = 50;
constexpr std::uint32_t kCopyWaitMs = 300;
// Waits after the 1st to 5th time the clipboard was busy for a picture; then it gives up.
constexpr std::array<std::uint32_t, 5> kPictureRetryMs{5, 15, 45, 135, 405};

void Pump(Engine& engine) { engine.platform().pump.ProcessMessages(); }

// A clipboard that stays locked ends the run, as any failing step of a run does.
void PutOnClipboard(Engine& engine, std::string_view text) {
  if (!engine.platform().clipboard.SetClipboardText(text)) throw std::runtime_error("Cannot open clipboard");
}

void SendPasteKeys(Engine& engine) { engine.SendString("{ctrl v}", false); }

// The target reads the clipboard some time after Ctrl+V: it must not change before then. Messages
// are processed meanwhile: the target's reading may need an answer from the clipboard's owner.
void WaitForPasteToLand(Engine& engine) {
  constexpr std::uint32_t kSliceMs = 10;
  Clock& clock = engine.platform().clock;
  for (std::uint32_t waited = 0; waited < engine.PasteWaitMs; waited += kSliceMs) {
    clock.Sleep(std::min(kSliceMs, engine.PasteWaitMs - waited));
    Pump(engine);
  }
  Pump(engine);
}

// The target may still hold the clipboard open, reading it: the emptying waits for it a moment.
void EmptyWhenFree(Engine& engine) {
  constexpr int kTries = 20;
  constexpr std::uint32_t kRetryMs = 10;
  for (int attempt = 1; !engine.platform().clipboard.EmptyClipboard() && attempt < kTries; ++attempt) {
    engine.platform().clock.Sleep(kRetryMs);
    Pump(engine);
  }
}

// The paste of {PASTE} and {PASTEFILE}: the text goes through the clipboard, which is empty after.
void PasteAndEmpty(Engine& engine, std::string_view text) {
  {
    ViewerChainMembership member(engine.ClipboardViewer);
    Pump(engine);
    PutOnClipboard(engine, text);
    Pump(engine);
    SendPasteKeys(engine);
    Pump(engine);
  }
  Pump(engine);
  WaitForPasteToLand(engine);
  EmptyWhenFree(engine);
}

// {PASTE}'s text: expanded, with {Enter} and {Tab} (any case) as the characters they stand for.
void PasteText(Engine& engine, std::string_view argument) {
  std::string text = ReplaceVars(engine, argument);
  text = ReplaceAllIgnoringAsciiCase(text, "{Enter}", "\r\n");
  text = ReplaceAllIgnoringAsciiCase(text, "{Tab}", "\t");
  PasteAndEmpty(engine, text);
}

// Line breaks of any kind as an edit control holds them: CR LF.
std::string WithCrLfLines(std::string_view text) {
  std::string result;
  result.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      result += "\r\n";
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

void ShowFileProblem(Engine& engine, std::string_view what, std::string_view name, std::string_view problem) {
  ShowRunMessage(engine, "Unable to paste " + std::string(what) + ":\n\n" + std::string(name) + "\n\n" + std::string(problem),
                 MsgDlgType::mtError, mbOK);
}

}  // namespace

void PasteString(Engine& engine, std::string_view text) {
  ClipboardViewerState& viewer = engine.ClipboardViewer;
  viewer.PastingNow = true;
  viewer.ClipboardChangeSeen = false;
  engine.platform().clipboard.SetClipboardText(text);  // a busy clipboard pastes what it holds
  engine.platform().clock.Sleep(kBeforePasteMs);
  SendPasteKeys(engine);
  WaitForPasteToLand(engine);
  if (!viewer.ClipboardChangeSeen) RejoinViewerChain(viewer);
  viewer.PastingNow = false;
}

void Paste(Engine& engine, ItemContext& item) { PasteText(engine, item.argument); }

void PasteFile(Engine& engine, ItemContext& item) {
  const std::string_view name = item.argument;
  FileSystem& files = engine.platform().files;
  const std::optional<std::string> contents = FileExists(files, name) ? ReadFileText(files, name) : std::nullopt;
  if (!contents) return ShowFileProblem(engine, "file", name, "File not found.");
  PasteAndEmpty(engine, WithCrLfLines(*contents));
}

void PastePic(Engine& engine, ItemContext& item) {
  const std::string_view name = item.argument;
  if (!FileExists(engine.platform().files, name)) return ShowFileProblem(engine, "picture", name, "File not found.");
  for (const std::uint32_t retryMs : kPictureRetryMs) {
    switch (engine.platform().clipboard.SetClipboardPicture(name)) {
      case Clipboard::PictureResult::Done:
        SendPasteKeys(engine);
        return;
      case Clipboard::PictureResult::NotAPicture:
        return ShowFileProblem(engine, "picture", name, "The file is not a picture.");
      case Clipboard::PictureResult::Busy:
        engine.platform().clock.Sleep(retryMs);
        break;
    }
  }
}

void ClipButton(Engine& engine, ItemContext& item) {
  const std::optional<std::vector<std::string>> entries = engine.host().buttons.ClipboardGroupEntries();
  if (!entries) {
    // The run stops where it is: the focus stays with the window the text was typed into.
    engine.host().run.HaltTypingLeavingFocus();
    ShowRunMessage(engine,
                   "Typing has been stopped because the ClipButton function\nis not available in this version of "
                   "Quillora.",
                   MsgDlgType::mtInformation, mbOK);
    return;
  }
  const auto n = TryStrToInt(ReplaceVars(engine, item.argument));
  if (!n || *n < 1 || static_cast<std::size_t>(*n) > entries->size()) return;
  // The entry is what another program copied: pasted exactly, never expanded.
  PasteAndEmpty(engine, (*entries)[static_cast<std::size_t>(*n) - 1]);
}

void Wrap(Engine& engine, ItemContext& item) {
  const std::size_t comma = item.argument.find(',');
  if (comma == std::string_view::npos) return;
  const std::string_view before = item.argument.substr(0, comma);
  const std::string_view after = item.argument.substr(comma + 1);
  engine.SendString("{ctrl c}", false);
  engine.platform().clock.Sleep(kCopyWaitMs);
  const std::string selection = engine.platform().clipboard.GetClipboardText().value_or(std::string());
  PutOnClipboard(engine, std::string(before) + selection + std::string(after));
  SendPasteKeys(engine);
  WaitForPasteToLand(engine);
  PutOnClipboard(engine, selection);
}

}  // namespace qlr::PasteFunctions
