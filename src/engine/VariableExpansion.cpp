#include "engine/VariableExpansion.h"

namespace qlr {

std::string ReplaceVars(Engine& /*engine*/, std::string_view text) { return std::string(text); }

}  // namespace qlr
