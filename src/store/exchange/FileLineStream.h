#pragma once
#include <functional>
#include <string_view>

#include "platform/FileSystem.h"

namespace qlr {

// Hands each line of a file to onLine in order, reading it in bounded pieces so a large file is
// never held whole. Lines end at CR LF, a lone CR or a lone LF. False when the file cannot be
// opened or read.
bool ForEachFileLine(FileSystem& files, std::string_view path, const std::function<void(std::string_view line)>& onLine);

}  // namespace qlr
