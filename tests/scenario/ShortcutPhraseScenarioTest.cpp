// Shortcut phrases on the simulated desktop: the user's keys reach the program through the hook
// library, the phrase is offered over the user's window and the activation key replaces it.
#include <gtest/gtest.h>

#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"
#include "support/ProgramFixture.h"

namespace qlr {
namespace {

// Plays a user typing in an editor on the simulated desktop and checks what the program offers and
// types there. Start adds a group to the program's table, saves so that the phrases know its
// buttons, and brings the editor to the front, so it comes before the first key of a test.
// UserTypes and UserTaps then send keys and let time run on, and the tests read the hint window,
// the phrase buffer and the editor's text.
class ShortcutPhraseScenario : public ::testing::Test {
protected:
  ShortcutPhraseScenario() {
    FakeWindow& window = p.sim.desktop.OpenEditorWindow("Letter - Editor");
    // The hint's place is checked against these edges: top 100, left 200, right 1000.
    window.rect = Rect{200, 100, 1000, 700};
    editor = window.handle;
  }
  TMainForm& Form() { return p.program.MainForm(); }
  std::string Typed() { return p.sim.desktop.Find(editor)->edit->text(); }

  // The program started with a group "Mail" whose second button has the phrase "sig"; the user
  // works in the editor.
  void Start(const std::string& buttonText = "Best regards") {
    ASSERT_TRUE(p.Start());
    GroupRec mail = MakeNewGroup("Mail", 0);
    // One entry is left as index 0, so Greeting becomes button 1 and Signature button 2, the
    // numbers the tests use.
    mail.Buttons.resize(1);
    mail.AddButton(MakeNewButton("Greeting", "", "Hello", 0));
    mail.AddButton(MakeNewButton("Signature", "", buttonText, 0));
    mail.Buttons[2].ShortcutPhrase = "sig";
    p.program.Table().AppendGroup(std::move(mail));
    p.program.Store().GroupOrder().push_back("Mail");
    Form().BuildGroupListAndMenus();
    // The full save is where changed buttons reach the phrases.
    Form().SaveSettings();
    p.sim.desktop.SetForegroundWindow(editor);
    p.Wait(60);
    // The wait gives the tracker time to notice the editor. A failed ASSERT leaves only this
    // helper; the calling test runs on.
    ASSERT_EQ(Form().Tracker().TargetWindow(), editor);
  }
  // Key codes of letters are their capitals, so "sig" is tapped as S, I, G. Keep to letters,
  // digits and spaces: a full stop, 0x2E, would be the Delete key.
  void UserTypes(const std::string& letters) {
    for (char letter : letters) p.sim.keyboard.UserTap(static_cast<std::uint8_t>(std::toupper(static_cast<unsigned char>(letter))));
    p.Wait(20);
  }
  // The longer wait lets a run started by the key finish typing before the text is read.
  void UserTaps(std::uint8_t key) {
    p.sim.keyboard.UserTap(key);
    p.Wait(500);
  }

