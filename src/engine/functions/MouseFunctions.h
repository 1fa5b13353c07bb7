/*
 * Declares the mouse items, which share one signature taking the engine and the item's context,
 * plus the coordinate scaling they use for moves. They return nothing, so an argument that cannot
 * be read is passed over without a report to the caller.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/ItemContext.h"

// Items of the command language: mouse functions.
namespace qlr::MouseFunctions {
// A pixel of the primary screen as an absolute mouse coordinate (0..65535 across the screen).
std::int32_t NormaliseMouseCoordinate(int pixel, int extent);

void MouseMove(Engine& engine, ItemContext& item);
// Takes an x,y offset from the current pointer position; negative values go left or up.
void MouseMoveRel(Engine& engine, ItemContext& item);
void MouseLeft(Engine& engine, ItemContext& item);
void MouseRight(Engine& engine, ItemContext& item);
void MouseDblLeft(Engine& engine, ItemContext& item);
void MouseDblRight(Engine& engine, ItemContext& item);
// The argument is a signed number of wheel notches.
void MouseWheel(Engine& engine, ItemContext& item);
// The argument is tolerance in pixels, rest time and time limit, separated by commas.
void MouseLeftDrag(Engine& engine, ItemContext& item);
void MouseRightDrag(Engine& engine, ItemContext& item);
// Drags with the left button from x1,y1 to x2,y2.
void MouseSelect(Engine& engine, ItemContext& item);
// From here on the items take an optional x,y to move to first.
void MouseLeftDown(Engine& engine, ItemContext& item);
void MouseLeftUp(Engine& engine, ItemContext& item);
void MouseLeftClick(Engine& engine, ItemContext& item);
void MouseLeftDblClick(Engine& engine, ItemContext& item);
void MouseRightDown(Engine& engine, ItemContext& item);
void MouseRightUp(Engine& engine, ItemContext& item);
void MouseRightClick(Engine& engine, ItemContext& item);
void MouseRightDblClick(Engine& engine, ItemContext& item);
void MouseMiddleDown(Engine& engine, ItemContext& item);
void MouseMiddleUp(Engine& engine, ItemContext& item);
void MouseMiddleClick(Engine& engine, ItemContext& item);
void MouseMiddleDblClick(Engine& engine, ItemContext& item);

}  // namespace qlr::MouseFunctions
