#pragma once
#include <cstddef>
#include <string_view>

#include "engine/ItemContext.h"

// Items of the command language: selection lists.
namespace qlr::ListFunctions {
void List(Engine& engine, ItemContext& item);
void FileList(Engine& engine, ItemContext& item);

}  // namespace qlr::ListFunctions
