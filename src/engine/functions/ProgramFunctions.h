#pragma once
#include <cstddef>
#include <string>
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

// Runs a console command hidden and answers what it wrote (without a final CR LF). Pause or
// Escape held down, or a click that stops the run, ends the command and the wait.
std::string CaptureConsoleOutput(Engine& engine, std::string_view command);

}  // namespace qlr::ProgramFunctions
