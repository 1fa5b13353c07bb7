/*
 * Translates between a stored button record and the fields of the edit window, in both directions.
 * Loading converts the text, prints the shortcut key and splits the watch field into title, match
 * mode and auto-activate flag. Saving joins the watch field again but expects its text already
 * converted by the caller. The text conversions must be given the same form both ways, or line
 * codes and line breaks would not be turned back as they were.
 */
#include "editor/ButtonFieldCodec.h"

#include "base/StoredLineCodes.h"
#include "base/StoredTextCodes.h"
#include "triggers/KeyCombo.h"
#include "triggers/WatchList.h"

namespace qlr {

std::string EditorTextOf(std::string_view stored, TextForm form) {
  if (form.clipboardGroup) return std::string(stored);
  return MakeMultiLine(stored, form.useMultiLineEditor);
}

std::string StoredTextOf(std::string_view editorText, TextForm form) {
  if (form.clipboardGroup) return std::string(editorText);
  return MakeSingleLine(editorText, form.useMultiLineEditor);
}

void DecodeWatchField(std::string_view stored, ButtonFields& fields) {
  const WindowWatchParts parts = SplitWindowWatch(stored);
  fields.watchTitle = std::string(parts.title);
  fields.autoActivate = parts.pressAutomatically;
  switch (parts.matchMode) {
    case watchmode::TitleBegins: fields.watchMatch = WatchMatch::Beginning; break;
    case watchmode::TitleEnds: fields.watchMatch = WatchMatch::End; break;
    case watchmode::TitleEquals: fields.watchMatch = WatchMatch::Exactly; break;
    // Any other mode value reads as a match anywhere, the one mode that is stored without a
    // marker.
    default: fields.watchMatch = WatchMatch::Anywhere; break;
  }
}

std::string EncodeWatchField(const ButtonFields& fields) {
  std::string stored = fields.watchTitle;
  // Returns before a marker is added, so a field never consists of markers alone.
  if (stored.empty()) return stored;
  switch (fields.watchMatch) {
    case WatchMatch::Beginning: stored += textcode::WatchTitleBegins; break;
    case WatchMatch::End: stored += textcode::WatchTitleEnds; break;
    case WatchMatch::Exactly: stored += textcode::WatchTitleEquals; break;
    case WatchMatch::Anywhere: break;
  }
  // Goes on after the match marker: "Inbox" with match ending and auto-activate is stored as the
  // title, WatchTitleEnds, then WatchPressAutomatically.
  if (fields.autoActivate) stored += textcode::WatchPressAutomatically;
  return stored;
}

std::string WatchLabelCaption(bool autoActivate) {
  return autoActivate ? "Watch for window title:   [Auto activate]" : "Watch for window title:";
}

std::string MatchLabelCaption(WatchMatch match) {
  switch (match) {
    case WatchMatch::Beginning: return "Match beginning";
    case WatchMatch::End: return "Match ending";
    case WatchMatch::Exactly: return "Match exactly";
    case WatchMatch::Anywhere: break;
  }
  // Reached for Anywhere, and also for a value outside the enumeration.
  return "Match anywhere";
}

ButtonFields FieldsOfButton(const ButtonRec& button, TextForm form) {
  ButtonFields fields;
  fields.name = button.Name;
  fields.hint = button.Hint;
  fields.text = EditorTextOf(button.Text, form);
  fields.textColor = button.TextColor;
  fields.buttonColor = button.ButtonColor;
  // For display: StoreFieldsInButton does not write this text back.
  fields.shortKeyText = PrintKeyCombo(button.ShortcutKey);
  fields.phrase = button.ShortcutPhrase;
  DecodeWatchField(button.WindowWatch, fields);
  return fields;
}

// Overwrites the named members and leaves the rest of the record, ShortcutKey included, as it was.
// The fields are stored without checks, so validation has to happen before this call.
void StoreFieldsInButton(const ButtonFields& fields, std::string storedText, double now, ButtonRec& button) {
  button.Name = fields.name;
  button.Hint = fields.hint;
  button.Text = std::move(storedText);
  button.TextColor = fields.textColor;
  button.ButtonColor = fields.buttonColor;
  button.ShortcutPhrase = fields.phrase;
  button.WindowWatch = EncodeWatchField(fields);
  button.LastEdited = now;
}

}  // namespace qlr
