#pragma once
#include <string>

namespace qlr {

// One user variable of the editor's variable panel.
struct VarRec {
  std::string Name;  // looked up without regard to ASCII case
  std::string Description;
  std::string Text;  // command-language text in the single-line form
};

}  // namespace qlr
