// The button window's window menu, its roll-up, its fading when left alone, the show command and
// the end of the program, on the simulated desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/buttonwindow/OwnSystemCommands.h"
#include "editor/QlrForm.h"
#include "platform/FileHelpers.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"
#include "support/ProgramFixture.h"
#include "ui/Label.h"
#include "ui/MessageDialog.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

using ui::headless::ChooseSystemMenuItem;

// Windows passes the part of the window that was hit in wParam of its non-client mouse messages: 2
// for the caption, 1 for the client area.
constexpr std::uintptr_t kCaptionHit = 2, kClientHit = 1;

// Each test starts the program itself with StartAndTrack, then acts through menus, keys or raw
// window messages. A modal window blocks the call that opens it, so its answer is queued before
// the action, in the order the windows will open.
class WindowChromeScenario : public ::testing::Test {
protected:
  // The editor window is opened before the program starts, because StartAndTrack needs its handle.
  // The member p is already constructed when this body runs.
  WindowChromeScenario() { editor = p.sim.desktop.OpenEditorWindow("Letter - Editor").handle; }
  TMainForm& Form() { return p.program.MainForm(); }
  Options& Opts() { return p.program.Opts(); }
  std::string DataFile(const std::string& name) const {
    return std::string(testsupport::ProgramOnDesktop::kDataDir) + name;
  }
  void StartAndTrack() { ASSERT_TRUE(p.StartAndTrack(editor)); }
  // Returns what Perform returns. The tests read true as handled by the form, and false as left to
  // the system's usual handling, even when the form has also reacted to the message.
  bool Send(ui::Form& form, std::uint32_t msg, std::uintptr_t wParam = 0) {
    ui::WindowMessage message{msg, wParam, 0, 0};
    return form.Perform(message);
  }
  // For messages whose answer matters: the handler writes it into the message's result field,
  // which starts at 0, so a 1 read back was put there by the form.
  std::intptr_t SendForResult(ui::Form& form, std::uint32_t msg, std::uintptr_t wParam = 0) {
    ui::WindowMessage message{msg, wParam, 0, 0};
    form.Perform(message);
    return message.result;
  }
  std::vector<std::string> MenuCaptions() {
    std::vector<std::string> captions;
    for (const auto& command : Form().SystemMenu().Commands()) captions.push_back(command.caption);
    return captions;
  }
  // The result of Find is dereferenced unchecked, so the command must be in the menu, even if
  // greyed.
  bool Enabled(std::uint32_t id) { return Form().SystemMenu().Find(static_cast<int>(id))->enabled; }
  // The next query is answered with this text (nullptr: cancelled); a message box after it is
  // answered with OK and its text kept.
  void AnswerPassword(const char* typed) {
    // Captures the bare pointer, so the text must live until the query opens. An empty string
    // differs from nullptr: it types nothing but still confirms with Return.
    p.backend.AnswerNextModal([typed](ui::Form& form) {
      if (typed == nullptr) {
        ui::headless::PressKey(form, vk::Escape);
        return;
      }
      ui::headless::TypeText(form, typed);
      ui::headless::PressKey(form, vk::Return);
    });
  }
  void AnswerMessage() {
    p.backend.AnswerNextModal([this](ui::Form& form) {
      // The cast holds only if the next modal window is a message box, so the queue order must
      // match the program. The text is read before Return closes the box.
      messages.push_back(static_cast<ui::MessageDialogForm&>(form).Message.Caption());
      ui::headless::PressKey(form, vk::Return);
    });
  }
  // Starts the idle fade after the activity of now and lets it run to its end.
  void LeaveAlone(const char* level) {
    // The options are set before ResetFadeTimer starts the countdown. FadeTime is text in minutes,
    // so "1" takes up the first 60000 ms of the wait; the other 4000 ms are 400 slices, more than
    // the 155 levels from 255 down to 100.
    Opts().FadeOutMode = true;
    Opts().FadeTime = "1";
    Opts().FadeLevel = level;
    Form().ResetFadeTimer();
    p.Wait(60000 + 4000);  // a step lasts at least one of the wait's 10 ms slices
  }

  testsupport::ProgramOnDesktop p;
  WindowHandle editor = 0;
  std::vector<std::string> messages;
};

