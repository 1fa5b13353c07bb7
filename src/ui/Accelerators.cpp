#include "ui/Accelerators.h"

#include <algorithm>

#include "ui/Form.h"

namespace qlr::ui {

namespace {
constexpr ShiftState kModifiers = ssShift | ssAlt | ssCtrl;
}  // namespace

void Accelerators::Add(std::uint16_t key, ShiftState shift, Form& target, int command) {
  entries_.push_back({key, shift & kModifiers, &target, command});
}

void Accelerators::Remove(const Form& target) {
  std::erase_if(entries_, [&target](const Entry& entry) { return entry.target == &target; });
}

bool Accelerators::Translate(std::uint16_t key, ShiftState shift) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [key, shift](const Entry& entry) {
    return entry.key == key && entry.shift == (shift & kModifiers);
  });
  if (found == entries_.end()) return false;
  // The command may open a modal window whose keys come back here: the entry is copied first.
  const Entry entry = *found;
  entry.target->UserSystemCommand(entry.command);
  return true;
}

}  // namespace qlr::ui
