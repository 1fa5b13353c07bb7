#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qlr::ui {

class Form;

// The window menu of a form (the caption's icon, Alt+Space) with commands of the program's own
// above the system's. Choosing one sends the form the system-command message with its id, which
// the form's message handler for that message sees first; OnCommand gets the rest.
class SystemMenu {
public:
  struct Command {
    int id = 0;
    std::string caption;
    bool enabled = true;
  };

  explicit SystemMenu(Form& form) : form_(form) {}
  SystemMenu(const SystemMenu&) = delete;
  SystemMenu& operator=(const SystemMenu&) = delete;

  // Puts a command at a position among the own commands (a position past the end appends). The id
  // must be new and below the system's own range (0xF000).
  void Insert(int position, int id, std::string caption);
  // False when the menu has no command with that id.
  bool SetCaption(int id, std::string caption);
  bool SetEnabled(int id, bool enabled);
  const Command* Find(int id) const;
  const std::vector<Command>& Commands() const { return commands_; }

  // Takes Restore, Minimize and Maximize out of the system's part (by what they do, so that a
  // system in another language loses them too), for a window that offers none of them.
  void RemoveSizeCommands();
  bool SizeCommandsRemoved() const { return sizeCommandsRemoved_; }

  std::function<void(Form& sender, int id)> OnCommand;

  // The system-command message with this id reached the form and its handlers left it: runs
  // OnCommand when it is one of the own commands and enabled. True when it was one.
  bool Run(int id);

  // The id range the system keeps for its own commands.
  static constexpr int kFirstSystemId = 0xF000;

private:
  Command* FindOwn(int id);
  void Changed();

  Form& form_;
  std::vector<Command> commands_;
  bool sizeCommandsRemoved_ = false;
};

}  // namespace qlr::ui
