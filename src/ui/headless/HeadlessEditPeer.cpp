/*
 * Connects an edit to the headless keyboard by passing typed characters to its TypeChar. Keys have
 * no effect of their own here, so the peer changes the text through characters alone.
 */
#include "ui/Edit.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessPeer.h"
#include "ui/headless/HeadlessPeerFactory.h"

namespace qlr::ui {

namespace {

class HeadlessEditPeer final : public HeadlessPeer {
public:
  HeadlessEditPeer(WindowHandle handle, Edit& edit) : HeadlessPeer(handle), edit_(edit) {}
  void DefaultKey(std::uint16_t, ShiftState) override {}
  void DefaultChar(char ch) override { edit_.TypeChar(ch); }

private:
  Edit& edit_;
};

}  // namespace

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(Edit& edit) {
  return std::make_unique<HeadlessEditPeer>(backend_.NextControlHandle(), edit);
}

}  // namespace qlr::ui
