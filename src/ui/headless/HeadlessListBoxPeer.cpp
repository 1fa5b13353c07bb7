/*
 * Connects list boxes to the headless keyboard: a key moves the current line, and in a check list
 * a typed space also turns over that line's mark. The check list's peer inherits the key handling
 * and replaces only the character handling.
 */
#include "ui/CheckListBox.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessPeer.h"
#include "ui/headless/HeadlessPeerFactory.h"

namespace qlr::ui {

namespace {

class HeadlessListBoxPeer : public HeadlessPeer {
public:
  HeadlessListBoxPeer(WindowHandle handle, ListBox& list) : HeadlessPeer(handle), list_(list) {}
  void DefaultKey(std::uint16_t key, ShiftState) override {
    // Click follows only if MoveByKey answers true.
    if (list_.MoveByKey(key)) list_.Click();
  }
  void DefaultChar(char) override {}

private:
  ListBox& list_;
};

// Space ticks or unticks the current line.
class HeadlessCheckListBoxPeer final : public HeadlessListBoxPeer {
public:
  // The base's list_ is private and typed as a plain ListBox, so a second reference keeps the
  // CheckListBox.
  HeadlessCheckListBoxPeer(WindowHandle handle, CheckListBox& list) : HeadlessListBoxPeer(handle, list), list_(list) {}
  void DefaultChar(char ch) override {
    if (ch == ' ') list_.UserToggled(list_.ItemIndex());
  }

private:
  CheckListBox& list_;
};

}  // namespace

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(ListBox& list) {
  return std::make_unique<HeadlessListBoxPeer>(backend_.NextControlHandle(), list);
}

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(CheckListBox& list) {
  return std::make_unique<HeadlessCheckListBoxPeer>(backend_.NextControlHandle(), list);
}

}  // namespace qlr::ui
