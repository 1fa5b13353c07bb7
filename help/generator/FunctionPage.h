#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qlr::help {

// The help file's function reference, written from the edit window's catalogue (its names,
// templates, descriptions and sections) and the notes that explain each function further.
//
// The notes are plain text: a line "[Name]" starts the notes of the catalogue item of that name;
// the lines after it are HTML paragraphs, separated by empty lines; a line "Example: TEXT" gives
// the item's example, typed as it stands. Lines starting with "#" are remarks of the notes' writer.
struct FunctionPage {
  std::string html;
  // What keeps the page from being true to the catalogue; the page is not written while any.
  std::vector<std::string> errors;
};

FunctionPage BuildFunctionPage(std::string_view notes);

// The anchor of a catalogue item on the page: its name in lower case, other characters as "-".
std::string FunctionAnchor(std::string_view name);

// The text escaped for an HTML page.
std::string EscapeHtml(std::string_view text);

// The page's file name inside the help file.
inline constexpr std::string_view kFunctionPageFile = "functions.htm";

}  // namespace qlr::help