TEST_F(WindowChromeScenario, TheWindowMenuHasTheOwnCommandsAboveWhatIsLeftOfTheSystems) {
  StartAndTrack();
  // Compares the whole list, so an extra, missing or misplaced command fails too.
  EXPECT_EQ(MenuCaptions(), (std::vector<std::string>{"RollUp", "Save Position Now", "Forget Position",
                                                      "Manual Fade In/Out", "Search\tAlt+F", "Settings"}));
  EXPECT_TRUE(Form().SystemMenu().SizeCommandsRemoved());
  EXPECT_FALSE(Enabled(kForgetPositionCommand)) << "the example group has no place to forget";

  int searchWindows = 0;
  p.CloseSearchWindowWhenItOpens(searchWindows);
  ChooseSystemMenuItem(Form(), "Search\tAlt+F");
  EXPECT_EQ(searchWindows, 1);
  int settingsWindows = 0;
  p.CloseSettingsWindowWhenItOpens(settingsWindows);
  ChooseSystemMenuItem(Form(), "Settings");
  EXPECT_EQ(settingsWindows, 1);
}

TEST_F(WindowChromeScenario, AltFOpensTheSearchFromTheButtonWindowAndFromTheEditWindow) {
  StartAndTrack();
  int searchWindows = 0;
  p.CloseSearchWindowWhenItOpens(searchWindows);
  ui::headless::PressKey(Form(), 'F', ui::ssAlt);
  EXPECT_EQ(searchWindows, 1);
  // The shift state must match exactly: Alt+Shift and Alt+Ctrl contain Alt and still must not
  // search. No closer is queued here, as no window should open.
  for (const ui::ShiftState other : {0u, ui::ssCtrl, ui::ssAlt | ui::ssShift, ui::ssAlt | ui::ssCtrl}) {
    ui::headless::PressKey(Form(), 'F', other);
  }
  ui::headless::PressKey(Form(), 'G', ui::ssAlt);
  EXPECT_EQ(searchWindows, 1) << "only Alt+F searches";

  p.program.Table().CurButton = 1;
  // The windows are nested: EditMenuClick opens the edit window, and Alt+F inside it opens the
  // search. Hence this answer is queued first and the search closer second, and the Close click
  // runs after the search has gone.
  p.backend.AnswerNextModal([](ui::Form& window) {
    ui::headless::PressKey(window, 'F', ui::ssAlt);
    ui::headless::Click(static_cast<TQlrForm&>(window).CloseButton);
  });
  p.CloseSearchWindowWhenItOpens(searchWindows);
  Form().EditMenuClick();
  EXPECT_EQ(searchWindows, 2);
}

TEST_F(WindowChromeScenario, RollUpLeavesTheGroupNameBarAndUnRollOrACaptionDoubleClickBringsTheGroupBack) {
  StartAndTrack();
  const int fullWidth = Form().ClientWidth(), fullHeight = Form().ClientHeight();
  // If the group were no taller than its name bar, the height checks below could not tell rolled
  // up from unrolled.
  ASSERT_GT(fullHeight, Form().Selector().CatName().Height());

  ChooseSystemMenuItem(Form(), "RollUp");
  EXPECT_TRUE(Form().Chrome().RolledUp());
  EXPECT_EQ(Form().ClientWidth(), Opts().ButtonWidth);
  EXPECT_EQ(Form().ClientHeight(), Form().Selector().CatName().Height());
  EXPECT_EQ(MenuCaptions()[0], "UnRoll");

  ChooseSystemMenuItem(Form(), "UnRoll");
  EXPECT_FALSE(Form().Chrome().RolledUp());
  EXPECT_EQ(Form().ClientWidth(), fullWidth);
  EXPECT_EQ(Form().ClientHeight(), fullHeight);
  EXPECT_EQ(MenuCaptions()[0], "RollUp");

  EXPECT_FALSE(Send(Form(), wm::NcLButtonDblClk, kClientHit)) << "only the caption rolls up";
  EXPECT_FALSE(Form().Chrome().RolledUp());
  EXPECT_TRUE(Send(Form(), wm::NcLButtonDblClk, kCaptionHit));
  EXPECT_TRUE(Form().Chrome().RolledUp());
  EXPECT_TRUE(Send(Form(), wm::NcLButtonDblClk, kCaptionHit));
  EXPECT_EQ(Form().ClientHeight(), fullHeight);
}

