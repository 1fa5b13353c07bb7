/*
 * Keeps a number and an edit's text side by side. Typed text is parsed into a clamped value but is
 * not rewritten until the focus leaves, so a number may pass through values outside the range
 * while it is typed. SetValue and UserStep go the other way and write the text from the value.
 */
#include "ui/SpinEdit.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "ui/Form.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

namespace {

// An optional "-" and at least one digit; a number too long for an int saturates, so that it
// still counts as the nearest end of any range.
std::optional<std::int64_t> ParseNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  constexpr std::int64_t kLimit = 1'000'000'000'000;
  std::int64_t value = 0;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    // Capped at every digit, so even a very long text cannot overflow: ten times the limit still
    // fits in 64 bits.
    value = std::min(kLimit, value * 10 + (ch - '0'));
  }
  return negative ? -value : value;
}

}  // namespace

// NoPeer keeps the Edit constructor from making a peer, so the one made here is the spin box's
// own.
SpinEdit::SpinEdit(Form& owner, std::string name) : Edit(owner, std::move(name), NoPeer{}) {
  SetText("0");
  CreatePeer();
}

std::unique_ptr<ControlPeer> SpinEdit::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

void SpinEdit::SetRange(int minValue, int maxValue) {
  min_ = std::min(minValue, maxValue);
  max_ = std::max(minValue, maxValue);
  SetValue(value_);
}

void SpinEdit::SetIncrement(int increment) { increment_ = std::max(1, increment); }

void SpinEdit::SetValue(int value) {
  value_ = Clamped(value);
  SetText(std::to_string(value_));
}

bool SpinEdit::AcceptsChar(char ch) const {
  if (static_cast<unsigned char>(ch) < 0x20) return true;
  if (ch >= '0' && ch <= '9') return true;
  return ch == '-' && min_ < 0;
}

void SpinEdit::UserStep(int steps) {
  if (ReadOnly() || !Enabled() || steps == 0) return;
  // Worked out in 64 bits, so a large step cannot overflow before the clamp. With value 95,
  // increment 10 and maximum 100, one step up gives 100.
  const int stepped = Clamped(static_cast<std::int64_t>(value_) + static_cast<std::int64_t>(steps) * increment_);
  std::string text = std::to_string(stepped);
  // Compares texts, not values: after typing 250 with a maximum of 100 the value is already 100,
  // yet a step up must still replace the text.
  if (text == Text()) return;
  value_ = stepped;
  SetText(std::move(text));
  if (OnChange) OnChange(*this);
  if (OnStep) OnStep(*this);
}

void SpinEdit::FocusLeft() {
  // The text shows the value it stands for.
  SetText(std::to_string(value_));
}

void SpinEdit::TextChanged() { ValueFromText(); }

void SpinEdit::UserTextChanged() { ValueFromText(); }

int SpinEdit::Clamped(std::int64_t value) const {
  return static_cast<int>(std::clamp<std::int64_t>(value, min_, max_));
}

void SpinEdit::ValueFromText() {
  if (const auto number = ParseNumber(Text())) value_ = Clamped(*number);
}

}  // namespace qlr::ui
