#pragma once
#include <string>
#include <string_view>

#include "editor/ButtonFields.h"
#include "store/ButtonRec.h"

namespace qlr {

// How a group keeps its button texts: single lines with line codes, or raw (the clipboard group),
// and whether the editor shows the codes as real line breaks ("Use multi-line editor").
struct TextForm {
  bool clipboardGroup = false;
  bool useMultiLineEditor = false;
};

// A stored button text as the editor shows it, and an editor text as it is stored.
std::string EditorTextOf(std::string_view stored, TextForm form);
std::string StoredTextOf(std::string_view editorText, TextForm form);

// The window-watch field: the title as typed, then an optional match marker, then an optional
// auto-activate code. An empty title stores an empty field, whatever mode was chosen.
void DecodeWatchField(std::string_view stored, ButtonFields& fields);
std::string EncodeWatchField(const ButtonFields& fields);

// The caption of the watch field's label, and of the label that names the match mode.
std::string WatchLabelCaption(bool autoActivate);
std::string MatchLabelCaption(WatchMatch match);

// The edit window's fields of a stored button.
ButtonFields FieldsOfButton(const ButtonRec& button, TextForm form);
// Writes the fields into the record, the text already in its stored form; the shortcut key is not
// among them (the shortcut-key window sets it).
void StoreFieldsInButton(const ButtonFields& fields, std::string storedText, double now, ButtonRec& button);

}  // namespace qlr
