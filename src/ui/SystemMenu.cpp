/*
 * Keeps the program's own window-menu commands in menu order and tells the form through
 * SystemMenuChanged when something really changed. A chosen id comes back through Run, which looks
 * it up in the same list and hands it to OnCommand.
 */
#include "ui/SystemMenu.h"

#include <algorithm>
#include <stdexcept>

#include "ui/Form.h"

namespace qlr::ui {

void SystemMenu::Insert(int position, int id, std::string caption) {
  if (id <= 0 || id >= kFirstSystemId) throw std::invalid_argument("a window-menu command id must lie in 1..0xEFFF");
  if (Find(id) != nullptr) throw std::invalid_argument("the window menu already has command " + std::to_string(id));
  // A position below 0 inserts at the front; with 3 commands, position 9 becomes 3, the end.
  const auto at = static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(commands_.size())));
  commands_.insert(commands_.begin() + static_cast<std::ptrdiff_t>(at), Command{id, std::move(caption), true});
  Changed();
}

bool SystemMenu::SetCaption(int id, std::string caption) {
  Command* command = FindOwn(id);
  if (command == nullptr) return false;
  // The answer tells whether the command exists, not whether the caption differed; the form hears
  // only of a real difference.
  if (command->caption != caption) {
    command->caption = std::move(caption);
    Changed();
  }
  return true;
}

bool SystemMenu::SetEnabled(int id, bool enabled) {
  Command* command = FindOwn(id);
  if (command == nullptr) return false;
  if (command->enabled != enabled) {
    command->enabled = enabled;
    Changed();
  }
  return true;
}

const SystemMenu::Command* SystemMenu::Find(int id) const {
  const auto found = std::find_if(commands_.begin(), commands_.end(), [id](const Command& c) { return c.id == id; });
  return found == commands_.end() ? nullptr : &*found;
}

// The pointer leads into commands_, so a later Insert may invalidate it: use it at once.
SystemMenu::Command* SystemMenu::FindOwn(int id) {
  const auto found = std::find_if(commands_.begin(), commands_.end(), [id](const Command& c) { return c.id == id; });
  return found == commands_.end() ? nullptr : &*found;
}

void SystemMenu::RemoveSizeCommands() {
  // Nothing sets the flag back, so the removal is final and reported once.
  if (sizeCommandsRemoved_) return;
  sizeCommandsRemoved_ = true;
  Changed();
}

bool SystemMenu::Run(int id) {
  const Command* command = Find(id);
  if (command == nullptr || !command->enabled) return false;
  if (OnCommand) OnCommand(form_, id);
  return true;
}

void SystemMenu::Changed() { form_.SystemMenuChanged(); }

}  // namespace qlr::ui
