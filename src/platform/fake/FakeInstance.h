#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/Instance.h"

namespace qlr {

// The session's instance marker and global atoms on the simulated desktop. A second program in a
// test reaches the first through deliver, which stands for the first program's window procedure.
class FakeInstance final : public Instance {
public:
  bool CreateInstanceMarker() override {
    if (markerHeld) return false;
    markerHeld = true;
    return true;
  }
  std::uint16_t GlobalAddAtomA(std::string_view text) override {
    if (text.size() > 255) return 0;
    const auto atom = static_cast<std::uint16_t>(0xC000 + next_++);
    atoms[atom] = std::string(text);
    return atom;
  }
  void GlobalDeleteAtom(std::uint16_t atom) override { atoms.erase(atom); }
  std::string GlobalGetAtomNameA(std::uint16_t atom) override {
    const auto found = atoms.find(atom);
    return found == atoms.end() ? std::string() : found->second;
  }
  void SendSysCommand(WindowHandle window, std::uint32_t code, std::uint32_t lParam) override {
    if (deliver) deliver(window, code, lParam);
  }

  bool markerHeld = false;
  // Stands for the window procedure of the window the message is sent to.
  std::function<void(WindowHandle window, std::uint32_t code, std::uint32_t lParam)> deliver;
  std::map<std::uint16_t, std::string> atoms;

private:
  int next_ = 0;
};

}  // namespace qlr