TEST_F(WindowChromeScenario, TheEndOfAMoveOrSizePaintsTheShownButtonsAndTheWindowAgain) {
  StartAndTrack();
  const int buttons = Form().ShownGroup().NumButtons();
  ASSERT_GT(buttons, 0);
  // Controls are counted from 1, so a filler 0 takes index 0; with three buttons the vector holds
  // four elements.
  std::vector<int> before{0};  // element i: of button i
  for (int i = 1; i <= buttons; ++i) before.push_back(ui::headless::RepaintsOf(Form().Grid().Control(i)));
  const int windowBefore = ui::headless::RepaintsOf(Form());

  EXPECT_FALSE(Send(Form(), wm::ExitSizeMove)) << "the system ends the move as usual";
  // Exactly one more repaint is expected, for the window here and for each button below, so a
  // doubled repaint fails as well as a lacking one.
  EXPECT_EQ(ui::headless::RepaintsOf(Form()), windowBefore + 1);
  for (int i = 1; i <= buttons; ++i) {
    EXPECT_EQ(ui::headless::RepaintsOf(Form().Grid().Control(i)), before[static_cast<std::size_t>(i)] + 1)
        << "button " << i;
  }
}

TEST_F(WindowChromeScenario, ANewCellSizeWhileRolledUpKeepsOnlyTheGroupNameBarUntilUnRoll) {
  StartAndTrack();
  struct Case {
    const char* answer;
    // A pointer to the menu handler lets the width and the height command go through the same
    // steps.
    void (TMainForm::*command)();
  };
  const Case cases[] = {{"120", &TMainForm::SetButtonWidthClick}, {"30", &TMainForm::MenuButtonHeightClick}};
  for (const Case& c : cases) {
    ChooseSystemMenuItem(Form(), "RollUp");
    p.backend.AnswerNextModal([&c](ui::Form& query) {
      ui::headless::TypeText(query, c.answer);
      ui::headless::PressKey(query, vk::Return);
    });
    (Form().*c.command)();
    EXPECT_TRUE(Form().Chrome().RolledUp()) << c.answer;
    // The option is read after the command has run, so in the first round this compares with the
    // new width of 120, not the old one.
    EXPECT_EQ(Form().ClientWidth(), Opts().ButtonWidth) << c.answer;
    EXPECT_EQ(Form().ClientHeight(), Form().Selector().CatName().Height()) << c.answer;

    ChooseSystemMenuItem(Form(), "UnRoll");
    EXPECT_GT(Form().ClientHeight(), Form().Selector().CatName().Height()) << c.answer << ": the whole group shows again";
  }
  // Both typed values reached the options although the window was rolled up when they were
  // entered.
  EXPECT_EQ(Opts().ButtonWidth, 120);
  EXPECT_EQ(Opts().ButtonHeight, 30);
}

TEST_F(WindowChromeScenario, AWindowLeftRolledUpComesBackRolledUpAtTheNextStart) {
  StartAndTrack();
  ChooseSystemMenuItem(Form(), "RollUp");
  ui::WindowMessage exit{0x0112, kExitCommand, 0, 0};
  ASSERT_TRUE(Form().Perform(exit));
  ASSERT_TRUE(p.program.App().Terminated());

  testsupport::RecordingFeatures standIns;
  // A second program on the same ports sees the files the first one left, which makes it the next
  // start. It takes the address of standIns, so that object is declared first and destroyed last.
  Program again(p.ports, p.backend, &standIns);
  ASSERT_TRUE(again.Create());
  EXPECT_TRUE(again.MainForm().Chrome().RolledUp());
  EXPECT_EQ(again.MainForm().ClientHeight(), again.MainForm().Selector().CatName().Height());
  EXPECT_EQ(again.MainForm().SystemMenu().Commands()[0].caption, "UnRoll");
  again.Shutdown();
}

TEST_F(WindowChromeScenario, SavePositionNowKeepsTheGroupsPlaceAndForgetPositionLetsItGo) {
  StartAndTrack();
  Form().SetBounds(300, 200, Form().Width(), Form().Height());
  ChooseSystemMenuItem(Form(), "Save Position Now");
  const GroupRec& shown = Form().ShownGroup();
  EXPECT_TRUE(shown.RememberPosition);
  EXPECT_EQ(shown.WindowLocationX, 300);
  EXPECT_EQ(shown.WindowLocationY, 200);
  EXPECT_TRUE(Enabled(kForgetPositionCommand));

  // Moves the window away first, so that a Left of 300 can come only from GroupListChange. The
  // same move after Forget Position shows the reverse: the window stays at 50.
  Form().SetBounds(50, 60, Form().Width(), Form().Height());
  Form().GroupListChange();
  EXPECT_EQ(Form().Left(), 300) << "showing the group puts the window at its place";

  ChooseSystemMenuItem(Form(), "Forget Position");
  EXPECT_FALSE(Form().ShownGroup().RememberPosition);
  EXPECT_FALSE(Enabled(kForgetPositionCommand));
  Form().SetBounds(50, 60, Form().Width(), Form().Height());
  Form().GroupListChange();
  EXPECT_EQ(Form().Left(), 50);
}

