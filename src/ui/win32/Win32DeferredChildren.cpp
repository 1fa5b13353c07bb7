#include "ui/win32/Win32DeferredChildren.h"

#include <algorithm>

#include "ui/win32/Win32ChildPeer.h"

namespace qlr::ui {

void Win32DeferredChildren::Forget(const Form& form, const Win32ChildPeer& peer) {
  const auto found = waiting_.find(&form);
  if (found == waiting_.end()) return;
  std::replace(found->second.begin(), found->second.end(), const_cast<Win32ChildPeer*>(&peer),
               static_cast<Win32ChildPeer*>(nullptr));
}

void Win32DeferredChildren::MakeAll(const Form& form) {
  if (!made_.insert(&form).second) return;
  const auto found = waiting_.find(&form);
  if (found == waiting_.end()) return;
  // A child made here may make its container first, or go away: the list stays in place meanwhile.
  std::vector<Win32ChildPeer*>& peers = found->second;
  for (std::size_t i = 0; i < peers.size(); ++i) {
    Win32ChildPeer* peer = peers[i];
    peers[i] = nullptr;
    if (peer != nullptr) peer->MakeWaitingWindow();
  }
  waiting_.erase(&form);
}

void Win32DeferredChildren::FormGone(const Form& form) {
  made_.erase(&form);
  waiting_.erase(&form);
}

}  // namespace qlr::ui
