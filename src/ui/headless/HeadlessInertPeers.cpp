#include "ui/IconView.h"
#include "ui/Label.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessPeer.h"
#include "ui/headless/HeadlessPeerFactory.h"

namespace qlr::ui {

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(Label&) {
  return std::make_unique<HeadlessInertPeer>(backend_.NextControlHandle());
}

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(IconView&) {
  return std::make_unique<HeadlessInertPeer>(backend_.NextControlHandle());
}

}  // namespace qlr::ui
