#pragma once
#include <string>
#include <string_view>

#include "editor/ButtonFieldCodec.h"

namespace qlr {

// The answer to the question whether a save may drop the text's line breaks.
enum class LineBreaksOnSave { Remove, Keep };

// With the multi-line editor off the editor shows a stored text without its line codes, and a save
// stores the editor text without line breaks. Whether saving this editor text would lose line
// breaks: those of the stored text, or line breaks the editor text holds (a paste).
bool SaveDropsLineBreaks(std::string_view stored, std::string_view editorText, TextForm form);

// The stored form of an editor text that keeps the line breaks: the codes of the stored text stay
// where the edit left the text around them unchanged, and line breaks in the editor text become
// codes. An editor text the user did not change gives the stored text back unchanged.
std::string StoredTextKeepingLineBreaks(std::string_view stored, std::string_view editorText);

}  // namespace qlr
