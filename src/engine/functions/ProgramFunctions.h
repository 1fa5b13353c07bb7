#pragma once
#include <cstddef>
#include <string_view>

#include "engine/ItemContext.h"

// Items of the command language: programs, console, sound and telephone.
namespace qlr::ProgramFunctions {
void Run(Engine& engine, ItemContext& item);
void RunMin(Engine& engine, ItemContext& item);
void Shell(Engine& engine, ItemContext& item);
void Beep(Engine& engine, ItemContext& item);
void Sound(Engine& engine, ItemContext& item);
void Dial(Engine& engine, ItemContext& item);

}  // namespace qlr::ProgramFunctions
