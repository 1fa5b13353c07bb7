#pragma once
#include <cstddef>
#include <string_view>

#include "engine/ItemContext.h"

// Items of the command language: pixel colours and the web browser.
namespace qlr::PixelBrowserFunctions {
void Pixel(Engine& engine, ItemContext& item);
void IeWait(Engine& engine, ItemContext& item);
void Ie(Engine& engine, ItemContext& item);

}  // namespace qlr::PixelBrowserFunctions
