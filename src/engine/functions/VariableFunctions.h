#pragma once
#include <cstddef>
#include <string_view>

#include "engine/ItemContext.h"

// Items of the command language: the variable function {VAR...}.
namespace qlr::VariableFunctions {
void Var(Engine& engine, ItemContext& item);

}  // namespace qlr::VariableFunctions
