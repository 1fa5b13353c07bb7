#include "engine/functions/PasteFunctions.h"

#include "engine/Engine.h"

namespace qlr::PasteFunctions {

// Not built yet: these items are recognised (so the words keep their meaning) and do nothing.
void Wrap(Engine&, ItemContext&) {}
void PasteFile(Engine&, ItemContext&) {}
void PastePic(Engine&, ItemContext&) {}
void Paste(Engine&, ItemContext&) {}
void ClipButton(Engine&, ItemContext&) {}

}  // namespace qlr::PasteFunctions
