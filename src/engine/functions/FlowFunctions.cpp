#include "engine/functions/FlowFunctions.h"

#include "engine/Engine.h"

namespace qlr::FlowFunctions {

// Not built yet: these items are recognised (so the words keep their meaning) and do nothing.
void Repeat(Engine&, ItemContext&) {}
void If(Engine&, ItemContext&) {}
void While(Engine&, ItemContext&) {}
void Until(Engine&, ItemContext&) {}
void Goto(Engine&, ItemContext&) {}

void Label(Engine& engine, ItemContext&) {
  engine.platform().clock.Sleep(1);  // a jump target only
}

void SearchPendingLabel(Engine&, std::string_view text, std::size_t& pos) { pos = text.size(); }

}  // namespace qlr::FlowFunctions
