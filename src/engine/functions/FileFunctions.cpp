#include "engine/functions/FileFunctions.h"

#include "engine/Engine.h"

namespace qlr::FileFunctions {

// Not built yet: these items are recognised (so the words keep their meaning) and do nothing.
void File(Engine&, ItemContext&) {}

}  // namespace qlr::FileFunctions
