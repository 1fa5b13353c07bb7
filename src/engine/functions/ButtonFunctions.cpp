#include "engine/functions/ButtonFunctions.h"

#include "engine/Engine.h"

namespace qlr::ButtonFunctions {

// Not built yet: these items are recognised (so the words keep their meaning) and do nothing.
void RollUp(Engine&, ItemContext&) {}
void Group(Engine&, ItemContext&) {}
void Sub(Engine&, ItemContext&) {}
void Msg(Engine&, ItemContext&) {}

}  // namespace qlr::ButtonFunctions
