#include "engine/ItemContext.h"

#include "base/AsciiCase.h"

namespace qlr {

const std::string& ItemContext::Word() {
  // Built on demand: most functions read only the argument, and an item can be as long as the text.
  if (!wordReady_) {
    word_ = AsciiUpperCase(inside);
    wordReady_ = true;
  }
  return word_;
}

}  // namespace qlr
