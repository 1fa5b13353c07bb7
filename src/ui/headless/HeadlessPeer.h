#pragma once
#include <cstdint>

#include "ui/ControlPeer.h"
#include "ui/Events.h"

namespace qlr::ui {

// A control's peer on the headless screen. It shows nothing; it does what the real widget would
// do by itself with a key or a character that no handler took (a list moves its current line,
// an edit types), by calling the rules of the portable control.
class HeadlessPeer : public ControlPeer {
public:
  explicit HeadlessPeer(WindowHandle handle) : handle_(handle) {}
  // Subclasses that follow changes of their own call this too.
  void Sync(Change what) override {
    if (what == Change::Repaint) ++repaints_;
  }
  void SetFocus() override {}
  void BringToForeground() override {}
  WindowHandle Handle() const override { return handle_; }

  virtual void DefaultKey(std::uint16_t key, ShiftState shift) = 0;
  virtual void DefaultChar(char ch) = 0;

  // How often the control was painted again on request.
  int Repaints() const { return repaints_; }

private:
  WindowHandle handle_;
  int repaints_ = 0;
};

// A control that does nothing with keys of its own (a label, an icon).
class HeadlessInertPeer final : public HeadlessPeer {
public:
  using HeadlessPeer::HeadlessPeer;
  void DefaultKey(std::uint16_t, ShiftState) override {}
  void DefaultChar(char) override {}
};

}  // namespace qlr::ui
