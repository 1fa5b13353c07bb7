#pragma once
#include <cstdint>

#include "ui/Edit.h"

namespace qlr::ui {

// A number box with up and down arrows, kept within MinValue..MaxValue. The arrows (and the Up and
// Down keys) step by Increment, stopping at the ends. Typing takes digits only, and "-" when the
// range reaches below zero. A typed number outside the range counts as the nearest end, and the
// text shows that end once the focus leaves; a text that is no number (empty, "-") keeps the last
// value. OnChange runs on every change of the text by the user, steps included; OnStep after it
// when the change was a step.
class SpinEdit : public Edit {
public:
  SpinEdit(Form& owner, std::string name);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  // The ends in either order; the value moves into the new range.
  void SetRange(int minValue, int maxValue);
  int Increment() const { return increment_; }
  void SetIncrement(int increment);

  int Value() const { return value_; }
  void SetValue(int value);

  // Whether a typed character may go into the text (control characters such as Backspace may).
  bool AcceptsChar(char ch) const;
  // The user pressed an arrow (or Up, Down) steps times; negative steps go down.
  void UserStep(int steps);

  void FocusLeft() override;

  NotifyEvent OnStep;

protected:
  void TextChanged() override;
  void UserTextChanged() override;

private:
  int Clamped(std::int64_t value) const;
  void ValueFromText();

  int min_ = 0;
  int max_ = 100;
  int increment_ = 1;
  int value_ = 0;
};

}  // namespace qlr::ui
