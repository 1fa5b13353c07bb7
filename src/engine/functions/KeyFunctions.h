#pragma once
#include "engine/ItemContext.h"

// Items of the command language: keys, extended keys and held modifiers.
namespace qlr::KeyFunctions {

// A row of the key name table: one counted keystroke.
void KeyName(Engine& engine, ItemContext& item);
void Break(Engine& engine, ItemContext& item);
// NUMENTER, MENU, the arrows and the other extended keys; item.code is the virtual key.
void ExtendedKey(Engine& engine, ItemContext& item);
void NumLock(Engine& engine, ItemContext& item);
void Num(Engine& engine, ItemContext& item);
// {ALT ...}, {CTRL ...}, {SHIFT ...}, {WINKEY ...}; item.code is the modifier's virtual key.
void HoldModifier(Engine& engine, ItemContext& item);
void AltNum(Engine& engine, ItemContext& item);

}  // namespace qlr::KeyFunctions