TEST_F(WindowChromeScenario, LeftAloneTheWindowFadesToItsLevelAndAPressOnTheCaptionMakesItOpaque) {
  StartAndTrack();
  LeaveAlone("128");
  EXPECT_TRUE(Form().AlphaBlend());
  EXPECT_EQ(Form().AlphaBlendValue(), 128);
  // The timer has stopped once the level is reached, so the fade does not run on below 128.
  EXPECT_FALSE(Form().Chrome().FadeTimer().Enabled());

  EXPECT_FALSE(Send(Form(), wm::NcLButtonDown, kCaptionHit)) << "the caption is still dragged as usual";
  EXPECT_EQ(Form().AlphaBlendValue(), 255);
}

TEST_F(WindowChromeScenario, AFadedWindowThatLetsClicksThroughOffersControlAndControlRestoresIt) {
  StartAndTrack();
  // Has to be set before the fade, since the window lets clicks through as part of fading.
  Opts().ClickThrough = true;
  LeaveAlone("100");
  ASSERT_TRUE(Form().ClickThrough());
  p.sim.desktop.cursor = Point{Form().Left() + 10, Form().Top() + 10};
  p.Wait(60);
  EXPECT_TRUE(Form().Grid().ButtonHintWindow().Visible());
  EXPECT_EQ(Form().Grid().ButtonHintWindow().HintText(), "Press Control to restore window");

  // The key stays down through the wait, so the program's timers run while it is held. The checks
  // come after its release, which shows that the window stays restored without it.
  p.sim.keyboard.UserKeyDown(vk::LControl);
  p.Wait(60);
  p.sim.keyboard.UserKeyUp(vk::LControl);
  EXPECT_FALSE(Form().ClickThrough());
  EXPECT_EQ(Form().AlphaBlendValue(), 255);
  EXPECT_FALSE(Form().AlphaBlend());
  EXPECT_TRUE(Form().NoActivate()) << "advanced tracking keeps clicks from taking the focus";
  EXPECT_FALSE(Form().Grid().ButtonHintWindow().Visible());
}

TEST_F(WindowChromeScenario, TheManualFadeFadesAtOnceAndTheSameCommandMakesTheWindowOpaqueAgain) {
  StartAndTrack();
  Opts().FadeLevel = "90";
  ChooseSystemMenuItem(Form(), "Manual Fade In/Out");
  // No wait comes before this check: the manual command goes straight to the level, unlike the
  // idle fade with its steps.
  EXPECT_EQ(Form().AlphaBlendValue(), 90);
  EXPECT_TRUE(Form().AlphaBlend());
  ui::headless::Click(Form().Grid().Control(1));
  EXPECT_EQ(Form().AlphaBlendValue(), 90) << "activity leaves a manual fade alone";

  ChooseSystemMenuItem(Form(), "Manual Fade In/Out");
  EXPECT_EQ(Form().AlphaBlendValue(), 255);
  EXPECT_FALSE(Form().AlphaBlend());
}

TEST_F(WindowChromeScenario, TheIdleModesRollTheWindowUpOrHideIt) {
  StartAndTrack();
  // Fading is switched off so that the roll-up is the idle mode under test.
  Opts().FadeOutMode = false;
  Opts().RollUpMode = true;
  Opts().FadeTime = "2";
  Form().ResetFadeTimer();
  // Two minutes are 120000 ms. After 119000 nothing may have happened; the next 1100 make 120100,
  // just past the limit.
  p.Wait(119000);
  EXPECT_FALSE(Form().Chrome().RolledUp());
  p.Wait(1100);
  EXPECT_TRUE(Form().Chrome().RolledUp());

  Opts().RollUpMode = false;
  Opts().MinimizeMode = true;
  Form().ResetFadeTimer();
  p.Wait(120100);
  EXPECT_FALSE(Form().Visible());
}

