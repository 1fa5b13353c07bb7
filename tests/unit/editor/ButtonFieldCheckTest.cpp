/*
 * Checks the rules a button's edited fields must pass before they are stored. A fixture builds a
 * small group table and the phrase and watch indexes over it; each test takes the fields of one
 * button, changes some and compares the returned message, where an empty optional means accepted.
 * The check also tidies the fields it is given, so they are passed by reference and read again
 * afterwards. The indexes are built from the table in a separate step and can therefore lag behind
 * it.
 */
#include "editor/ButtonFieldCheck.h"

#include <functional>

#include <gtest/gtest.h>

#include "editor/ButtonFieldCodec.h"
#include "triggers/WatchList.h"

namespace qlr {
namespace {

// Text is filled in for each button, so a case that changes another field does not trip over the
// rule against empty text.
ButtonRec Button(std::string name, std::string phrase = "", std::string watch = "") {
  ButtonRec button;
  button.Name = std::move(name);
  button.Text = "Hello";
  button.ShortcutPhrase = std::move(phrase);
  button.WindowWatch = std::move(watch);
  return button;
}

// Two groups whose buttons hold phrases and watches, and a clipboard group.
class ButtonFieldCheckTest : public ::testing::Test {
protected:
  ButtonFieldCheckTest() {
    GroupRec work;
    work.Name = "Work";
    work.MonitorWindow = "Calendar";  // a group's monitor is no button's watch
    // The byte after the title is a match mode, not part of it. A watch typed as "INBOX" must
    // still collide with this one.
    work.AddButton(Button("Letter", "sig", "Inbox\xFA"));
    work.AddButton(Button("Reply"));
    table.AppendGroup(std::move(work));
    GroupRec home;
    home.Name = "Home";
    // "letter" differs from Work's "Letter" only in case; a button name has to be unique within
    // its own group, so the two may stand side by side.
    home.AddButton(Button("letter", "home"));
    home.AddButton(Button("Notes", "", "Notepad\xFD"));
    table.AppendGroup(std::move(home));
    GroupRec clipboard;
    clipboard.Name = "Clipboard";
    // This stamp marks the group as the clipboard's, where equal names are allowed and texts are
    // stored raw.
    clipboard.FileStamp = ClipboardGroupStamp;
    clipboard.AddButton(Button("Clip1"));
    clipboard.AddButton(Button("\xB7"));  // two empty entries
    clipboard.AddButton(Button("\xB7"));
    table.AppendGroup(std::move(clipboard));
    Reindex();
  }
  // Has to run after the groups are in the table, since both indexes are filled from it. A later
  // change to a button is not seen by them until this is called again.
  void Reindex() {
    FillWatchList(table);
    phrases.Build(table);
  }
  std::optional<std::string> Check(int group, int button, ButtonFields& fields) {
    return CheckButtonFields(table, phrases, group, button, fields);
  }
  // Groups and buttons count from 1 here: (1, 1) is Letter in Work and (3, 1) is Clip1. Group 3 is
  // the clipboard, so its text is taken over without decoding.
  ButtonFields FieldsOf(int group, int button) {
    return FieldsOfButton(table.Groups[static_cast<std::size_t>(group)].Buttons[static_cast<std::size_t>(button)],
                          TextForm{group == 3, true});
  }

