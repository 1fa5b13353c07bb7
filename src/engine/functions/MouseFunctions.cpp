#include "engine/functions/MouseFunctions.h"

#include "engine/Engine.h"

namespace qlr::MouseFunctions {

// Not built yet: these items are recognised (so the words keep their meaning) and do nothing.
void MouseMove(Engine&, ItemContext&) {}
void MouseMoveRel(Engine&, ItemContext&) {}
void MouseLeft(Engine&, ItemContext&) {}
void MouseRight(Engine&, ItemContext&) {}
void MouseDblLeft(Engine&, ItemContext&) {}
void MouseDblRight(Engine&, ItemContext&) {}
void MouseWheel(Engine&, ItemContext&) {}
void MouseLeftDrag(Engine&, ItemContext&) {}
void MouseRightDrag(Engine&, ItemContext&) {}
void MouseSelect(Engine&, ItemContext&) {}
void MouseLeftDown(Engine&, ItemContext&) {}
void MouseLeftUp(Engine&, ItemContext&) {}
void MouseLeftClick(Engine&, ItemContext&) {}
void MouseLeftDblClick(Engine&, ItemContext&) {}
void MouseRightDown(Engine&, ItemContext&) {}
void MouseRightUp(Engine&, ItemContext&) {}
void MouseRightClick(Engine&, ItemContext&) {}
void MouseRightDblClick(Engine&, ItemContext&) {}
void MouseMiddleDown(Engine&, ItemContext&) {}
void MouseMiddleUp(Engine&, ItemContext&) {}
void MouseMiddleClick(Engine&, ItemContext&) {}
void MouseMiddleDblClick(Engine&, ItemContext&) {}

}  // namespace qlr::MouseFunctions
