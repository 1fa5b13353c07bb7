/*
 * Gives each control that ignores the keyboard a peer that does nothing with keys or characters.
 * The overloads differ only in the parameter's type, which picks the right one for a control; the
 * control itself is not kept, so these peers hold no reference to it.
 */
#include "ui/DateTimePicker.h"
#include "ui/GroupBox.h"
#include "ui/IconView.h"
#include "ui/Label.h"
#include "ui/SpeedButton.h"
#include "ui/Splitter.h"
#include "ui/StatusBar.h"
#include "ui/ZoomView.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessPeer.h"
#include "ui/headless/HeadlessPeerFactory.h"

namespace qlr::ui {

// Controls that do nothing with keys of their own; the date picker's fields are edited by the
// test through headless::PickDateTime.

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(Label&) {
  // The handle comes from the backend's running counter, so every control gets its own, and it
  // stays the same for the life of the peer.
  return std::make_unique<HeadlessInertPeer>(backend_.NextControlHandle());
}

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(IconView&) {
  return std::make_unique<HeadlessInertPeer>(backend_.NextControlHandle());
}

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(GroupBox&) {
  return std::make_unique<HeadlessInertPeer>(backend_.NextControlHandle());
}

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(SpeedButton&) {
  return std::make_unique<HeadlessInertPeer>(backend_.NextControlHandle());
}

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(StatusBar&) {
  return std::make_unique<HeadlessInertPeer>(backend_.NextControlHandle());
}

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(Splitter&) {
  return std::make_unique<HeadlessInertPeer>(backend_.NextControlHandle());
}

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(ZoomView&) {
  return std::make_unique<HeadlessInertPeer>(backend_.NextControlHandle());
}

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(DateTimePicker&) {
  // Keys sent to the date picker's peer leave the date as it was.
  return std::make_unique<HeadlessInertPeer>(backend_.NextControlHandle());
}

}  // namespace qlr::ui
