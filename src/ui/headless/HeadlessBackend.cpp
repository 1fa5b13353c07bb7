/*
 * Runs the program's widgets on a simulated desktop, clock and message pump, so that no screen is
 * needed. Posted messages wait in the pump until ProcessMessages runs it, and both the modal run
 * and the main loop go through that call. Modal forms and dialogs take the front entry of their
 * own queue of scripted answers, so answers must be queued before the window opens, in the order
 * of opening. Until Attach has set app_, posted messages are dropped and no form counts as the
 * foreground one.
 */
#include "ui/headless/HeadlessBackend.h"

#include <algorithm>
#include <stdexcept>

#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeDesktop.h"
#include "platform/fake/FakeMessagePump.h"
#include "platform/fake/UsKeyboardLayout.h"
#include "ui/Application.h"
#include "ui/FontDialog.h"
#include "ui/Form.h"
#include "ui/Timer.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {

namespace {

// Keeps one pump timer in step with a Timer. The pump's callback holds this peer's address, so the
// destructor has to kill the timer, and both pump and Timer must outlive the peer.
class HeadlessTimerPeer final : public TimerPeer {
public:
  HeadlessTimerPeer(FakeMessagePump& pump, Timer& timer) : pump_(pump), timer_(timer) { Sync(); }
  ~HeadlessTimerPeer() override { Stop(); }

  // The old pump timer goes before a new one is set, so repeated calls leave at most one running.
  // A disabled Timer, or an interval of zero or less, ends with none.
  void Sync() override {
    Stop();
    if (timer_.Enabled() && timer_.Interval() > 0) {
      id_ = pump_.SetTimer(timer_.Interval(), [this] { timer_.Fire(); });
    }
  }

private:
  void Stop() {
    // An id of 0 stands for no timer, which makes a second Stop harmless.
    if (id_ != 0) pump_.KillTimer(id_);
    id_ = 0;
  }

  FakeMessagePump& pump_;
  Timer& timer_;
  int id_ = 0;
};

}  // namespace

HeadlessBackend::HeadlessBackend(FakeClock& clock, FakeMessagePump& pump, FakeDesktop& desktop, Clipboard* clipboard)
    : clock_(clock), pump_(pump), desktop_(desktop), clipboard_(clipboard), peers_(*this) {}

HeadlessBackend::~HeadlessBackend() = default;

std::unique_ptr<TimerPeer> HeadlessBackend::CreateTimerPeer(Timer& timer) {
  return std::make_unique<HeadlessTimerPeer>(pump_, timer);
}

void HeadlessBackend::FormShown(Form& form) {
  // A form that must not take the focus shows behind the user's window, as on a real screen.
  if (form.NoActivate()) return;
  TakeForeground(form);
  // Comes after TakeForeground, so the form left behind hears of its loss before this one hears
  // that it is active.
  form.HandleActivate();
}

// Skips the NoActivate test that FormShown makes and sends no HandleActivate.
void HeadlessBackend::FormForward(Form& form) { TakeForeground(form); }

void HeadlessBackend::TakeForeground(Form& form) {
  // Must be read before the desktop changes, as the active form is known only from the foreground
  // window.
  Form* before = ForegroundForm();
  desktop_.SetForegroundWindow(form.Handle());
  // The form that was active hears that another window of the program took over.
  if (before != nullptr && before != &form) before->HandleDeactivate();
}

// Matches the desktop's foreground window with the program's forms by handle; a window that is
// none of them gives nullptr.
Form* HeadlessBackend::ForegroundForm() const {
  if (app_ == nullptr) return nullptr;
  const WindowHandle foreground = desktop_.GetForegroundWindow();
  for (Form* form : app_->Forms()) {
    if (form->Handle() == foreground) return form;
  }
  return nullptr;
}

void HeadlessBackend::SetCursorPos(Point point) { desktop_.cursor = point; }

Point HeadlessBackend::CursorPos() { return desktop_.GetCursorPos(); }

void HeadlessBackend::RunModal(Form& form, const std::function<bool()>& done) {
  // Recorded before any message runs, so the entry keeps the look at opening even if the answer
  // changes the form.
  modalShows_.push_back({form.ClassName(), form.Caption(), form.BoundsRect(), form.StayOnTop()});
  ProcessMessages();
  // Messages that were already waiting may finish the form; then no answer is used up.
  if (done()) return;
  if (responders_.empty()) {
    throw std::logic_error("a modal window opened that the test did not answer: \"" + form.Caption() + "\"");
  }
  Responder responder = std::move(responders_.front());
  // Removed before it is called, so a modal form opened from within this answer gets the next one.
  responders_.pop_front();
  responder(form);
  // The answer may have only posted what closes the form, so the pump runs once more before the
  // check.
  ProcessMessages();
  if (!done()) throw std::logic_error("the test's answer left the modal window open: \"" + form.Caption() + "\"");
}

void HeadlessBackend::RunMessageLoop(const std::function<bool()>& done) {
  // A loop with nothing left to happen would wait for ever: a day of virtual time is the bound.
  constexpr std::uint64_t kStep = 10, kBound = 24ull * 60 * 60 * 1000;
  const std::uint64_t start = clock_.Elapsed();
  while (true) {
    ProcessMessages();
    if (done()) return;
    // The bound is 86,400,000; if only this loop moves the clock in steps of 10, it throws after
    // 8,640,001 steps.
    if (clock_.Elapsed() - start > kBound) throw std::logic_error("the message loop waited a day for nothing");
    clock_.Advance(kStep);
  }
}