TEST_F(WindowChromeScenario, AFadeTimeThatIsNoNumberIsLoggedAndTheClickStillTypes) {
  StartAndTrack();
  Opts().FadeTime = "soon";
  // The click counts as activity and so reads the fade time. "soon" cannot be converted, but that
  // failure must not stop the button's text from reaching the editor.
  ui::headless::Click(Form().Grid().Control(1));
  EXPECT_EQ(p.sim.desktop.Find(editor)->edit->text(), "Example Button\r\n");
  const auto log = ReadFileText(p.sim.files, DataFile("Quillora-error.txt"));
  ASSERT_TRUE(log.has_value());
  EXPECT_NE(log->find("soon"), std::string::npos) << *log;
}

TEST_F(WindowChromeScenario, TheShowCommandTogglesTheWindowAndGivesTheForegroundBackToTheTarget) {
  StartAndTrack();
  ASSERT_EQ(Form().Tracker().PrevTargetWindow(), editor);
  EXPECT_TRUE(Send(Form(), 0x0112, kShowCommand));
  EXPECT_FALSE(Form().Visible());

  // Takes the foreground away from the editor, so that finding it there again proves the show
  // command gave it back.
  p.sim.desktop.MoveForegroundToDesktopWindow();
  EXPECT_TRUE(Send(Form(), 0x0112, kShowCommand));
  EXPECT_TRUE(Form().Visible());
  EXPECT_EQ(p.sim.desktop.GetForegroundWindow(), editor);
}

TEST_F(WindowChromeScenario, WithThePopUpPasswordOnlyTheDataFilesPasswordShowsTheWindow) {
  StartAndTrack();
  Opts().PasswordStartup = Opts().PasswordPopup = true;
  Form().Close();
  const std::string keyInUse = p.program.Store().Store().Cipher().DataFilePassword;
  struct Case {
    const char* typed;
    bool shown;
    std::vector<std::string> told;
  };
  const std::string right = build::DefaultDataFilePassword;
  // The right password comes last: the refused rounds leave the window hidden, so each round
  // starts from a hidden window without another Close.
  const Case cases[] = {
      {nullptr, false, {}},
      {"", false, {"Invalid Password."}},
      {"wrong", false, {"Invalid Password."}},
      {right.c_str(), true, {}},
  };
  for (const Case& c : cases) {
    messages.clear();
    AnswerPassword(c.typed);
    // Queued after the password answer, because the message box opens once the query has been
    // confirmed.
    if (!c.told.empty()) AnswerMessage();
    ui::headless::ClickTrayIcon(p.program.Tray().Icon());
    EXPECT_EQ(Form().Visible(), c.shown) << (c.typed ? c.typed : "cancelled");
    EXPECT_EQ(messages, c.told) << (c.typed ? c.typed : "cancelled");
    EXPECT_EQ(p.program.Store().Store().Cipher().DataFilePassword, keyInUse) << "the key in use never changes";
  }

  // The pop-up password counts only together with the password at start, as the settings offer it.
  Form().Close();
  Opts().PasswordStartup = false;
  ui::headless::ClickTrayIcon(p.program.Tray().Icon());
  EXPECT_TRUE(Form().Visible()) << "shown without a question";
}

TEST_F(WindowChromeScenario, TheTrayMenusWebSiteOpensTheMakersAddressOrSaysWhereToGo) {
  StartAndTrack();
  struct Case {
    std::intptr_t shellAnswer;
    std::vector<std::string> told;
  };
  const std::string url = build::MakerUrl;
  // ShellExecute reports success with a value above 32, so 42 stands for a started browser and 5
  // for a failure.
  const Case cases[] = {
      {42, {}},
      {5, {"Unable to start browser. Please visit\n" + url + "\nfor more information."}},
  };
  for (const Case& c : cases) {
    messages.clear();
    // Cleared each round, so the count of one below belongs to this click alone.
    p.sim.shell.executions.clear();
    p.sim.shell.executeResult = c.shellAnswer;
    if (!c.told.empty()) AnswerMessage();
    ui::headless::RightClickTrayIcon(p.program.Tray().Icon());
    ui::headless::ChooseMenuItem(p.program.Tray().Menu(), {"Quillora Web Site"});
    ASSERT_EQ(p.sim.shell.executions.size(), 1u);
    EXPECT_EQ(p.sim.shell.executions[0].verb, "open");
    EXPECT_EQ(p.sim.shell.executions[0].file, url);
    EXPECT_EQ(messages, c.told);
  }
}

