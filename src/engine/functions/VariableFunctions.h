#pragma once
#include <cstddef>
#include <string_view>

#include "engine/ItemContext.h"

// Items of the command language: the variable function {VAR...}.
namespace qlr::VariableFunctions {
void Var(Engine& engine, ItemContext& item);

// The variable function on its argument (everything after "{VAR" up to the closing brace): type a
// variable, assign, ask, compute, append, pick a comma field; the keyword forms and the editor's
// user variables are in VariableKeywords.
void TypeVar(Engine& engine, std::string_view argument);

}  // namespace qlr::VariableFunctions
