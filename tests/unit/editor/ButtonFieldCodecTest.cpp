/*
 * Checks the conversion between a stored button and the fields an editor shows. Text is converted
 * according to a form that tells whether the group is the clipboard and whether multi-line editing
 * is on. The watch is one stored string that splits into a title, a match mode and an
 * auto-activate flag and is joined again on saving. The last test takes a whole button through
 * both directions and shows that the shortcut key is shown but not written back.
 */
#include "editor/ButtonFieldCodec.h"

#include <gtest/gtest.h>

#include "triggers/KeyCombo.h"

namespace qlr {
namespace {

TEST(ButtonFieldCodec, TextConvertsAsTheGroupAndTheMultiLineOptionSay) {
  struct Case {
    const char* what;
    TextForm form;
    std::string stored;
    std::string editor;
  };
  // The first flag stands for the clipboard group and the second for the multi-line option. The
  // clipboard flag wins, so the option makes no difference to such a text.
  const TextForm singleLine{false, false}, multiLine{false, true}, clipboard{true, false}, clipboardMulti{true, true};
  const Case cases[] = {
      {"codes shown as line breaks", multiLine, "a\xFD\xFE" "b\xFF" "c", "a\r\nb\tc"},
      {"codes dropped with the option off", singleLine, "a\xFD\xFE" "b", "ab"},
      {"clipboard text stays raw", clipboard, "a\r\nb\tc", "a\r\nb\tc"},
      {"clipboard text stays raw with the option on", clipboardMulti, "caf\xE9 \xFD", "caf\xE9 \xFD"},
      {"plain text unchanged", singleLine, "Hello {Enter}", "Hello {Enter}"},
  };
  for (const auto& c : cases) EXPECT_EQ(EditorTextOf(c.stored, c.form), c.editor) << c.what;

  // Saving: the reverse road.
  EXPECT_EQ(StoredTextOf("a\r\nb\tc", multiLine), "a\xFD\xFE" "b\xFF" "c");
  // With the option off a line break is dropped and not replaced, so the two parts join and the
  // break cannot be recovered.
  EXPECT_EQ(StoredTextOf("a\r\nb", singleLine), "ab");
  EXPECT_EQ(StoredTextOf("a\r\nb", clipboard), "a\r\nb");
  EXPECT_EQ(StoredTextOf("a\r\nb", clipboardMulti), "a\r\nb");
  // A multi-line text makes the round trip unchanged.
  EXPECT_EQ(EditorTextOf(StoredTextOf("x\r\n\ty\r\n", multiLine), multiLine), "x\r\n\ty\r\n");
}

TEST(ButtonFieldCodec, WatchFieldDecodesIntoTitleModeAndAutoActivate) {
  struct Case {
    std::string stored;
    std::string title;
    WatchMatch match;
    bool autoActivate;
  };
  // The mode byte comes first and \xFD for auto-activate last: \xFA is the beginning, \xFB the
  // end, \xFC an exact match, and no mode byte means anywhere.
  const Case cases[] = {
      {"Inbox\xFA\xFD", "Inbox", WatchMatch::Beginning, true},
      {"Inbox\xFD", "Inbox", WatchMatch::Anywhere, true},
      {"Inbox", "Inbox", WatchMatch::Anywhere, false},
      {"Inbox\xFB", "Inbox", WatchMatch::End, false},
      {"Inbox\xFC\xFD", "Inbox", WatchMatch::Exactly, true},
      {" Mixed Case ", " Mixed Case ", WatchMatch::Anywhere, false},  // kept as typed
      {"", "", WatchMatch::Anywhere, false},
  };
  for (const auto& c : cases) {
    ButtonFields fields;
    fields.watchMatch = WatchMatch::Exactly;  // what an earlier button left
    // Starting from the opposite value shows that decoding sets the flag both ways and does not
    // merely switch it on.
    fields.autoActivate = !c.autoActivate;
    DecodeWatchField(c.stored, fields);
    EXPECT_EQ(fields.watchTitle, c.title) << c.stored;
    EXPECT_EQ(fields.watchMatch, c.match) << c.stored;
    EXPECT_EQ(fields.autoActivate, c.autoActivate) << c.stored;
    // What is decoded encodes back to the same field.
    EXPECT_EQ(EncodeWatchField(fields), c.stored);
  }
}

TEST(ButtonFieldCodec, AnEmptyWatchTitleStoresNothingWhateverModeWasChosen) {
  ButtonFields fields;
  fields.watchMatch = WatchMatch::Exactly;
  fields.autoActivate = true;
  // A mode byte without a title would leave a stored watch that is not empty, so both settings are
  // ignored until a title exists.
  EXPECT_EQ(EncodeWatchField(fields), "");
  fields.watchTitle = "Mail";
  EXPECT_EQ(EncodeWatchField(fields), "Mail\xFC\xFD");
}

TEST(ButtonFieldCodec, LabelsNameAutoActivateAndTheMatchMode) {
  EXPECT_EQ(WatchLabelCaption(false), "Watch for window title:");
  EXPECT_EQ(WatchLabelCaption(true), "Watch for window title:   [Auto activate]");
  EXPECT_EQ(MatchLabelCaption(WatchMatch::Beginning), "Match beginning");
  EXPECT_EQ(MatchLabelCaption(WatchMatch::Anywhere), "Match anywhere");
  EXPECT_EQ(MatchLabelCaption(WatchMatch::End), "Match ending");
  EXPECT_EQ(MatchLabelCaption(WatchMatch::Exactly), "Match exactly");
}

TEST(ButtonFieldCodec, FieldsOfAButtonAndBackKeepEveryFieldButTheKey) {
  ButtonRec button;
  button.Name = std::string(255, 'N');
  button.Hint = "says hello";
  // The literal is split because a hexadecimal escape takes in every hex digit that follows, and
  // the e of "end" is one.
  button.Text = std::string(64 * 1024, 'x') + "\xFD\xFE" "end";
  // The two colours differ, so a mix-up between text and button colour would show.
  button.TextColor = 0x0000FF;
  button.ButtonColor = 0x00FF00;
  button.ShortcutKey = MakeKeyValue(kModControl, 'A');
  button.ShortcutPhrase = "sig";
  button.WindowWatch = "Inbox\xFA\xFD";

  const ButtonFields fields = FieldsOfButton(button, TextForm{false, true});
  EXPECT_EQ(fields.name, button.Name);
  EXPECT_EQ(fields.hint, "says hello");
  EXPECT_EQ(fields.text, std::string(64 * 1024, 'x') + "\r\nend");
  EXPECT_EQ(fields.textColor, 0x0000FF);
  EXPECT_EQ(fields.buttonColor, 0x00FF00);
  EXPECT_EQ(fields.shortKeyText, "<CTRL>A");
  EXPECT_EQ(fields.phrase, "sig");
  EXPECT_EQ(fields.watchTitle, "Inbox");
  EXPECT_EQ(fields.watchMatch, WatchMatch::Beginning);
  EXPECT_TRUE(fields.autoActivate);
  // A button without a shortcut key shows the word None and not an empty text.
  EXPECT_EQ(FieldsOfButton(ButtonRec{}, TextForm{}).shortKeyText, "None");

  ButtonRec saved;
  // A key unlike the source button's shows whether the save touches it.
  saved.ShortcutKey = 77;
  // The text is passed in already converted to its stored form, apart from the fields, which hold
  // the editor form. The edit time is handed over as well and must arrive unchanged.
  StoreFieldsInButton(fields, StoredTextOf(fields.text, TextForm{false, true}), 45000.25, saved);
  EXPECT_EQ(saved.Name, button.Name);
  EXPECT_EQ(saved.Hint, button.Hint);
  EXPECT_EQ(saved.Text, button.Text);
  EXPECT_EQ(saved.TextColor, button.TextColor);
  EXPECT_EQ(saved.ButtonColor, button.ButtonColor);
  EXPECT_EQ(saved.ShortcutPhrase, button.ShortcutPhrase);
  EXPECT_EQ(saved.WindowWatch, button.WindowWatch);
  EXPECT_EQ(saved.LastEdited, 45000.25);
  EXPECT_EQ(saved.ShortcutKey, 77) << "the key is set by the shortcut-key window, not by a save";
}

}  // namespace
}  // namespace qlr
