#include "engine/functions/DialogFunctions.h"

#include "engine/Engine.h"

namespace qlr::DialogFunctions {

// Not built yet: these items are recognised (so the words keep their meaning) and do nothing.
void Dialog(Engine&, ItemContext&) {}
void Copy(Engine&, ItemContext&) {}
void Pos(Engine&, ItemContext&) {}
void Length(Engine&, ItemContext&) {}
void Split(Engine&, ItemContext&) {}
void SplitCsv(Engine&, ItemContext&) {}

}  // namespace qlr::DialogFunctions
