#pragma once
#include <cstddef>
#include <string_view>

#include "engine/ItemContext.h"

// Items of the command language: conditions, blocks, loops and labels.
namespace qlr::FlowFunctions {
void Repeat(Engine& engine, ItemContext& item);
void If(Engine& engine, ItemContext& item);
void While(Engine& engine, ItemContext& item);
void Until(Engine& engine, ItemContext& item);
void Label(Engine& engine, ItemContext& item);
void Goto(Engine& engine, ItemContext& item);

// Searches the pending label of a {GOTO ...} in the text of this level. Found: pos moves to the
// label item and PendingLabel is cleared. Not found: pos moves past the end and the label stays
// pending for the enclosing levels.
void SearchPendingLabel(Engine& engine, std::string_view text, std::size_t& pos);

}  // namespace qlr::FlowFunctions
