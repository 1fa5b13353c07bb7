#pragma once
#include <cstddef>
#include <string_view>

#include "engine/ItemContext.h"

// Items of the command language: message dialogs and string functions.
namespace qlr::DialogFunctions {
void Dialog(Engine& engine, ItemContext& item);
void Copy(Engine& engine, ItemContext& item);
void Pos(Engine& engine, ItemContext& item);
void Length(Engine& engine, ItemContext& item);
void Split(Engine& engine, ItemContext& item);
void SplitCsv(Engine& engine, ItemContext& item);

}  // namespace qlr::DialogFunctions
