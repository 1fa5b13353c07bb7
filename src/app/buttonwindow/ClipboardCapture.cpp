/*
 * Turns clipboard changes into entries of the clipboard group. A window message registered in
 * Attach starts CopyDelayTimer, but only while that group is shown; the timer's tick runs
 * CopyFromClipboard, which asks MayCapture before it reads anything. Two things hold captures
 * back: PastingNow, kept in the engine's viewer state, and CopyTimer while it runs. Attach must
 * come before the calls that go through form_, which only LeaveClipboardNotifications checks for
 * null.
 */
#include "app/buttonwindow/ClipboardCapture.h"

#include <exception>
#include <optional>
#include <string>

#include "app/buttonwindow/ClipboardEntries.h"
#include "app/buttonwindow/MainForm.h"
#include "app/lifecycle/StartupSequence.h"
#include "app/lifecycle/StoreAccess.h"
#include "base/AsciiCase.h"
#include "platform/WindowMessages.h"
#include "ui/Application.h"

namespace qlr {
namespace {

constexpr unsigned kCopyDelayMs = 10;
// Longer than the copy delay, so when one copy brings a second notification right after a capture,
// its tick 10 ms later still falls into the quiet time and is ignored.
constexpr unsigned kQuietAfterCaptureMs = 50;
constexpr char kClipboardGroupName[] = "Clipboard";

}  // namespace

ClipboardCapture::ClipboardCapture(ui::Application& app)
    : CopyDelayTimer(app, kCopyDelayMs, false), CopyTimer(app, kQuietAfterCaptureMs, false) {
  // Switched off at its first tick, so one notification leads to one capture attempt; a change
  // that arrives during the capture can start it again.
  CopyDelayTimer.OnTimer = [this](ui::Timer&) {
    CopyDelayTimer.SetEnabled(false);
    CopyFromClipboard();
  };
  CopyTimer.OnTimer = [this](ui::Timer&) { CopyTimer.SetEnabled(false); };
}

// The button window, and the engine in it that points here, go first.
ClipboardCapture::~ClipboardCapture() = default;

void ClipboardCapture::Attach(TMainForm& form) {
  form_ = &form;
  // Until the start-up allows it, no change is captured.
  Viewer().PastingNow = true;
  Viewer().Chain = this;
  form.SetMessageHandler(wm::ClipboardUpdate, [this](ui::WindowMessage&) {
    HandleClipboardUpdate();
    return true;
  });
  form.SetMessageHandler(wm::DrawClipboard, [this](ui::WindowMessage&) {
    HandleDrawClipboard();
    return true;
  });
  // Windows passes the window leaving the chain in wParam and the one after it in lParam.
  form.SetMessageHandler(wm::ChangeCbChain, [this](ui::WindowMessage& message) {
    HandleChangeCBChain(static_cast<WindowHandle>(message.wParam), static_cast<WindowHandle>(message.lParam));
    return true;
  });
}

// The state lives in the engine, where the paste functions share it, so form_ must be set.
ClipboardViewerState& ClipboardCapture::Viewer() const { return form_->TypingEngine().ClipboardViewer; }

void ClipboardCapture::EnsureClipboardGroup(GroupTable& table) {
  if (table.FindClipboardGroup() != 0) return;
  auto& order = form_->Context().store.GroupOrder();
  // An ordinary group of that name makes room under a numbered name.
  if (const int namesake = table.FindGroup(kClipboardGroupName); namesake != 0) {
    // Copied before the rename, because the group order is a list of names and still holds the old
    // one; without the loop below it would name a group that no longer exists.
    const std::string oldName = table.Groups[static_cast<std::size_t>(namesake)].Name;
    const std::string newName = NextFreeNumberedName(
        kClipboardGroupName, [&table](std::string_view name) { return table.FindGroup(name) != 0; });
    table.RenameGroup(namesake, newName);
    for (std::string& entry : order) {
      if (entry == oldName) entry = newName;
    }
  }
  // The table and the order list both get the new group before the lists and menus are built from
  // them.
  table.AppendGroup(MakeClipboardGroup(kClipboardGroupName, form_->Context().platform.clock.Now()));
  order.push_back(kClipboardGroupName);
  form_->BuildGroupListAndMenus();
}

void ClipboardCapture::AllowClipboardCapture() { Viewer().PastingNow = false; }

void ClipboardCapture::StartCopyTimer() { CopyTimer.SetEnabled(true); }

void ClipboardCapture::JoinClipboardNotifications() {
  Clipboard& clipboard = form_->Context().platform.clipboard;
  ClipboardViewerState& viewer = Viewer();
  // The answer is kept, so that leaving undoes the registration that was really made; the viewer
  // chain is joined only when the listener is refused.
  viewer.UsesFormatListener = clipboard.AddClipboardFormatListener(form_->Handle());
  if (!viewer.UsesFormatListener) JoinViewerChain();
}

void ClipboardCapture::LeaveClipboardNotifications() {
  if (form_ == nullptr) return;
  ClipboardViewerState& viewer = Viewer();
  // Asked apart from the listener flag, since the paste functions can join the chain while the
  // listener is in use.
  if (viewer.InViewerChain) LeaveViewerChain();
  if (viewer.UsesFormatListener) form_->Context().platform.clipboard.RemoveClipboardFormatListener(form_->Handle());
  viewer.UsesFormatListener = false;
  // A capture still waiting for its tick must not run after the window has left.
  CopyDelayTimer.SetEnabled(false);
  CopyTimer.SetEnabled(false);
}

void ClipboardCapture::JoinViewerChain() {
  ClipboardViewerState& viewer = Viewer();
  // Set before the call because Windows sends the new viewer a draw message while it is joining;
  // NextClipboardViewer is filled in only when the call returns.
  viewer.InViewerChain = true;
  NextClipboardViewer = form_->Context().platform.clipboard.SetClipboardViewer(form_->Handle());
}

void ClipboardCapture::LeaveViewerChain() {
  ClipboardViewerState& viewer = Viewer();
  viewer.InViewerChain = false;
  form_->Context().platform.clipboard.ChangeClipboardChain(form_->Handle(), NextClipboardViewer);
  NextClipboardViewer = 0;
}

bool ClipboardCapture::ShowsClipboardGroup() const {
  // CurGroup counts from 1; 0 or a number past the last group answers false before Groups is
  // indexed.
  const GroupTable& table = form_->Table();
  return table.CurGroup > 0 && table.CurGroup <= table.GroupCount() &&
         table.Groups[static_cast<std::size_t>(table.CurGroup)].IsClipboardGroup();
}

void ClipboardCapture::HandleClipboardUpdate() {
  if (ShowsClipboardGroup()) CopyDelayTimer.SetEnabled(true);
}

void ClipboardCapture::HandleDrawClipboard() {
  if (ShowsClipboardGroup()) CopyDelayTimer.SetEnabled(true);
  // Passed on whichever group is shown, or the viewers further down the chain would miss the
  // change.
  if (NextClipboardViewer != 0) {
    form_->Context().platform.clipboard.SendToNextViewer(NextClipboardViewer, wm::DrawClipboard, 0, 0);
  }
}

void ClipboardCapture::HandleChangeCBChain(WindowHandle removed, WindowHandle next) {
  // With the chain this window, A, B, the removal of A arrives as (A, B) and B becomes the next
  // viewer. Any other removal concerns a link further down and is passed on.
  if (removed == NextClipboardViewer) {
    NextClipboardViewer = next;
  } else if (NextClipboardViewer != 0) {
    form_->Context().platform.clipboard.SendToNextViewer(NextClipboardViewer, wm::ChangeCbChain,
                                                         static_cast<std::uintptr_t>(removed),
                                                         static_cast<std::intptr_t>(next));
  }
}

bool ClipboardCapture::MayCapture() const {
  Clipboard& clipboard = form_->Context().platform.clipboard;
  return clipboard.IsClipboardTextAvailable() && !Viewer().PastingNow && !CopyTimer.Enabled() &&
         !form_->EditWindowVisible() &&
         !clipboard.IsRegisteredFormatAvailable(kExcludedFromMonitorsFormat);
}

void ClipboardCapture::CopyFromClipboard() {
  try {
    if (MayCapture()) {
      const int group = form_->Table().FindClipboardGroup();
      std::optional<std::string> text;
      // Read only when there is a clipboard group to take the text; otherwise text stays empty and
      // the steps below are skipped.
      if (group != 0) text = form_->Context().platform.clipboard.GetClipboardText();
      // The size counts bytes: 1,048,576 are still taken, 1,048,577 are dropped whole and start no
      // quiet time.
      if (text && text->size() > kMaxCapturedTextLength) text.reset();
      if (text) {
        // Started before the duplicate check, so a text already held opens the quiet time too.
        CopyTimer.SetEnabled(true);
        if (!HoldsEntry(form_->Table().Groups[static_cast<std::size_t>(group)], *text)) {
          form_->AddPasteGroupButton(*text);
          form_->Context().features.sharing.ShareButton("", group, 1);
        }
      }
    }
  } catch (const std::exception&) {
    // A clipboard that cannot be read is not captured this time.
  }
  // Set also when the copy was refused, too long or unreadable: it reports the change, not a
  // capture.
  Viewer().ClipboardChangeSeen = true;
}

}  // namespace qlr
