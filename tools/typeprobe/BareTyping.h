#pragma once
#include <string>

namespace qlr::tools {

// The speed baseline: every character as one plain key-down and key-up of the key the layout
// gives it, with Shift around it where the layout needs Shift. Characters the layout has no key
// for are skipped.
void TypeBare(const std::string& text);

// One keystroke of F24, a key that no program acts on: the end mark of what was typed.
void SendSyncKey();

}  // namespace qlr::tools