TEST_F(WindowChromeScenario, AnExitAsksTheCompanionToCloseAndMakesTheExitBackupWhenChosen) {
  StartAndTrack();
  const WindowHandle companion = p.sim.desktop.AddWindow("Companion", "TQlrVekForm", "companion.exe").handle;
  Opts().BackupFreq = 4;
  ui::headless::RightClickTrayIcon(p.program.Tray().Icon());
  ui::headless::ChooseMenuItem(p.program.Tray().Menu(), {"E&xit"});
  EXPECT_TRUE(p.program.App().Terminated());
  ASSERT_EQ(p.sim.desktop.posted.size(), 1u);
  EXPECT_EQ(p.sim.desktop.posted[0].window, companion);
  EXPECT_EQ(p.sim.desktop.posted[0].msg, wm::Close);
  EXPECT_TRUE(p.sim.files.Exists(DataFile("datafile.enc.backup"))) << "the exit backup lies in the backup folder";
  EXPECT_TRUE(p.sim.files.Exists(DataFile("quillora.ini.backup")));
}

TEST_F(WindowChromeScenario, TheEndOfTheSessionSavesWhatChangedWithoutCompanionOrBackupAndEndsTheProgram) {
  StartAndTrack();
  p.sim.desktop.AddWindow("Companion", "TQlrVekForm", "companion.exe");
  Opts().BackupFreq = 4;
  Form().ShownGroup().NumColumns = 3;  // reaches disk only with the next save
  // With the file deleted, its presence later proves a write by this program, and its absence
  // after the query proves there was none yet.
  ASSERT_TRUE(p.sim.files.DeleteFileA(DataFile("quillora.ini")));

  ui::Form& tray = p.program.TrayForm();
  EXPECT_EQ(SendForResult(tray, wm::QueryEndSession), 1);
  EXPECT_FALSE(p.sim.files.Exists(DataFile("quillora.ini"))) << "the question alone writes nothing";
  // A wParam of 1 says the session really is ending; Windows sends 0 when the end was called off.
  Send(tray, wm::EndSession, 1);
  EXPECT_TRUE(p.program.App().Terminated());
  EXPECT_TRUE(p.sim.files.Exists(DataFile("quillora.ini")));
  EXPECT_TRUE(p.sim.desktop.posted.empty()) << "the companion ends with the session itself";
  EXPECT_FALSE(p.sim.files.Exists(DataFile("datafile.enc.backup"))) << "no exit backup at the end of the session";

  testsupport::RecordingFeatures standIns;
  Program again(p.ports, p.backend, &standIns);
  ASSERT_TRUE(again.Create());
  EXPECT_EQ(again.MainForm().ShownGroup().NumColumns, 3);
  again.Shutdown();
}

TEST_F(WindowChromeScenario, TheEndOfTheSessionDuringARunStopsTheRunAndStillSaves) {
  StartAndTrack();
  ASSERT_TRUE(p.sim.files.DeleteFileA(DataFile("quillora.ini")));
  GroupRec& shown = Form().ShownGroup();
  shown.Buttons[1].Text = "ab{Delay 3000}cd";
  // Posted before the click, to run 1000 ms later. By then "ab" is typed and the run sits in its
  // 3000 ms delay, so the session ends in the middle of it.
  p.sim.pump.PostMessageAt(p.sim.clock.Elapsed() + 1000, [this] {
    ui::Form& tray = p.program.TrayForm();
    SendForResult(tray, wm::QueryEndSession);
    Send(tray, wm::EndSession, 1);
  });
  ui::headless::Click(Form().Grid().Control(1));
  // Waits past the point where the delay would have ended, so a run that was not stopped would
  // have typed "cd" by now.
  p.Wait(4000);
  EXPECT_EQ(p.sim.desktop.Find(editor)->edit->text(), "ab");
  EXPECT_TRUE(p.program.App().Terminated());
  EXPECT_TRUE(p.sim.files.Exists(DataFile("quillora.ini")));
}

TEST_F(WindowChromeScenario, AClickReappliesTheNoActivateStyleUnderAdvancedTracking) {
  StartAndTrack();
  ASSERT_TRUE(Opts().AdvTrack);
  // Clears the style by hand, so that the click must be what sets it again.
  Form().SetNoActivate(false);
  ui::headless::Click(Form().Grid().Control(1));
  EXPECT_TRUE(Form().NoActivate());
}

}  // namespace
}  // namespace qlr
