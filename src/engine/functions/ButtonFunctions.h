#pragma once
#include <cstddef>
#include <string_view>

#include "engine/ItemContext.h"

// Items of the command language: sub-buttons, groups and the window caption.
namespace qlr::ButtonFunctions {
void RollUp(Engine& engine, ItemContext& item);
void Group(Engine& engine, ItemContext& item);
void Sub(Engine& engine, ItemContext& item);
void Msg(Engine& engine, ItemContext& item);

}  // namespace qlr::ButtonFunctions
