#pragma once
#include <string_view>

#include "engine/ItemContext.h"

// Items of the command language that the interpreter handles itself: undo, the button window,
// the end of a run, comments and code blocks.
namespace qlr::InlineFunctions {

void Undo(Engine& engine, ItemContext& item);
void Hide(Engine& engine, ItemContext& item);
void Show(Engine& engine, ItemContext& item);
void Exit(Engine& engine, ItemContext& item);
void Comment(Engine& engine, ItemContext& item);
void Code(Engine& engine, ItemContext& item);
void Type(Engine& engine, ItemContext& item);

// {CODE text}: the text runs with plain characters skipped.
void DoCodeBlock(Engine& engine, std::string_view text);
// {TYPE text}: the text is typed as ordinary text, then code mode comes back as it was.
void DoType(Engine& engine, std::string_view text);

}  // namespace qlr::InlineFunctions
