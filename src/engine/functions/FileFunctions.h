#pragma once
#include <cstddef>
#include <string_view>

#include "engine/ItemContext.h"

// Items of the command language: file functions.
namespace qlr::FileFunctions {
void File(Engine& engine, ItemContext& item);

}  // namespace qlr::FileFunctions
