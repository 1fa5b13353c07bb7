/*
 * Passes two command-line parameters between processes as global atoms packed into one system
 * command. The sender checks the lengths, waits for the button window, makes the atoms and sends;
 * the receiver unpacks the atoms and reads their text back. The sender owns the atoms and deletes
 * them once the send returns, so the receiver must read them while handling the command.
 */
#include "app/lifecycle/SecondInstanceForwarder.h"

namespace qlr {

namespace {

// Deletes the atoms of a hand-over when it ends, however it ends.
class ForwardedAtomsGuard {
public:
  explicit ForwardedAtomsGuard(Instance& instance) : instance_(instance) {}
  ~ForwardedAtomsGuard() {
    if (atoms.first != 0) instance_.GlobalDeleteAtom(atoms.first);
    if (atoms.second != 0) instance_.GlobalDeleteAtom(atoms.second);
  }
  ForwardedAtomsGuard(const ForwardedAtomsGuard&) = delete;
  ForwardedAtomsGuard& operator=(const ForwardedAtomsGuard&) = delete;

  // False when a parameter could not be made an atom.
  bool Add(std::string_view first, std::string_view second) {
    // Each atom is stored in the member before it is tested, so when the second fails the
    // destructor still deletes the first. An empty parameter makes no atom and stays 0, which
    // AtomText turns back into empty text.
    if (!first.empty() && (atoms.first = instance_.GlobalAddAtomA(first)) == 0) return false;
    if (!second.empty() && (atoms.second = instance_.GlobalAddAtomA(second)) == 0) return false;
    return true;
  }

  ForwardedAtoms atoms;

private:
  Instance& instance_;
};

std::string AtomText(Instance& instance, std::uint16_t atom) {
  return atom == 0 ? std::string() : instance.GlobalGetAtomNameA(atom);
}

}  // namespace

ForwardResult ForwardToRunningInstance(Instance& instance, Clock& clock, const ButtonWindowFinder& findButtonWindow,
                                       std::string_view first, std::string_view second) {
  if (CheckForwardParameters(first, second) == ForwardStatus::TooLong) return ForwardResult::TooLong;

  WindowHandle window = findButtonWindow();
  // Only the sleeps are counted: 5000 ms in steps of 100 gives at most 50 sleeps and, with the
  // search above, 51 searches.
  for (std::uint32_t waited = 0; window == 0 && waited < kFindRunningWindowMs; waited += kFindRetryMs) {
    clock.Sleep(kFindRetryMs);
    window = findButtonWindow();
  }
  if (window == 0) return ForwardResult::NoRunningWindow;

  // Declared only after a window is found, so giving up earlier leaves no atoms to delete.
  ForwardedAtomsGuard guard(instance);
  if (!guard.Add(first, second)) return ForwardResult::TooLong;
  instance.SendSysCommand(window, kSecondInstanceCommand, PackForwardedAtoms(guard.atoms));
  return ForwardResult::Delivered;
}

ForwardedCommand ReceiveForwardedCommand(Instance& instance, std::intptr_t lParam) {
  const ForwardedAtoms atoms = UnpackForwardedAtoms(lParam);
  return ReadForwardedParameters(AtomText(instance, atoms.first), AtomText(instance, atoms.second));
}

}  // namespace qlr
