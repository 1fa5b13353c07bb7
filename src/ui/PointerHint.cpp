#include "ui/PointerHint.h"

#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/Form.h"

namespace qlr::ui {

namespace {
constexpr int kBelowPointer = 20;
constexpr int kMaxWidth = 300;

// The hint of the control or, when it has none, of the nearest container that has one.
const std::string* HintOf(const Control* control) {
  for (; control != nullptr; control = control->Parent()) {
    if (!control->Hint().empty()) return &control->Hint();
  }
  return nullptr;
}
}  // namespace

PointerHint::PointerHint(Form& form) : form_(form), window_(form.App(), form.Name() + "Hint"), timer_(form.App(), kTickMs) {
  timer_.OnTimer = [this](Timer&) { Tick(); };
  // The pointer came onto a control: watch it while it lies on one with a hint.
  form_.AddHintListener([this](const std::string& hint) {
    if (!hint.empty()) timer_.SetEnabled(true);
  });
}

void PointerHint::Tick() {
  if (!form_.Visible()) return Stop();
  const Point cursor = form_.App().CursorPos();
  const Point origin = form_.App().GetBackend().ClientOrigin(form_);
  const Point at{cursor.x - origin.x, cursor.y - origin.y};
  const bool inside = at.x >= 0 && at.y >= 0 && at.x < form_.ClientWidth() && at.y < form_.ClientHeight();
  const Control* pointed = inside ? form_.ControlAt(at) : nullptr;
  const std::string* hint = HintOf(pointed);
  if (hint == nullptr) return Stop();
  if (pointed != resting_) {
    resting_ = pointed;
    restTicks_ = 0;
    window_.ReleaseHandle();
    return;
  }
  if (++restTicks_ != kRestTicks) return;
  const Size size = window_.CalcHintRect(window_.Scale(kMaxWidth), *hint);
  const int top = cursor.y + window_.Scale(kBelowPointer);
  window_.ActivateHint(Rect{cursor.x, top, cursor.x + size.width, top + size.height}, *hint);
}

void PointerHint::Stop() {
  timer_.SetEnabled(false);
  resting_ = nullptr;
  restTicks_ = 0;
  window_.ReleaseHandle();
}

}  // namespace qlr::ui
