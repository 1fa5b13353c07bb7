// The paste functions: what reaches the target through the clipboard, and what the clipboard
// holds afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "engine/functions/PasteFunctions.h"

namespace qlr {
namespace {

// Runs paste commands against a simulated desktop and checks what arrives in the target's edit
// window, which keys were sent, and what the clipboard and the viewer-chain flags look like
// afterwards. A test first arranges clipboard, files and dialog answers, then types a command
// text, then reads the results. Time passes only on the simulated clock and message pump, so
// anything that has to happen during a paste is posted to the pump before the paste starts.
class Pasting : public LanguageFixture {
protected:
  // Bounds the pump, so a paste that waits for something that never comes ends the test instead of
  // hanging it.
  Pasting() { sim.pump.SetCallLimit(100000); }
  FakeEditWindow& Edit() { return *target.edit; }
  std::string LastMessage() const { return dialogs.shown().empty() ? "" : dialogs.shown().back().text; }
};

struct PasteCase {
  std::string text;
  std::string arrives;
};

// The fixture base already is a gtest test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class Pastes : public Pasting, public ::testing::WithParamInterface<PasteCase> {};

// The clipboard starts with the user's text, so finding it empty proves that the paste cleared it
// and not that it never held anything.
TEST_P(Pastes, ArriveAndLeaveTheClipboardEmpty) {
  sim.clipboard.text = "the user's";
  Type(GetParam().text);
  EXPECT_EQ(Typed(), GetParam().arrives) << GetParam().text;
  EXPECT_FALSE(sim.clipboard.text.has_value());
  EXPECT_FALSE(engine.ClipboardViewer.InViewerChain);
}

// Key items inside the paste become characters: {enter} gives CR LF and {TAB} a tab, also when
// they come out of a variable. The last case pastes nothing, yet still has to leave the clipboard
// empty.
INSTANTIATE_TEST_SUITE_P(
    Texts, Pastes,
    ::testing::Values(PasteCase{"{PASTE Line 1{enter}Line 2}", "Line 1\r\nLine 2"},
                      PasteCase{"{PASTE a{TAB}b{Enter}}", "a\tb\r\n"},
                      PasteCase{"{VAR1=x{Enter}y}{PASTE <{VAR1}>}", "<x\r\ny>"},
                      PasteCase{"{PASTE {b}old}", "{b}old"},  // no other item runs inside it
                      PasteCase{"a{PASTE }b", "ab"}));

TEST_F(Pasting, PasteKeysAreControlV) {
  Type("{PASTE x}");
  EXPECT_EQ(Events(), "+Ctrl +V -V -Ctrl");
}

// The target reads the clipboard 200 ms after the keys. With the default wait the text is already
// gone by then, and the extra 500 ms show that it is lost, not merely late. A wait of 300 ms
// outlasts the delay, so only the second paste arrives.
TEST_F(Pasting, ASlowTargetIsGivenTheConfiguredWait) {
  Edit().pasteDelayMs = 200;
  Type("{PASTE slow}");
  sim.clock.Advance(500);
  EXPECT_EQ(Typed(), "");  // emptied before the target read it
  engine.PasteWaitMs = 300;
  Type("{PASTE slow}");
  EXPECT_EQ(Typed(), "slow");
}

// From 20 ms on, the next five attempts to open the clipboard are refused. Emptying it therefore
// has to be retried; a single attempt would leave "x" behind.
TEST_F(Pasting, TheClipboardIsEmptiedOnceTheTargetLetsGoOfIt) {
  // Opened to put the text on; then held by the target for a while after Ctrl+V.
  sim.pump.PostMessageAt(20, [this] { sim.clipboard.busyOpens = 5; });
  Type("{PASTE x}");
  EXPECT_EQ(Typed(), "x");
  EXPECT_FALSE(sim.clipboard.text.has_value());
}

// A thousand refusals outlast the retries. The failure leaves the run as an exception, so the "y"
// after the paste is not typed either.
TEST_F(Pasting, ALockedClipboardEndsTheRun) {
  sim.clipboard.busyOpens = 1000;
  EXPECT_THROW(Type("{PASTE x}y"), std::runtime_error);
  EXPECT_EQ(Typed(), "");
}

TEST_F(Pasting, TheViewerChainIsJoinedOnlyWhenNotAMemberAndWithoutTheListener) {
  engine.ClipboardViewer.InViewerChain = true;  // the capture is a member already
  Type("{PASTE x}");
  EXPECT_TRUE(engine.ClipboardViewer.InViewerChain) << "the paste must not leave what it did not join";
  // Resets the flags, so that the second half starts as a non-member and only the format listener
  // keeps the paste out of the chain.
  engine.ClipboardViewer = ClipboardViewerState{};
  engine.ClipboardViewer.UsesFormatListener = true;
  Type("{PASTE y}");
  EXPECT_FALSE(engine.ClipboardViewer.InViewerChain);
  EXPECT_EQ(Typed(), "xy");
}

// The lone LF after "one" arrives as CR LF, while breaks that already are CR LF are not doubled
// and the final one is kept.
TEST_F(Pasting, PasteFileKeepsItsLinesAndTheirBreaks) {
  sim.files.PutFile("C:\\notes.txt", "one\ntwo\r\nthree\r\n");
  Type("{PASTEFILE C:\\notes.txt}");
  EXPECT_EQ(Typed(), "one\r\ntwo\r\nthree\r\n");
  EXPECT_FALSE(sim.clipboard.text.has_value());
}

TEST_F(Pasting, MissingFilesShowTheirBoxAndTypingGoesOn) {
  dialogs.PushResult(mrOk);
  dialogs.PushResult(mrOk);
  Type("{PASTEFILE c:\\missing.txt}a{PASTEPIC c:\\missing.png}b");
  EXPECT_EQ(Typed(), "ab");
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[0].text, "Unable to paste file:\n\nc:\\missing.txt\n\nFile not found.");
  EXPECT_EQ(dialogs.shown()[0].type, MsgDlgType::mtError);
  EXPECT_EQ(dialogs.shown()[1].text, "Unable to paste picture:\n\nc:\\missing.png\n\nFile not found.");
}

// Variable 1 holds "x", so an expanded argument would look for C:\x.txt, which does not exist, and
// nothing would be pasted.
TEST_F(Pasting, PasteFileArgumentIsNotExpanded) {
  sim.files.PutFile("C:\\{VAR1}.txt", "odd");
  Type("{VAR1=x}{PASTEFILE C:\\{VAR1}.txt}");
  EXPECT_EQ(Typed(), "odd");
}

// A picture needs both entries: PutFile makes the file exist, and pictureFiles makes the fake
// clipboard accept it as a picture.
TEST_F(Pasting, PictureGoesOnTheClipboardAndStaysThere) {
  sim.files.PutFile("C:\\logo.png", "png");
  sim.clipboard.pictureFiles.insert("C:\\logo.png");
  Type("{PASTEPIC C:\\logo.png}");
  EXPECT_EQ(sim.clipboard.picture, "C:\\logo.png");
  EXPECT_EQ(Events(), "+Ctrl +V -V -Ctrl");
}

// The wait triples after each refusal, from 5 ms to 405 ms. Four refusals cost 200 ms and the
// fifth try succeeds; five cost 605 ms, because the last wait is spent too, and the picture is
// given up.
TEST_F(Pasting, ABusyClipboardIsTriedFiveTimesForAPicture) {
  sim.files.PutFile("C:\\logo.png", "png");
  sim.clipboard.pictureFiles.insert("C:\\logo.png");
  sim.clipboard.busyOpens = 4;
  Type("{PASTEPIC C:\\logo.png}");
  EXPECT_EQ(sim.clipboard.picture, "C:\\logo.png");
  EXPECT_EQ(sim.clock.Elapsed(), 5u + 15 + 45 + 135);

  // Clears the first picture, which would otherwise hide that the second run put none on the
  // clipboard.
  sim.clipboard.picture.reset();
  sim.clipboard.busyOpens = 5;
  const std::uint64_t before = sim.clock.Elapsed();
  Type("{PASTEPIC C:\\logo.png}x");
  EXPECT_FALSE(sim.clipboard.picture.has_value());
  EXPECT_EQ(sim.clock.Elapsed() - before, 5u + 15 + 45 + 135 + 405);
  EXPECT_EQ(Events().find("+V"), Events().rfind("+V")) << "only the first picture was pasted";
}

TEST_F(Pasting, AFileThatIsNoPictureIsReported) {
  sim.files.PutFile("C:\\notes.png", "text");
  dialogs.PushResult(mrOk);
  Type("{PASTEPIC C:\\notes.png}x");
  EXPECT_EQ(LastMessage(), "Unable to paste picture:\n\nC:\\notes.png\n\nThe file is not a picture.");
  EXPECT_EQ(Typed(), "x");
}

// An entry is what another program copied: pasted exactly as it was copied, its braces and
// line breaks included; a copied "{VAR7}" never shows what variable 7 holds.
TEST_F(Pasting, ClipButtonPastesAnEntryOfTheClipboardGroupExactly) {
  host.clipboardEntries = std::vector<std::string>{"first", "second{enter}line\r\n{VAR7}{DATE}\t{VAR1 GETCLIP}"};
  // Entries count from 1, so with two of them 3 and 0 are out of range and "x" is no number; all
  // three paste nothing and show no box.
  Type("{CLIPBUTTON 3}{CLIPBUTTON x}{CLIPBUTTON 0}");
  EXPECT_EQ(Typed(), "");
  Type("{VAR7=secret}{VAR1=2}{CLIPBUTTON {VAR1}}");
  EXPECT_EQ(Typed(), "second{enter}line\r\n{VAR7}{DATE}\t{VAR1 GETCLIP}");
  // The pasted entry contains {VAR1 GETCLIP}; had it run, variable 1 would no longer hold the "2"
  // that chose the entry.
  EXPECT_EQ(Var(1), "2");
}

TEST_F(Pasting, ClipButtonWithoutAClipboardGroupStopsTheRun) {
  dialogs.PushResult(mrOk);
  Type("{CLIPBUTTON 1}x");
  EXPECT_FALSE(host.IsBlinkTimerEnabled());
  EXPECT_EQ(host.haltsLeavingFocus, 1) << "the stop took the focus from the target";
  EXPECT_EQ(LastMessage(),
            "Typing has been stopped because the ClipButton function\nis not available in this version of Quillora.");
  EXPECT_EQ(Typed(), "");
}

// Select takes a start and a length, so 4,3 marks "abc". The clipboard ends with the bare
// selection, not the wrapped text.
TEST_F(Pasting, WrapSurroundsTheSelectionAndLeavesItOnTheClipboard) {
  Edit().SetText("say abc now");
  Edit().Select(4, 3);
  Type("{WRAP (,)}");
  EXPECT_EQ(Typed(), "say (abc) now");
  EXPECT_EQ(sim.clipboard.text, "abc");
}

// Everything after the first comma is the closing part, so the second comma is typed as part of
// it.
TEST_F(Pasting, WrapSplitsAtTheFirstComma) {
  Edit().SetText("abc");
  Edit().Select(0, 3);
  Type("{WRAP <b>,</b>,}");
  EXPECT_EQ(Typed(), "<b>abc</b>,");
}

TEST_F(Pasting, WrapWithoutACommaDoesNothingNotEvenCopy) {
  sim.clipboard.text = "kept";
  Type("{WRAP x}");
  EXPECT_EQ(Events(), "");
  EXPECT_EQ(sim.clipboard.text, "kept");
}

TEST_F(Pasting, PasteStringPastesTheWholeTextAsItStandsAndKeepsIt) {
  // PasteString is called directly here and not through Type, so host and engine have to be put
  // into a run by hand.
  host.StartRun();
  engine.BeginRun();
  PasteFunctions::PasteString(engine, "{Enter} stays\r\nas written");
  EXPECT_EQ(Typed(), "{Enter} stays\r\nas written");
  EXPECT_EQ(sim.clipboard.text, "{Enter} stays\r\nas written");
  EXPECT_FALSE(engine.ClipboardViewer.PastingNow);
  EXPECT_TRUE(engine.ClipboardViewer.InViewerChain) << "no change was seen: the capture takes its place again";
}

TEST_F(Pasting, PasteStringMarksItsOwnPasteForTheCapture) {
  bool pastingSeen = false;
  // Runs while PasteString pumps messages, which is the only moment the paste mark can be seen.
  // Reporting the change as seen is what keeps InViewerChain false at the end, in contrast to the
  // test above.
  sim.pump.PostMessage([&] {
    pastingSeen = engine.ClipboardViewer.PastingNow;
    engine.ClipboardViewer.ClipboardChangeSeen = true;  // the capture saw the change
  });
  host.StartRun();
  PasteFunctions::PasteString(engine, "entry");
  EXPECT_TRUE(pastingSeen);
  EXPECT_FALSE(engine.ClipboardViewer.InViewerChain);
  EXPECT_FALSE(engine.ClipboardViewer.PastingNow);
}

}  // namespace
}  // namespace qlr
