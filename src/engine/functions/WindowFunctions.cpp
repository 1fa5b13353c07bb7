#include "engine/functions/WindowFunctions.h"

#include "engine/Engine.h"

namespace qlr::WindowFunctions {

// Not built yet: these items are recognised (so the words keep their meaning) and do nothing.
void Window(Engine&, ItemContext&) {}
void WinWait(Engine&, ItemContext&) {}
void Activate(Engine&, ItemContext&) {}
void App(Engine&, ItemContext&) {}
void WinPos(Engine&, ItemContext&) {}
void WinSize(Engine&, ItemContext&) {}
void WinMax(Engine&, ItemContext&) {}
void WinMin(Engine&, ItemContext&) {}

}  // namespace qlr::WindowFunctions
