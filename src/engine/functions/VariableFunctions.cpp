#include "engine/functions/VariableFunctions.h"

#include "engine/Engine.h"

namespace qlr::VariableFunctions {

// Not built yet: these items are recognised (so the words keep their meaning) and do nothing.
void Var(Engine&, ItemContext&) {}

}  // namespace qlr::VariableFunctions
