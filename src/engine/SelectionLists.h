#pragma once
#include <string>
#include <string_view>

namespace qlr {

class Engine;

// The selection list at the mouse cursor. Entries are comma-separated; "TITLE:", "MULTI:" and
// "COLUMNS:" entries set the caption, a separator for several choices and the column count; an
// empty entry is "[Skip List]"; an entry that begins with "{LIST" is a whole nested list, offered
// as one entry. The result is the chosen value ("" when nothing was chosen or [Skip List] was);
// with a separator the chosen values each followed by it. The caller appends a "," to items.
std::string SelectFromList(Engine& engine, std::string_view items);

// The same from a text file whose lines are "caption,value" (and header lines); the file name is
// expanded first. A missing file is reported and gives "".
std::string SelectFromFileList(Engine& engine, std::string_view fileName);

}  // namespace qlr
