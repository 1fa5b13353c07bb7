#include "ui/Memo.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessPeer.h"
#include "ui/headless/HeadlessPeerFactory.h"

namespace qlr::ui {

namespace {

class HeadlessMemoPeer final : public HeadlessPeer {
public:
  HeadlessMemoPeer(WindowHandle handle, Memo& memo) : HeadlessPeer(handle), memo_(memo) {}
  void DefaultKey(std::uint16_t key, ShiftState shift) override { memo_.MoveByKey(key, shift); }
  void DefaultChar(char ch) override { memo_.TypeChar(ch); }

private:
  Memo& memo_;
};

}  // namespace

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(Memo& memo) {
  return std::make_unique<HeadlessMemoPeer>(backend_.NextControlHandle(), memo);
}

}  // namespace qlr::ui
