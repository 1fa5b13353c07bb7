/*
 * Simulates a clipboard that holds either text or a picture, and tells other windows when it
 * changes. Reads and writes by the program first pass Open, which can be scripted to fail; a
 * successful write replaces the content and ends in Changed. From there notices go through the
 * message pump to deliver, while the viewer-chain calls reach deliver directly.
 */
#include "platform/fake/FakeClipboard.h"

#include "platform/WindowMessages.h"
#include "platform/fake/FakeMessagePump.h"

namespace qlr {

bool FakeClipboard::Open() {
  ++opens;
  if (busyOpens > 0) {
    --busyOpens;
    return false;
  }
  return true;
}

// Clears the marks first, so callers that set marks must do so after this call, as
// SetClipboardTextMarked and CopiedByAnotherProgram do.
void FakeClipboard::Changed() {
  registeredFormats.clear();
  for (const WindowHandle listener : listeners) Post(listener, wm::ClipboardUpdate);
  if (viewerHead != 0) Post(viewerHead, wm::DrawClipboard);
}

void FakeClipboard::Post(WindowHandle window, std::uint32_t message) {
  // Without a pump no change notice goes out. The posted closure holds this, so the clipboard must
  // outlive it.
  if (pump_ == nullptr) return;
  pump_->PostMessage([this, window, message] { Send(window, message, 0, 0); });
}

void FakeClipboard::Send(WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (deliver) deliver(window, message, wParam, lParam);
}

// An empty result means either a failed opening or no text; IsClipboardTextAvailable tells them
// apart without using up an opening.
std::optional<std::string> FakeClipboard::GetClipboardText() {
  if (!Open()) return std::nullopt;
  return text;
}

bool FakeClipboard::SetClipboardText(std::string_view newText) {
  if (!Open()) return false;
  text = std::string(newText);
  picture.reset();
  Changed();
  return true;
}

bool FakeClipboard::SetClipboardTextMarked(std::string_view newText, std::string_view formatName) {
  if (!SetClipboardText(newText)) return false;
  registeredFormats.insert(std::string(formatName));
  return true;
}

bool FakeClipboard::EmptyClipboard() {
  if (!Open()) return false;
  text.reset();
  picture.reset();
  Changed();
  return true;
}

Clipboard::PictureResult FakeClipboard::SetClipboardPicture(std::string_view file) {
  // Checked before Open, so a file that is no picture neither counts as an opening nor uses up a
  // busy one.
  if (!pictureFiles.contains(std::string(file))) return PictureResult::NotAPicture;
  if (!Open()) return PictureResult::Busy;
  text.reset();
  picture = std::string(file);
  Changed();
  return PictureResult::Done;
}

// Skips Open: busyOpens does not hold the other program back, and opens does not count it.
void FakeClipboard::CopiedByAnotherProgram(std::string_view newText, std::set<std::string> marks) {
  text = std::string(newText);
  picture.reset();
  Changed();
  registeredFormats = std::move(marks);
}

bool FakeClipboard::IsRegisteredFormatAvailable(std::string_view formatName) {
  return registeredFormats.contains(std::string(formatName));
}

bool FakeClipboard::AddClipboardFormatListener(WindowHandle window) {
  if (!hasFormatListener) return false;
  listeners.insert(window);
  return true;
}

void FakeClipboard::RemoveClipboardFormatListener(WindowHandle window) { listeners.erase(window); }

WindowHandle FakeClipboard::SetClipboardViewer(WindowHandle window) {
  // The caller gets the former head, 0 if none, and has to pass chain messages on to it.
  const WindowHandle next = viewerHead;
  viewerHead = window;
  // A new viewer is told of the clipboard at once.
  Send(window, wm::DrawClipboard, 0, 0);
  return next;
}

void FakeClipboard::ChangeClipboardChain(WindowHandle window, WindowHandle next) {
  // Only the head is known here. With B at the head and A leaving, B is sent ChangeCbChain with A
  // and A's successor and has to relink itself.
  if (viewerHead == window) {
    viewerHead = next;
  } else if (viewerHead != 0) {
    Send(viewerHead, wm::ChangeCbChain, static_cast<std::uintptr_t>(window), static_cast<std::intptr_t>(next));
  }
}

void FakeClipboard::SendToNextViewer(WindowHandle viewer, std::uint32_t message, std::uintptr_t wParam,
                                     std::intptr_t lParam) {
  // Recorded only; the next viewer is not called.
  passedOn.push_back({viewer, message, wParam, lParam});
}

}  // namespace qlr
