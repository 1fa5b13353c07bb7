#include "engine/functions/ProgramFunctions.h"

#include "engine/Engine.h"

namespace qlr::ProgramFunctions {

// Not built yet: these items are recognised (so the words keep their meaning) and do nothing.
void Run(Engine&, ItemContext&) {}
void RunMin(Engine&, ItemContext&) {}
void Shell(Engine&, ItemContext&) {}
void Beep(Engine&, ItemContext&) {}
void Sound(Engine&, ItemContext&) {}
void Dial(Engine&, ItemContext&) {}

}  // namespace qlr::ProgramFunctions
