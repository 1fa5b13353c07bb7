#pragma once
#include <cstdint>
#include <vector>

#include "ui/Events.h"

namespace qlr::ui {

class Form;

// Keys that, pressed in any window of the program, give a form one of its window-menu commands as
// if the user had chosen it there. The key still goes on to the focused control afterwards, as
// every other key does.
class Accelerators {
public:
  // Only Shift, Alt and Control of `shift` count, and all of them must be as given.
  void Add(std::uint16_t key, ShiftState shift, Form& target, int command);
  // Forgets the keys of a form that goes.
  void Remove(const Form& target);
  // A key went down in a window of the program: the command of a matching key reaches its form.
  // True when one did.
  bool Translate(std::uint16_t key, ShiftState shift) const;

private:
  struct Entry {
    std::uint16_t key;
    ShiftState shift;
    Form* target;
    int command;
  };
  std::vector<Entry> entries_;
};

}  // namespace qlr::ui
