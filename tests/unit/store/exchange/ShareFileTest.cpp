// The share file: records travel whole, and applying a file changes only what this computer
// shares, skips what is its own, old or damaged, and never lets one bad line block the rest.
#include <gtest/gtest.h>

#include "base/DateTime.h"
#include "base/TextLines.h"
#include "platform/fake/FakeFileSystem.h"
#include "store/exchange/ShareFile.h"
#include "store/exchange/ShareFileApply.h"
#include "store/exchange/ShareRecord.h"
#include "store/exchange/SharingOptions.h"

namespace qlr {
namespace {

// The folder in this path must be the one ShareFiles makes on its fake drive, and the
// missing-folder test removes that same folder, so change them together.
constexpr char kShare[] = "S:\\Team\\Quillora.qsf";

// Builds a record that looks as if it came from OTHERPC and ann, so an applier running as MYPC and
// bob does not take it for its own. The old caption is empty unless given, and shortcutKey keeps
// its default, which means applying such a record clears a key the button had.
ShareRecord Record(double time, std::string group, std::string caption, std::string text, std::string oldCaption = "") {
  ShareRecord r;
  r.time = time;
  r.computer = "OTHERPC";
  r.user = "ann";
  r.group = std::move(group);
  r.oldCaption = std::move(oldCaption);
  r.caption = std::move(caption);
  // Reads r.caption, because the parameter has been moved from by now. "Phone" gives "hint of
  // Phone", which a later test looks for.
  r.hint = "hint of " + r.caption;
  r.text = std::move(text);
  r.textColor = 255;
  // This is 0x8000000F as a signed 32-bit number, so the round trip also covers a field with a
  // minus sign.
  r.faceColour = -2147483633;
  r.phrase = "ph";
  // 0xFA differs from the field end 0xF9 by one but is plain data here, and must come back as the
  // last byte of the last field.
  r.watch = "Notepad\xFA";
  return r;
}

// Looks at the formatted text before parsing it back. A round trip alone would still pass if both
// directions changed together, and then records already lying in a share file could no longer be
// read.
TEST(ShareRecordTest, ARecordTravelsWholeWithItsLineBreaksAndEndMarks) {
  ShareRecord r = Record(46000.5, "Mail", "Sig", "line one\r\nline two");
  r.shortcutKey = 0x241;
  const std::string plain = FormatShareRecord(r);
  // The time comes first and is written without trailing zeros: "46000.5" is seven bytes, and the
  // field end makes eight.
  EXPECT_EQ(plain.substr(0, 8), "46000.5\xF9");
  // The two bytes of a line break become the single code 0xF0, so a plain record holds no line
  // break of its own.
  EXPECT_NE(plain.find("line one\xF0line two\xF9"), std::string::npos);
  // The last field is closed by 0xF9 too: the mark ends a field, it does not merely stand between
  // two.
  EXPECT_EQ(plain.back(), '\xF9');
  const ParsedShareLine back = ParseShareRecord(plain);
  ASSERT_EQ(back.kind, ShareLineKind::Record);
  EXPECT_DOUBLE_EQ(back.record.time, 46000.5);
  EXPECT_EQ(back.record.text, "line one\r\nline two");
  EXPECT_EQ(back.record.shortcutKey, 0x241);
  EXPECT_EQ(back.record.faceColour, -2147483633);
  EXPECT_EQ(back.record.watch, "Notepad\xFA");
}

// 0xF9 and 0xF0 are letters in the usual code pages (ù, ð; щ, р in Cyrillic), and a stored text
// keeps ý, þ and ÿ behind a zero byte: each comes back as it went, in every field.
TEST(ShareRecordTest, LettersThatShareTheirBytesWithTheRecordsCodesTravelWhole) {
  // Put together from pieces because a zero byte inside a literal would end the string when it is
  // converted from a char pointer.
  const std::string marked = std::string("C:\\Caf") + '\0' + "\xFD.txt";
  const struct {
    const char* name;
    std::string value;
  } cases[] = {
      {"field end", "O\xF9 est"},
      {"line code", "\xF0\xF0 \xD0\xF0"},
      {"zero-marked letter of a stored text", marked},
      {"marks next to each other", std::string("\xF9\xF0") + '\0' + "\xF9"},
      {"a mark at the end", "end\xF9"},
  };
  for (const auto& c : cases) {
    // The same value goes into all nine string fields while the time and the numbers stay
    // ordinary. A mark taken for a field end would shift the fields after it, so the parse would
    // fail or a later field would differ.
    ShareRecord r = Record(46000.5, c.value, c.value, c.value, c.value);
    r.computer = r.user = r.hint = r.phrase = r.watch = c.value;
    const ParsedShareLine back = ParseShareRecord(FormatShareRecord(r));
    ASSERT_EQ(back.kind, ShareLineKind::Record) << c.name;
    const ShareRecord& b = back.record;
    for (const std::string* field : {&b.computer, &b.user, &b.group, &b.oldCaption, &b.caption, &b.hint, &b.text,
                                     &b.phrase, &b.watch}) {
      EXPECT_EQ(*field, c.value) << c.name;
    }
  }
  // A clipboard entry's real line breaks still travel as the line code, next to its letters.
  ShareRecord entry = Record(46000.5, "Clipboard", "", "\xF0\xF9\r\n\xF0");
  // Traced: the text F0 F9 CR LF F0 is written as 00 F0, 00 F9, F0, 00 F0 and then the field end
  // F9. A zero byte goes before each letter that shares a code's byte, while the bare F0 in the
  // middle is the line break.
  const std::string plain = FormatShareRecord(entry);
  EXPECT_NE(plain.find(std::string(1, '\0') + "\xF0" + '\0' + "\xF9\xF0" + '\0' + "\xF0\xF9"), std::string::npos);
  EXPECT_EQ(ParseShareRecord(plain).record.text, entry.text);
}

// The literals are cut after a hex escape wherever the next character is a hex digit, because
// "\xF9C" would be read as one longer escape. The fields run: time, computer, user, group, an
// empty old caption, caption, hint, text, three numbers, phrase, watch.
TEST(ShareRecordTest, RecordsWrittenBeforeTheMarksReadAsTheyAlwaysDid) {
  // Written unmarked: a stored text's own zero-byte mark, a caption's letter 0xF0 and a clipboard
  // entry's line code.
  const std::string old = std::string("46000.5\xF9PC\xF9u\xF9Mail\xF9\xF9" "Cr\xF0me\xF9h\xF9") + "a" + '\0' +
                          "\xFD" "b\xF0" "c\xF9" "0\xF9" "0\xF9" "0\xF9p\xF9w\xF9";
  const ParsedShareLine back = ParseShareRecord(old);
  ASSERT_EQ(back.kind, ShareLineKind::Record);
  EXPECT_EQ(back.record.caption, "Cr\xF0me");
  // Without marks the field decides what 0xF0 means: in the caption it stays a letter, in the text
  // it parses as a line break. The zero byte before 0xFD belongs to the stored text and is kept.
  EXPECT_EQ(back.record.text, std::string("a") + '\0' + "\xFD" "b\r\nc");
  EXPECT_EQ(back.record.phrase, "p");
}

TEST(ShareRecordTest, TimesAreReadWithEitherSeparatorAndAnUnreadableTimeCountsAsNone) {
  // Starts with the end of the time field and holds the twelve fields after it, so a test only has
  // to put a time in front.
  const std::string rest = std::string("\xF9") + "PC\xF9u\xF9g\xF9\xF9" "c\xF9h\xF9t\xF9" "0\xF9" "0\xF9" "0\xF9p\xF9w\xF9";
  EXPECT_DOUBLE_EQ(ParseShareRecord("46000.25" + rest).record.time, 46000.25);
  EXPECT_DOUBLE_EQ(ParseShareRecord("46000,25" + rest).record.time, 46000.25);
  // A bad time does not make the line malformed. It parses as a record with time 0, which counts
  // as old against a share time such as 46000 and is then skipped without an error line.
  EXPECT_EQ(ParseShareRecord("soon" + rest).kind, ShareLineKind::Record);
  EXPECT_DOUBLE_EQ(ParseShareRecord("soon" + rest).record.time, 0);
}

// A table with a shared group "Mail", a group "Private" that is not shared, a shared but locked
// group "Locked" and a shared clipboard group of three entries.
class ShareApply : public ::testing::Test {
protected:
  // Mail is appended first and becomes group 1: groups and buttons are counted from 1 in these
  // tests. The reference AddGroup returns is used up before the next group is appended, so nothing
  // depends on the groups staying in place.
  ShareApply() {
    // Line and Applier share this cipher, so they agree on the key. The case of a foreign key uses
    // a LineCipher without this password.
    cipher.DataFilePassword = "team-key";
    AddGroup("Mail", true, {"Sig", "Address"});
    AddGroup("Private", false, {"Sig"});
    AddGroup("Locked", true, {"Sig"}).Password = "secret";
    GroupRec& clipboard = AddGroup("Clipboard", true, {"a", "b", "c"});
    clipboard.FileStamp = ClipboardGroupStamp;
    table.CurGroup = 1;
  }
  // Makes a button's text from its caption, so "Sig" holds "Sig text". The tests look for that
  // value where a record must leave a button alone.
  GroupRec& AddGroup(const std::string& name, bool shared, std::vector<std::string> captions) {
    GroupRec group;
    group.Name = name;
    group.ShareChanges = shared;
    for (const std::string& caption : captions) group.AddButton(MakeNewButton(caption, "", caption + " text", 1));
    return table.Groups[static_cast<std::size_t>(table.AppendGroup(std::move(group)))];
  }
  // Gives the form a record has inside the file: formatted first, then encrypted as one line.
  std::string Line(const ShareRecord& r) { return cipher.Encrypt(FormatShareRecord(r)); }
  // The applier runs as MYPC and bob, and 46100 is the time it writes into the buttons it changes.
  // The callback makes a clipboard entry's caption from its first three characters, "copied"
  // giving "[cop]". The applier works on the fixture's table, where the tests read the result, and
  // a share time of 0 lets records with a real date count as new.
  ShareFileApplier Applier(double shareTime = 0) {
    return ShareFileApplier(table, cipher, shareTime,
                            {"MYPC", "bob", 46100, [](std::string_view text) { return "[" + std::string(text.substr(0, 3)) + "]"; }});
  }
  // Takes a button number counted from 1 and a group that must exist, since FindGroup answers 0
  // for an unknown name and that is not checked here.
  const ButtonRec& Button(const char* group, int b) {
    return table.Groups[static_cast<std::size_t>(table.FindGroup(group))].Buttons[static_cast<std::size_t>(b)];
  }
  GroupTable table;
  LineCipher cipher;
};

// Each case starts from share time 46000 and the same table. Records for a group that is not
// shared or is locked change no button but still move the share time on to 46005, so they count as
// dealt with; own, old and damaged lines leave it at 46000.
TEST_F(ShareApply, EachRecordIsAppliedSkippedOrReportedAsItsKindWants) {
  ShareRecord own = Record(46010, "Mail", "Sig", "own text", "Sig");
  own.computer = "MYPC";
  own.user = "bob";
  ShareRecord sameComputerOtherUser = Record(46011, "Mail", "Address", "other user", "Address");
  // The user stays "ann", so only the computer matches. Both must match before a record is skipped
  // as this computer's own.
  sameComputerOtherUser.computer = "MYPC";
  ShareRecord badNumber = Record(46012, "Mail", "Sig", "bad number", "Sig");
  std::string badNumberPlain = FormatShareRecord(badNumber);
  // Looks for the number together with the marks on both sides, so the digits 255 inside another
  // field cannot match. The pattern is five bytes long, hence the 5. If Record's text colour
  // changes, the find fails and replace throws.
  badNumberPlain.replace(badNumberPlain.find("\xF9" "255\xF9"), 5, "\xF9red\xF9");
  const struct {
    const char* name;
    std::string line;
    std::string expectSig;      // Mail's button 1 text afterwards
    std::string expectMessage;  // the message's lines after its head
    double expectShareTime;
  } cases[] = {
      {"a newer record of another computer", Line(Record(46005, "Mail", "Sig", "new text", "Sig")), "new text",
       "Sig button updated in Mail group.\n", 46005},
      {"an old record", Line(Record(45999, "Mail", "Sig", "old text", "Sig")), "Sig text", "", 46000},
      {"this computer's and user's own", Line(own), "Sig text", "", 46000},
      {"another user on this computer", Line(sameComputerOtherUser), "Sig text",
       "Address button updated in Mail group.\n", 46011},
      {"a line of another key", LineCipher().Encrypt(FormatShareRecord(Record(46005, "Mail", "Sig", "x", "Sig"))),
       "Sig text", "Error processing share file.\n", 46000},
      {"a line of garbage", "!!not a cipher line!!", "Sig text", "Error processing share file.\n", 46000},
      {"a colour that is no number", cipher.Encrypt(badNumberPlain), "Sig text", "Error processing share file.\n", 46000},
      {"an unreadable time", cipher.Encrypt("soon" + FormatShareRecord(Record(1, "Mail", "Sig", "x", "Sig")).substr(1)),
       "Sig text", "", 46000},
      {"a record of a group not shared here", Line(Record(46005, "Private", "Sig", "x", "Sig")), "Sig text", "", 46005},
      {"a record of a locked group", Line(Record(46005, "Locked", "Sig", "x", "Sig")), "Sig text",
       "Locked group is password protected; its change was not applied.\n", 46005},
  };
  // The case with the unreadable time gives Record the time 1 because that prints as one
  // character, so substr(1) cuts off exactly the time and "soon" takes its place.
  for (const auto& c : cases) {
    // The table is copied here and put back at the end of the round, and the applier is made anew,
    // because messages and share time add up over the lines it is given.
    GroupTable before = table;
    ShareFileApplier applier = Applier(46000);
    applier.ApplyLine(c.line);
    EXPECT_EQ(Button("Mail", 1).Text, c.expectSig) << c.name;
    // Skipped lines add nothing, so their whole message is the head alone.
    EXPECT_EQ(applier.Message(), kShareMessageHead + c.expectMessage) << c.name;
    EXPECT_DOUBLE_EQ(applier.ShareTime(), c.expectShareTime) << c.name;
    EXPECT_EQ(Button("Private", 1).Text, "Sig text") << c.name;
    EXPECT_EQ(Button("Locked", 1).Text, "Sig text") << c.name;
    table = before;
  }
}

// Damaged lines alternate with good ones to show that the applier goes on after each failure. The
// second damaged line adds no second error text, and the one error stands where the first failure
// happened, ahead of both updates.
TEST_F(ShareApply, AMalformedLineIsReportedOnceAndNeverBlocksLaterRecords) {
  ShareFileApplier applier = Applier();
  applier.ApplyLine("garbage one");
  applier.ApplyLine(Line(Record(46001, "Mail", "Sig", "first", "Sig")));
  applier.ApplyLine("garbage two");
  applier.ApplyLine(Line(Record(46002, "Mail", "Address", "second", "Address")));
  EXPECT_EQ(Button("Mail", 1).Text, "first");
  EXPECT_EQ(Button("Mail", 2).Text, "second");
  EXPECT_EQ(applier.Message(), std::string(kShareMessageHead) + "Error processing share file.\n" +
                                   "Sig button updated in Mail group.\nAddress button updated in Mail group.\n");
  // The changed buttons are in group 1, which the fixture made the current group.
  EXPECT_TRUE(applier.RedisplayNeeded());
}

// The order of the four records matters, as each works on the result of those before it. "SIG"
// finds Sig whatever the case and renames it Signature; "Unknown" matches nothing, so the caption
// "address" finds Address; "Nowhere" and "Phone" match nothing, so a third button is made. The
// last record could match that Phone by caption, but its old caption "Signature" is tried first
// and finds button 1.
TEST_F(ShareApply, ButtonsAreFoundByTheirOldCaptionThenTheirCaptionElseMade) {
  ShareFileApplier applier = Applier();
  applier.ApplyLine(Line(Record(46001, "mail", "Signature", "renamed", "SIG")));
  applier.ApplyLine(Line(Record(46002, "Mail", "address", "by caption", "Unknown")));
  applier.ApplyLine(Line(Record(46003, "Mail", "Phone", "new button", "Nowhere")));
  applier.ApplyLine(Line(Record(46004, "Mail", "Phone", "found again", "Signature")));
  const GroupRec& mail = table.Groups[1];
  ASSERT_EQ(mail.NumButtons(), 3);
  EXPECT_EQ(mail.Buttons[1].Name, "Phone");  // "Signature" renamed again, by its old caption
  EXPECT_EQ(mail.Buttons[1].Text, "found again");
  // The button takes the record's spelling of the caption, even when it was found without regard
  // to case.
  EXPECT_EQ(mail.Buttons[2].Name, "address");
  // Two buttons are called Phone by now; this one keeps its text because the last record went to
  // button 1.
  EXPECT_EQ(mail.Buttons[3].Text, "new button");
  EXPECT_EQ(mail.Buttons[3].Hint, "hint of Phone");
  EXPECT_EQ(mail.Buttons[3].TextColor, 255);
  EXPECT_EQ(mail.Buttons[3].ShortcutPhrase, "ph");
  // The edit time is the applier's own 46100, not the record's 46003.
  EXPECT_DOUBLE_EQ(mail.Buttons[3].LastEdited, 46100);
}

// The new group is marked as shared at once; without that, later changes made to it here would
// stay on this computer.
TEST_F(ShareApply, AGroupThisComputerLacksIsMadeSharedSoItsChangesGoBack) {
  ShareFileApplier applier = Applier();
  applier.ApplyLine(Line(Record(46001, "Team", "Hello", "hi")));
  const std::int32_t team = table.FindGroup("Team");
  // FindGroup answers 0 when there is no such group, so this must hold before the number is used
  // as an index.
  ASSERT_NE(team, 0);
  EXPECT_EQ(applier.CreatedGroups(), std::vector<std::int32_t>{team});
  EXPECT_TRUE(table.Groups[static_cast<std::size_t>(team)].ShareChanges);
  EXPECT_EQ(table.Groups[static_cast<std::size_t>(team)].NumButtons(), 1);
  EXPECT_EQ(applier.Message(), std::string(kShareMessageHead) + "Team group created.\nHello button created in Team group.\n");
}

// The entries a, b, c become [cop], a, b: the new one is put in front and c is dropped, so the
// count stays at three.
TEST_F(ShareApply, AClipboardRecordBecomesTheFirstEntryAndTheLastDropsOff) {
  ShareFileApplier applier = Applier();
  applier.ApplyLine(Line(Record(46001, "Clipboard", "", "copied\r\ntext")));
  const GroupRec& clipboard = table.Groups[static_cast<std::size_t>(table.FindGroup("Clipboard"))];
  ASSERT_EQ(clipboard.NumButtons(), 3);
  EXPECT_EQ(clipboard.Buttons[1].Text, "copied\r\ntext");
  // The record brings an empty caption, so the applier's callback makes one from the text.
  EXPECT_EQ(clipboard.Buttons[1].Name, "[cop]");
  // The record carries text colour 255, but a clipboard entry does not take it over.
  EXPECT_EQ(clipboard.Buttons[1].TextColor, 0);
  EXPECT_EQ(clipboard.Buttons[2].Name, "a");
  EXPECT_EQ(clipboard.Buttons[3].Name, "b");
  EXPECT_EQ(applier.Message(), std::string(kShareMessageHead) + "Button updated in Clipboard group.\n");
}

// Sends marked letters to an ordinary group and to the clipboard, then an unmarked record to Mail.
// In the unmarked one, 0xF9 closes the text field and so is not part of the text, which is E4 F0.
TEST_F(ShareApply, LettersReachTheButtonAndTheClipboardEntryAsTheyWereWritten) {
  ShareFileApplier applier = Applier();
  applier.ApplyLine(Line(Record(46001, "Mail", "O\xF9", "\xE4\xF0\xF9", "Sig")));
  applier.ApplyLine(Line(Record(46002, "Clipboard", "", "\xF0\xE0\xE7\r\n\xF9")));
  // A record written before the marks: its 0xF0 in an ordinary text was a letter.
  applier.ApplyLine(cipher.Encrypt(std::string("46003\xF9PC\xF9u\xF9Mail\xF9" "Address\xF9" "Address\xF9h\xF9") +
                                   "\xE4\xF0\xF9" "0\xF9" "0\xF9" "0\xF9\xF9\xF9"));
  EXPECT_EQ(Button("Mail", 1).Name, "O\xF9");
  EXPECT_EQ(Button("Mail", 1).Text, "\xE4\xF0\xF9");
  // Parsing alone would read an unmarked 0xF0 in a text as a line break. For a button of an
  // ordinary group it must end up as the letter.
  EXPECT_EQ(Button("Mail", 2).Text, "\xE4\xF0");
  // The first 0xF0 was marked as a letter and the line break travelled as the bare code, so the
  // two stay apart although they share a byte.
  EXPECT_EQ(Button("Clipboard", 1).Text, "\xF0\xE0\xE7\r\n\xF9");
}

TEST_F(ShareApply, ChangedShortcutKeysAreHandedBackForTheirRegistration) {
  // Address gets a key beforehand, so that a record without one has something to clear.
  table.Groups[1].Buttons[2].ShortcutKey = 0x270;
  ShareRecord keyed = Record(46001, "Mail", "Sig", "x", "Sig");
  keyed.shortcutKey = 0x341;
  ShareRecord cleared = Record(46002, "Mail", "Address", "y", "Address");
  ShareFileApplier applier = Applier();
  applier.ApplyLine(Line(keyed));
  applier.ApplyLine(Line(cleared));
  // Record leaves the key unset, so Sig loses the 0x341 it was given two lines earlier.
  applier.ApplyLine(Line(Record(46003, "Mail", "Sig", "z", "Sig")));  // the key goes again
  // Changes are listed one by one in the order they were applied, not merged per button: Sig
  // appears twice, first gaining its key and then losing it. Whoever registers keys needs the old
  // key to release it and the new one to claim it.
  ASSERT_EQ(applier.KeyChanges().size(), 3u);
  EXPECT_EQ(applier.KeyChanges()[0].newKey, 0x341);
  EXPECT_EQ(applier.KeyChanges()[1].oldKey, 0x270);
  EXPECT_EQ(applier.KeyChanges()[1].newKey, 0);
  EXPECT_EQ(applier.KeyChanges()[2].oldKey, 0x341);
}

class ShareFiles : public ShareApply {
protected:
  // Makes the drive and the folder but no share file, so a test starts in the state where the file
  // has yet to be written.
  ShareFiles() {
    files.AddDrive('S');
    files.MakeFolder("S:\\Team");
  }
  FakeFileSystem files;
};

TEST_F(ShareFiles, TheFileKeepsItsNewestHundredLinesAndIsReplacedWhole) {
  // One more than the file keeps: the 101st append pushes out v1, which leaves v2 to v101.
  for (int i = 1; i <= 101; ++i) {
    ASSERT_TRUE(AppendShareRecord(files, kShare, cipher, Record(46000 + i, "Mail", "Sig", "v" + std::to_string(i))));
  }
  const std::string text = *files.FileContents(kShare);
  std::vector<std::string> plain;
  // Lines are encrypted one at a time, so each is decrypted by itself; the newest stands last.
  for (const std::string& line : SplitLines(text)) plain.push_back(cipher.Decrypt(line));
  ASSERT_EQ(plain.size(), 100u);
  EXPECT_EQ(ParseShareRecord(plain.front()).record.text, "v2");
  EXPECT_EQ(ParseShareRecord(plain.back()).record.text, "v101");
  // Nothing else is left in the folder after all those replacements, such as a half-way file.
  EXPECT_EQ(files.FindFiles("S:\\Team\\*").size(), 1u);
}

TEST_F(ShareFiles, AFileThatCannotBeReadOrWrittenIsLeftAsItWas) {
  ASSERT_TRUE(AppendShareRecord(files, kShare, cipher, Record(46001, "Mail", "Sig", "kept")));
  // A copy, so the later comparisons do not look at the file's changing contents.
  const std::string before = *files.FileContents(kShare);
  // Lets the first rename from here on fail. The append puts its result in place by renaming, so a
  // failure there must leave the old file whole and be reported as false.
  files.FailRenameNumber(1);
  EXPECT_FALSE(AppendShareRecord(files, kShare, cipher, Record(46002, "Mail", "Sig", "lost")));
  EXPECT_EQ(*files.FileContents(kShare), before);
  // While this handle is open the append cannot get at the file. It must give up, and not take the
  // file for an empty one and write only the new record.
  const FileHandle held = files.CreateFileA(kShare, FileAccess::ReadWrite, FileCreation::OpenExisting);
  EXPECT_FALSE(AppendShareRecord(files, kShare, cipher, Record(46003, "Mail", "Sig", "lost")));
  files.CloseHandle(held);
  EXPECT_EQ(*files.FileContents(kShare), before);
}

TEST_F(ShareFiles, AMissingFileAndAMissingFolderAreToldApart) {
  ShareFileApplier applier = Applier();
  EXPECT_EQ(ApplyShareFile(files, kShare, applier), ShareFileState::NoShareFile);
  // The folder can be removed because it is empty: no share file was written in this test.
  files.RemoveDirectoryA("S:\\Team");
  EXPECT_EQ(ApplyShareFile(files, kShare, applier), ShareFileState::FolderMissing);
  // A drive that is not ready gives the same answer as a missing folder, so the caller does not
  // take it for a share that has no records yet.
  files.SetDriveReady('S', false);
  EXPECT_EQ(ApplyShareFile(files, kShare, applier), ShareFileState::FolderMissing);
}

TEST_F(ShareFiles, AHundredMegabyteFileOfJunkIsReportedOnceAndItsRecordsStillApply) {
  std::string text;
  // Room for the 100 MiB of junk and the last record, so the string does not move while it grows.
  // Each junk line is 1002 bytes, which makes over a hundred thousand lines that cannot be read.
  text.reserve(105u << 20);
  const std::string junk(1000, 'Q');
  while (text.size() < (100u << 20)) text += junk + "\r\n";
  // The only good record comes last, so it is reached only if the applier works through all of the
  // junk.
  text += Line(Record(46001, "Mail", "Sig", "after the junk", "Sig")) + "\r\n";
  files.PutFile(kShare, text);
  ShareFileApplier applier = Applier();
  EXPECT_EQ(ApplyShareFile(files, kShare, applier), ShareFileState::Read);
  EXPECT_EQ(Button("Mail", 1).Text, "after the junk");
  EXPECT_EQ(applier.Message(), std::string(kShareMessageHead) + "Error processing share file.\nSig button updated in Mail group.\n");
}

// Each step starts from the mode and path the step before it left behind, so the order cannot be
// changed.
TEST(SharingOptionsTest, TheModesExcludeEachOtherAndNeedAPathOfTheirKind) {
  AdminConfig config;
  config.GroupFile = "S:\\Team\\QuilloraList.qgl";
  // Any value but 0 will do: it makes the reset visible when the path changes.
  config.GroupFileAge = 77;
  // No picker is needed, because the path already ends in .qgl, the kind monitor mode wants.
  SetMonitorMode(config, true, nullptr);
  EXPECT_EQ(ModeOf(config), SharingMode::Monitor);
  // Share mode asks for a folder; cancelled, it stays off and monitor mode is off too.
  SetShareMode(config, true, [] { return std::nullopt; });
  // Monitor mode was given up before the question was asked, so cancelling does not bring it back.
  EXPECT_EQ(ModeOf(config), SharingMode::Off);
  SetShareMode(config, true, [] { return std::optional<std::string>(ShareFileIn("S:\\Team")); });
  EXPECT_EQ(ModeOf(config), SharingMode::Share);
  EXPECT_EQ(config.GroupFile, "S:\\Team\\Quillora.qsf");
  // The age belonged to the file at the old path and says nothing about the new one.
  EXPECT_EQ(config.GroupFileAge, 0);
  // The extension is compared exactly.
  SetMonitorMode(config, true, [] { return std::optional<std::string>("S:\\Team\\List.QGL"); });
  // "List.QGL" is refused because its ending is not exactly .qgl, and share mode had been left
  // already, so no mode remains.
  EXPECT_EQ(ModeOf(config), SharingMode::Off);
  SetShareMode(config, false, nullptr);
  EXPECT_EQ(ModeOf(config), SharingMode::Off);
}

}  // namespace
}  // namespace qlr
