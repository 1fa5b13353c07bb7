#include "engine/functions/ListFunctions.h"

#include "engine/Engine.h"

namespace qlr::ListFunctions {

// Not built yet: these items are recognised (so the words keep their meaning) and do nothing.
void List(Engine&, ItemContext&) {}
void FileList(Engine&, ItemContext&) {}

}  // namespace qlr::ListFunctions