void HeadlessBackend::ProcessMessages() { pump_.ProcessMessages(); }

void HeadlessBackend::PostToForm(Form& form, const WindowMessage& message) {
  // The message is copied, but the form is kept by address, which is only compared until it is
  // found among the living forms.
  pump_.PostMessage([this, &form, message] {
    // A window that is gone gets nothing, as a destroyed window's queue is dropped.
    if (app_ == nullptr || std::find(app_->Forms().begin(), app_->Forms().end(), &form) == app_->Forms().end()) return;
    // The captured copy is const inside the lambda, so Perform gets one of its own.
    WindowMessage delivered = message;
    app_->Dispatch([&] { form.Perform(delivered); });
  });
}

void HeadlessBackend::PostKeyToControl(Control& control, bool keyUp, std::uint32_t key, std::uint32_t keyData) {
  // Read now, while the control is there to ask; at delivery only this address is looked up.
  Form* owner = &control.Owner();
  pump_.PostMessage([this, &control, owner, keyUp, key, keyData] {
    if (app_ == nullptr || std::find(app_->Forms().begin(), app_->Forms().end(), owner) == app_->Forms().end()) return;
    const auto vk = static_cast<std::uint8_t>(key);
    if (keyUp) {
      headless::KeyUp(control, vk, 0);
      return;
    }
    // The program's own key state holds no modifier of the keyboard that sent the key.
    const auto ch = UsKeyboardLayout::CharacterFor(vk, false, false, false);
    // As in the lParam of WM_KEYDOWN, bit 24 marks an extended key: 0x01000000 gives true.
    const bool extended = (keyData & (1u << 24)) != 0;
    headless::KeyDown(control, vk, 0, ch ? static_cast<char>(*ch) : '\0', extended);
  });
}

Size HeadlessBackend::FrameExtent(const Form& form) {
  switch (form.GetBorderStyle()) {
    case BorderStyle::None:
      return {0, 0};
    case BorderStyle::Thin:
      return {2, 2};
    case BorderStyle::Sizeable:
      return {16, 39};
    case BorderStyle::SizeToolWin:
      return {16, 33};
    case BorderStyle::ToolWindow:
      return {6, 23};
    case BorderStyle::Single:
    case BorderStyle::Dialog:
      return {6, 29};
  }
  return {0, 0};
}

Size HeadlessBackend::MeasureText(const Font&, std::string_view text, int maxWidth) {
  // Text grows with the screen's density, as a real font of so many points does.
  const int charWidth = (kCharWidth * ppi_ + 48) / 96, lineHeight = (kLineHeight * ppi_ + 48) / 96;
  // Zero means no wrapping. A width narrower than one character still gets one per line, which
  // keeps the division below valid.
  const int perLine = maxWidth > 0 ? std::max(1, maxWidth / charWidth) : 0;
  int lines = 0, widest = 0;
  std::size_t start = 0;
  // The <= lets empty text count as one line and a closing newline open another: "ab\n" gives two.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    int length = static_cast<int>(end - start);
    if (length > 0 && text[end - 1] == '\r') --length;
    // Rounds up, breaking at characters and not at words: with 10 per line, 25 characters take (25
    // + 9) / 10 = 3 lines.
    const int wrapped = perLine > 0 && length > perLine ? (length + perLine - 1) / perLine : 1;
    lines += wrapped;
    widest = std::max(widest, (perLine > 0 ? std::min(length, perLine) : length) * charWidth);
    start = end + 1;
  }
  return {widest, lines * lineHeight};
}

bool HeadlessBackend::IsTopmost(const Form& form) { return form.StayOnTop(); }

void HeadlessBackend::MakeTopmost(const Form& form) { madeTopmost_.push_back(form.ClassName()); }

namespace {
// The next scripted answer of one kind of dialog, which a test must have given.
template <class Dialog, class Responder>
bool AnswerFrom(std::deque<Responder>& responders, Dialog& dialog, const char* what) {
  if (responders.empty()) throw std::logic_error(std::string("a ") + what + " opened that the test did not answer");
  // Taken off the queue first, so an answer that opens another dialog of its kind meets the
  // following entry.
  Responder responder = std::move(responders.front());
  responders.pop_front();
  return responder(dialog);
}
}  // namespace

bool HeadlessBackend::RunFontDialog(FontDialog& dialog) { return AnswerFrom(fontResponders_, dialog, "font dialog"); }

bool HeadlessBackend::RunColourDialog(ColorDialog& dialog) {
  return AnswerFrom(colorResponders_, dialog, "colour dialog");
}

bool HeadlessBackend::RunFileDialog(FileDialog& dialog) { return AnswerFrom(fileResponders_, dialog, "file dialog"); }

bool HeadlessBackend::RunFolderDialog(FolderDialog& dialog) {
  return AnswerFrom(folderResponders_, dialog, "folder dialog");
}

}  // namespace qlr::ui