  GroupTable table;
  PhraseIndex phrases;
};

TEST_F(ButtonFieldCheckTest, RulesRunInOrderAndTheFirstBrokenOneIsShown) {
  struct Case {
    const char* what;
    int group, button;
    // One edit captures longName, which a plain function pointer could not hold.
    std::function<void(ButtonFields&)> edit;
    std::optional<std::string> message;
  };
  const std::string longName(255, 'L');
  // The order shown is name given, text given, phrase, watch, and last the name's uniqueness.
  // Cases that break two rules at once pin it: a blank name hides an empty text, while a name
  // already in use gives way to a phrase or watch in use.
  const Case cases[] = {
      {"an unchanged button never collides with itself", 1, 1, [](ButtonFields&) {}, std::nullopt},
      {"an unchanged button elsewhere", 2, 2, [](ButtonFields&) {}, std::nullopt},
      {"a name of 255 characters", 1, 2, [&](ButtonFields& f) { f.name = longName; }, std::nullopt},
      {"blank name", 1, 2, [](ButtonFields& f) { f.name = " \t "; }, "Please enter a name for the button."},
      {"empty text", 1, 2, [](ButtonFields& f) { f.text.clear(); }, "Please enter text for the button to type."},
      {"the name comes before the text", 1, 2, [](ButtonFields& f) { f.name.clear(), f.text.clear(); },
       "Please enter a name for the button."},
      {"a phrase another group uses, in other letter case", 1, 2, [](ButtonFields& f) { f.phrase = "HOME"; },
       "The \"HOME\" shortcut phrase is already in use by the\nletter button in the Home group."},
      {"a phrase the same group uses", 1, 2, [](ButtonFields& f) { f.phrase = "sig"; },
       "The \"sig\" shortcut phrase is already in use by the\nLetter button in the Work group."},
      {"a phrase that only ends like one in use", 1, 2, [](ButtonFields& f) { f.phrase = "xsig"; }, std::nullopt},
      {"a phrase of spaces counts as none", 1, 2, [](ButtonFields& f) { f.phrase = "   "; }, std::nullopt},
      {"watch too short once trimmed", 1, 2, [](ButtonFields& f) { f.watchTitle = " ab "; },
       "The Window Watch text is too short. Please delete it or increase the length."},
      {"a watch in use with another mode and case", 1, 2, [](ButtonFields& f) { f.watchTitle = "INBOX"; },
       "The \"INBOX\" window watch is already in use by the\nLetter button in the Work group."},
      {"a watch another group uses", 1, 1, [](ButtonFields& f) { f.watchTitle = "notepad"; },
       "The \"notepad\" window watch is already in use by the\nNotes button in the Home group."},
      {"a group's monitored title is free for a button", 1, 2, [](ButtonFields& f) { f.watchTitle = "Calendar"; },
       std::nullopt},
      {"a name of another button in other case", 1, 2, [](ButtonFields& f) { f.name = "LETTER"; },
       "A button with the \"LETTER\" name already exists in this group."},
      {"a name used only in another group", 2, 2, [](ButtonFields& f) { f.name = "Reply"; }, std::nullopt},
      {"an empty clipboard entry given a text", 3, 3, [](ButtonFields& f) { f.text = "copied"; }, std::nullopt},
      {"a clipboard entry named as another", 3, 1, [](ButtonFields& f) { f.name = "\xB7"; }, std::nullopt},
      {"the phrase comes before the name", 1, 2, [](ButtonFields& f) { f.name = "Letter", f.phrase = "home"; },
       "The \"home\" shortcut phrase is already in use by the\nletter button in the Home group."},
      {"the watch comes before the name", 1, 2, [](ButtonFields& f) { f.name = "Letter", f.watchTitle = "ab"; },
       "The Window Watch text is too short. Please delete it or increase the length."},
  };
  for (const auto& c : cases) {
    // Fresh fields are taken from the table for each case, because both the edit and the check
    // change them.
    ButtonFields fields = FieldsOf(c.group, c.button);
    c.edit(fields);
    EXPECT_EQ(Check(c.group, c.button, fields), c.message) << c.what;
  }
}

TEST_F(ButtonFieldCheckTest, TheNameIsTrimmedAndASpacesPhraseClearedEvenWhenALaterRuleFails) {
  ButtonFields fields = FieldsOf(1, 2);
  fields.name = "  Letter  ";
  fields.phrase = "   ";
  // The name fails as a duplicate only after trimming, and the message shows the trimmed form.
  // Both changes must remain in the fields although the check returned a message.
  EXPECT_EQ(Check(1, 2, fields), "A button with the \"Letter\" name already exists in this group.");
  EXPECT_EQ(fields.name, "Letter");
  EXPECT_EQ(fields.phrase, "");
}

TEST_F(ButtonFieldCheckTest, BytesTheStoredFormReadsAsCodesAreRefusedInsideItemsOtherThanRun) {
  struct Case {
    int group;
    std::string text, watch;
    std::optional<std::string> message;
  };
  // What matters is where the byte stands. In the nested If case the run item has closed before
  // \xFE, so the byte lies in the outer item and is refused; an item that is still open at the end
  // of the text, as in "{Window", counts as well. In a watch only the last byte matters, as it
  // would be read back as a mode or auto-activate code: "\xFCnder" passes and "Men\xFC" does not.
  const Case cases[] = {
      {1, "caf\xE9 \xFD", "", std::nullopt},  // plain text types it
      {1, "{run C:\\R\xE9sum\xE9 \xFD\xFE\xFF.txt}", "", std::nullopt},  // a dropped file's name
      {1, "{RunMin x\xFF}", "", std::nullopt},
      {1, "a{Msg caf\xE9 \xFD}", "", "The \"\xFD\" character can not be kept inside an item of a button's text, only "
                                  "in plain text and in the file name of a run item. Please remove it."},
      {1, "{If (a=b) [{run x}\xFE]}", "", "The \"\xFE\" character can not be kept inside an item of a button's "
                                         "text, only in plain text and in the file name of a run item. Please remove it."},
      {1, "{Window \xFF", "", "The \"\xFF\" character can not be kept inside an item of a button's text, only in "
                             "plain text and in the file name of a run item. Please remove it."},
      {3, "\xFD\xFE\xFF", "", std::nullopt},  // the clipboard group stores its texts raw
      {1, "text", "Men\xFC", "The Window Watch text can not end with the \"\xFC\" character. Please change or remove it."},
      {1, "text", "Caf\xFA", "The Window Watch text can not end with the \"\xFA\" character. Please change or remove it."},
      {1, "text", "\xFD\xFD\xFD", "The Window Watch text can not end with the \"\xFD\" character. Please change or remove it."},
      {1, "text", "\xFCnder", std::nullopt},
      {1, "text", "Menu\xFE", std::nullopt},
  };
  for (const auto& c : cases) {
    // Button 2 of Work has no watch or phrase of its own, so the result rests on the text and
    // watch set here.
    ButtonFields fields = FieldsOf(c.group, c.group == 3 ? 1 : 2);
    fields.text = c.text;
    fields.watchTitle = c.watch;
    EXPECT_EQ(Check(c.group, c.group == 3 ? 1 : 2, fields), c.message) << c.text << " / " << c.watch;
  }
}

// Without a Reindex the indexes still lead from "sig" and "Inbox" to Letter. A hit must therefore
// be compared with the button itself before it is reported, or a freed phrase would stay blocked.
TEST_F(ButtonFieldCheckTest, AnIndexEntryTheGroupsNoLongerHoldIsNoCollision) {
  // The phrase and the watch were taken off the button after the indexes were built.
  ButtonRec& letter = table.Groups[1].Buttons[1];
  letter.ShortcutPhrase.clear();
  letter.WindowWatch.clear();
  ButtonFields fields = FieldsOf(1, 2);
  fields.phrase = "sig";
  fields.watchTitle = "Inbox";
  EXPECT_EQ(Check(1, 2, fields), std::nullopt);
}

TEST_F(ButtonFieldCheckTest, ATextOf64KilobytesPasses) {
  ButtonFields fields = FieldsOf(1, 2);
  fields.text = std::string(64 * 1024, 'x');
  EXPECT_EQ(Check(1, 2, fields), std::nullopt);
  // The size is checked again because the check may change the fields, and a long text must not be
  // cut.
  EXPECT_EQ(fields.text.size(), 64u * 1024u);
}

}  // namespace
}  // namespace qlr
