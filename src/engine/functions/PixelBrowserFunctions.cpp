#include "engine/functions/PixelBrowserFunctions.h"

#include "engine/Engine.h"

namespace qlr::PixelBrowserFunctions {

// Not built yet: these items are recognised (so the words keep their meaning) and do nothing.
void Pixel(Engine&, ItemContext&) {}
void IeWait(Engine&, ItemContext&) {}
void Ie(Engine&, ItemContext&) {}

}  // namespace qlr::PixelBrowserFunctions
