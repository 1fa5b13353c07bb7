/*
 * Mirrors a form as a window of the simulated desktop for as long as the peer lives. Sync copies
 * caption and bounds to that window, while showing the form or bringing it forward goes to the
 * backend, which moves the foreground.
 */
#include "platform/fake/FakeDesktop.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessPeer.h"
#include "ui/headless/HeadlessPeerFactory.h"

namespace qlr::ui {

namespace {

// A form's peer: a window of the simulated desktop that follows the form.
class HeadlessFormPeer final : public HeadlessPeer {
public:
  // AddWindow is static because it runs to supply the base's handle, before backend_ and form_ are
  // set.
  HeadlessFormPeer(HeadlessBackend& backend, Form& form)
      : HeadlessPeer(AddWindow(backend, form)), backend_(backend), form_(form) {}
  ~HeadlessFormPeer() override { backend_.Desktop().CloseWindow(Handle()); }

  void Sync(Change what) override {
    HeadlessPeer::Sync(what);
    // Looked up by handle each time, so a window that has left the desktop is noticed and skipped.
    FakeWindow* window = backend_.Desktop().Find(Handle());
    if (window == nullptr) return;
    if (what == Change::Text) window->title = form_.Caption();
    if (what == Change::Bounds) window->rect = form_.BoundsRect();
    // Hiding the form also arrives as a Visible change, hence the second test.
    if (what == Change::Visible && form_.Visible()) backend_.FormShown(form_);
  }
  void BringToForeground() override { backend_.FormForward(form_); }
  void DefaultKey(std::uint16_t, ShiftState) override {}
  void DefaultChar(char) override {}

private:
  static constexpr char kProgramName[] = "quillora.exe";
  static constexpr std::uint32_t kOwnProcessId = 1;

  static WindowHandle AddWindow(HeadlessBackend& backend, const Form& form) {
    FakeWindow& window = backend.Desktop().AddWindow(form.Caption(), form.ClassName(), kProgramName);
    window.threadId = FakeDesktop::OwnThreadId;
    window.processId = kOwnProcessId;
    window.rect = form.BoundsRect();
    return window.handle;
  }

  HeadlessBackend& backend_;
  Form& form_;
};

}  // namespace

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(Form& form) {
  return std::make_unique<HeadlessFormPeer>(backend_, form);
}

}  // namespace qlr::ui
