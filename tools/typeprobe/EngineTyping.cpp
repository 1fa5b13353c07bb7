#include "EngineTyping.h"

#include <stdexcept>

namespace qlr::tools {

void TypeWithEngine(const std::string&, HWND, int) { throw std::runtime_error("the typing engine is not built yet"); }

}  // namespace qlr::tools
