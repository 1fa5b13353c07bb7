#pragma once
#include <cstddef>
#include <string_view>

#include "engine/ItemContext.h"

// Items of the command language: paste functions.
namespace qlr::PasteFunctions {
void Wrap(Engine& engine, ItemContext& item);
void PasteFile(Engine& engine, ItemContext& item);
void PastePic(Engine& engine, ItemContext& item);
void Paste(Engine& engine, ItemContext& item);
void ClipButton(Engine& engine, ItemContext& item);

// Pastes a whole text as it stands through the clipboard, which keeps it afterwards: how a
// clipboard-group entry and a found clipboard entry are typed.
void PasteString(Engine& engine, std::string_view text);

}  // namespace qlr::PasteFunctions
