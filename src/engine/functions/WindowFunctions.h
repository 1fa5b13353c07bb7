/*
 * Declares the functions that check, activate, arrange and wait for windows during a run; all
 * share one signature and read their parameters from the item's argument.
 */
#pragma once
#include <cstddef>
#include <string_view>

#include "engine/ItemContext.h"

// Items of the command language: window functions.
namespace qlr::WindowFunctions {
void Window(Engine& engine, ItemContext& item);
void WinWait(Engine& engine, ItemContext& item);
void Activate(Engine& engine, ItemContext& item);
void App(Engine& engine, ItemContext& item);
void WinPos(Engine& engine, ItemContext& item);
void WinSize(Engine& engine, ItemContext& item);
void WinMax(Engine& engine, ItemContext& item);
void WinMin(Engine& engine, ItemContext& item);

}  // namespace qlr::WindowFunctions