  testsupport::ProgramOnDesktop p;
  WindowHandle editor = 0;
};

TEST_F(ShortcutPhraseScenario, ThePhraseIsOfferedOverTheWindowAndReplacedByTheButtonsText) {
  Start();
  UserTypes("dear ann sig");
  ASSERT_TRUE(Form().PhraseHint().Visible());
  EXPECT_EQ(Form().PhraseHint().HintText(), "Mail - Signature");
  const Rect& hint = Form().PhraseHint().BoundsRect();
  EXPECT_EQ(hint.top, 102) << "just below the top of the window the user types in";
  // Equal margins: a hint 200 wide would span 500 to 700, with 300 free on either side.
  EXPECT_EQ(hint.left - 200, 1000 - hint.right) << "centred on it";
  UserTaps(vk::Control);
  EXPECT_EQ(Typed(), "dear ann Best regards") << "the phrase is erased, nothing else";
  EXPECT_FALSE(Form().PhraseHint().Visible());
}

TEST_F(ShortcutPhraseScenario, EitherCtrlKeyIsTheActivationKey) {
  // The hook reports the left and right keys by the generic code.
  Start();
  std::string expected;
  for (const std::uint8_t ctrl : {vk::LControl, vk::RControl}) {
    SCOPED_TRACE(static_cast<int>(ctrl));
    // The space parts the phrase from the text of the round before; it stays when the phrase is
    // erased.
    UserTypes(" sig");
    ASSERT_TRUE(Form().PhraseHint().Visible());
    UserTaps(ctrl);
    expected += " Best regards";
    EXPECT_EQ(Typed(), expected);
  }
}

TEST_F(ShortcutPhraseScenario, TheProgramsOwnTypingNeverCompletesAPhrase) {
  // The button's own text holds the phrase twice, so a buffer that took the program's keys would
  // end on "sig" and offer again.
  Start("sig sig");
  UserTypes("sig");
  UserTaps(vk::Control);
  EXPECT_EQ(Typed(), "sig sig");
  EXPECT_FALSE(Form().PhraseHint().Visible()) << "the typed text offered nothing";
  EXPECT_EQ(Form().Phrases().PhraseBuffer(), "") << "the run took its own keys";
}

TEST_F(ShortcutPhraseScenario, CtrlWithAnotherKeyDeclinesTheOffer) {
  Start();
  UserTypes("sig");
  p.sim.keyboard.UserKeyDown(vk::Control);
  p.sim.keyboard.UserTap('C');
  p.sim.keyboard.UserKeyUp(vk::Control);
  // As long as after a lone tap, so a run started by mistake would have shown its text.
  p.Wait(500);
  EXPECT_FALSE(Form().PhraseHint().Visible());
  EXPECT_EQ(Typed(), "sig") << "nothing was typed; the editor took Ctrl+C as a command";
}

TEST_F(ShortcutPhraseScenario, WhatWasTypedBeforeTheSessionWasLockedIsForgotten) {
  Start();
  EXPECT_EQ(p.sim.systemInfo.sessionNotified.count(p.program.QlrForm().Handle()), 1u);
  UserTypes("si");
  ui::WindowMessage lock{wm::SessionChange, kSessionLockEvent, 0, 0};
  p.program.QlrForm().Perform(lock);
  EXPECT_EQ(Form().Phrases().PhraseBuffer(), "");
  // Had the buffer kept "si", this letter would complete "sig".
  UserTypes("g");
  EXPECT_FALSE(Form().PhraseHint().Visible());
}

TEST_F(ShortcutPhraseScenario, AnotherWindowInFrontEmptiesTheBuffer) {
  Start();
  UserTypes("si");
  // The new window comes to the front by opening, and the wait lets the program see the change
  // before the editor returns.
  p.sim.desktop.OpenEditorWindow("Notes - Editor");
  p.Wait(60);
  p.sim.desktop.SetForegroundWindow(editor);
  p.Wait(60);
  UserTypes("g");
  EXPECT_FALSE(Form().PhraseHint().Visible()) << "the s and i belonged to the editor's earlier turn";
}

TEST_F(ShortcutPhraseScenario, AWatchOfferIsPressedWithTheActivationKey) {
  Start();
  GroupTable& table = p.program.Table();
  const int mail = table.FindGroup("Mail");
  table.Groups[static_cast<std::size_t>(mail)].Buttons[1].WindowWatch = "Letter";
  Form().SaveSettings();
  // Leaving the editor and coming back makes it arrive in front anew, now with the watch saved.
  p.sim.desktop.SetForegroundWindow(p.program.MainForm().Handle());
  p.Wait(60);
  p.sim.desktop.SetForegroundWindow(editor);
  p.Wait(60);
  ASSERT_TRUE(Form().PhraseHint().Visible());
  // The keyword is the group's index and the button's, parted by a comma.
  EXPECT_EQ(Form().PhraseHintKeyword(), std::to_string(mail) + ",1");
  UserTaps(vk::Control);
  // No phrase was typed for this offer, so the text stands alone and nothing is erased.
  EXPECT_EQ(Typed(), "Hello");
}

}  // namespace
}  // namespace qlr
