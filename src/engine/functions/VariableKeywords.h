#pragma once
#include <string_view>

namespace qlr {

class Engine;

// The keyword forms of the variable function ({VAR1 SAVE name}, {VAR GETCLIP} ...), tried in a
// fixed order on a, the argument after the variable reference and one blank; what matches no
// keyword is the name of one of the editor's user variables, which is typed (or asked for).
void RunVariableKeyword(Engine& engine, int n, std::string_view a);

}  // namespace qlr
