// Programs, console output, sounds and the dialler, on the simulated desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "engine/VarTable.h"
#include "platform/VirtualKeys.h"

namespace qlr {
namespace {

// Checks commands that hand work to the system: starting programs and documents, capturing console
// output into a variable, playing sounds and dialling. The fakes are told beforehand which
// programs and console commands exist, what they print and when they end; afterwards their records
// show what was asked of them. The capture tests also check that a command is cleaned up however
// it ends: by itself, by a stop key, by a halt or by too much output. A trailing "x" in a text
// shows whether typing went on.
class ProgramFunctions : public LanguageFixture {
protected:
  ProgramFunctions() {
    sim.pump.SetCallLimit(1000000);
    // Only these names can be started directly; other files given to {RUN} go to the shell, which
    // the document and failure tests rely on.
    sim.processes.programs = {"notepad.exe", "calc.exe", "C:\\Tools\\my tool.exe"};
  }
  std::string LastMessage() const { return dialogs.shown().empty() ? "" : dialogs.shown().back().text; }
};

struct StartCase {
  std::string item;
  std::string commandLine;
  std::string folder;
  int show;
};

class Starts : public ProgramFunctions, public ::testing::WithParamInterface<StartCase> {};

// The empty shell record matters as much as the started program: it proves that the direct start
// succeeded without falling back to the shell.
TEST_P(Starts, StartTheProgramDirectly) {
  Type(GetParam().item + "x");
  ASSERT_EQ(sim.processes.started.size(), 1u) << GetParam().item;
  EXPECT_EQ(sim.processes.started[0].commandLine, GetParam().commandLine);
  EXPECT_EQ(sim.processes.started[0].folder, GetParam().folder);
  EXPECT_EQ(sim.processes.started[0].showCommand, GetParam().show);
  EXPECT_TRUE(sim.shell.executions.empty());
  EXPECT_EQ(Typed(), "x");
}

INSTANTIATE_TEST_SUITE_P(
    Items, Starts,
    ::testing::Values(StartCase{"{RUN notepad.exe,c:\\notes.txt}", "\"notepad.exe\" c:\\notes.txt", "c:\\", 1},
                      StartCase{"{RUN notepad.exe}", "\"notepad.exe\" ", "c:\\", 1},
                      StartCase{"{RUNMIN calc.exe}", "\"calc.exe\" ", "c:\\", 6},
                      StartCase{"{RUN C:\\Tools\\my tool.exe,a,b}", "\"C:\\Tools\\my tool.exe\" a,b", "C:\\Tools\\", 1},
                      // A quoted file keeps its parameters in the same text; its folder is read inside the quotes.
                      StartCase{"{RUN \"C:\\Tools\\my tool.exe\" x,y\\z}", "\"C:\\Tools\\my tool.exe\" x,y\\z ",
                                "C:\\Tools\\", 1},
                      StartCase{"{VAR1=calc}{RUN {VAR1}.exe,& del x}", "\"calc.exe\" & del x", "c:\\", 1}));

// A file name whose bytes the stored form reads as line codes is stored with them marked; the run
// item opens the file by its very name, and plain text types the characters.
TEST_F(ProgramFunctions, MarkedCharactersOfAStoredTextReachTheFunctionAndTheKeysAsThemselves) {
  using namespace std::string_literals;
  // The string literal suffix keeps the zero bytes that mark the next character; as a plain C
  // string the text would end at the first one.
  Type("{RUN c:\\docs\\r\0\xFD\0\xFE\0\xFF.pdf}"s);
  ASSERT_EQ(sim.shell.executions.size(), 1u);
  EXPECT_EQ(sim.shell.executions[0].file, "c:\\docs\\r\xFD\xFE\xFF.pdf");
  engine.UseMultiLineEditor = false;
  Type("{VAR1=x}{RUNMIN c:\\{VAR1}\0\xFD\xFD\xFE.pdf}"s);
  ASSERT_EQ(sim.shell.executions.size(), 2u);
  EXPECT_EQ(sim.shell.executions[1].file, "c:\\x\xFD.pdf") << "the marked one stays, the codes go";
  const std::size_t before = Typed().size();
  // The literal is split because "b" is a hex digit and would otherwise be read as part of the
  // escape before it.
  Type("a\0\xFD" "b"s);
  const std::string typed = Typed().substr(before);
  ASSERT_GE(typed.size(), 2u);
  EXPECT_EQ(typed.front(), 'a');
  EXPECT_EQ(typed.back(), 'b');
  EXPECT_GT(typed.size(), 2u) << "the marked character is typed";
}

// The file is not among the known programs, so it goes to the shell with its own folder as working
// directory. The name's length is added to the typed characters.
TEST_F(ProgramFunctions, ADocumentIsOpenedByTheShell) {
  Type("{RUN c:\\docs\\report.pdf}");
  ASSERT_EQ(sim.shell.executions.size(), 1u);
  const FakeShell::Execution& opened = sim.shell.executions[0];
  EXPECT_EQ(opened.verb, "open");
  EXPECT_EQ(opened.file, "c:\\docs\\report.pdf");
  EXPECT_EQ(opened.directory, "c:\\docs\\");
  EXPECT_EQ(opened.showCommand, 1);
  EXPECT_EQ(engine.TypedCharCount, static_cast<std::int32_t>(std::string("c:\\docs\\report.pdf").size()));
}

// ShellExecute reports failure by a value of 32 or less. The box names the program without its
// parameters, and the run goes on.
TEST_F(ProgramFunctions, AProgramThatCannotBeStartedIsReportedAndTypingGoesOn) {
  sim.shell.executeResult = 2;  // file not found
  dialogs.PushResult(mrOk);
  Type("{RUN nothing.exe,x}y");
  EXPECT_EQ(LastMessage(), "Unable to start nothing.exe");
  EXPECT_EQ(dialogs.shown().back().type, MsgDlgType::mtError);
  EXPECT_EQ(Typed(), "y");
}

// The two pieces are joined before the final CR LF is cut, so the break between the lines stays.
// Both counters must return to zero, or a process or its handles would be left over.
TEST_F(ProgramFunctions, ShellKeepsTheOutputWithoutItsFinalLineBreak) {
  sim.processes.consoles["cmd /c dir"] = {{"Volume C\r\n", " file.txt\r\n"}, 300};
  Type("{SHELL VAR1,cmd /c dir}{VAR1}");
  EXPECT_EQ(Var(1), "Volume C\r\n file.txt");
  EXPECT_EQ(sim.processes.consolesRunning, 0);
  EXPECT_EQ(sim.processes.consolesOpen, 0);
}

// A lone LF is not a CR LF and stays. A command that prints nothing still overwrites the old value
// with an empty one.
TEST_F(ProgramFunctions, OnlyATrailingCrLfIsRemoved) {
  sim.processes.consoles["a"] = {{"no break"}, 0};
  sim.processes.consoles["b"] = {{"line\n"}, 0};
  sim.processes.consoles["c"] = {{}, 0};
  Type("{SHELL VAR1,a}{SHELL VAR2,b}{VAR3=old}{SHELL VAR3,c}");
  EXPECT_EQ(Var(1), "no break");
  EXPECT_EQ(Var(2), "line\n");
  EXPECT_EQ(Var(3), "");
}

// Nearly 96,000 characters are written by the time the command ends at 100 ms. A capture that
// stopped reading as soon as the process ended would lose the tail, so both the size and the last
// three characters are checked.
TEST_F(ProgramFunctions, OutputWrittenJustBeforeTheEndIsAllRead) {
  std::vector<std::string> pieces(40, std::string(2400, 'x'));
  pieces.push_back("end\r\n");
  sim.processes.consoles["big"] = {pieces, 100};
  Type("{SHELL VAR1,big}");
  EXPECT_EQ(Var(1).size(), 40u * 2400 + 3);
  EXPECT_EQ(Var(1).substr(Var(1).size() - 3), "end");
}

// The name is matched without regard to case, and a number may itself come from a variable:
// VAR{VAR2} becomes VAR7. The command is expanded too; variable 0 is empty, so the last one
// becomes "echo hi".
TEST_F(ProgramFunctions, ShellFindsItsVariableByNumberOrName) {
  engine.Vars.SetName(7, "LISTING");
  sim.processes.consoles["echo hi"] = {{"hi\r\n"}, 0};
  Type("{VAR2=7}{SHELL VARlisting,echo hi}{SHELL VAR{VAR2},echo hi}{SHELL VAR12,echo {VAR0}hi}");
  EXPECT_EQ(Var(7), "hi");
  EXPECT_EQ(Var(12), "hi");
}

// The four items lack the comma, name an unknown variable, use a number out of range and name an
// unknown command. Variable 0 is filled beforehand to show that a name that is not found does not
// end up there.
TEST_F(ProgramFunctions, ShellErrorsAreSilent) {
  sim.processes.consoles["echo hi"] = {{"hi"}, 0};
  engine.Vars.SetValue(0, "kept");
  Type("{SHELL VAR1 echo hi}{SHELL VARnobody,echo hi}{SHELL VAR100,echo hi}{SHELL VAR1,missing.exe}x");
  EXPECT_EQ(Var(0), "kept");
  EXPECT_EQ(Var(1), "");
  EXPECT_EQ(Typed(), "x");
  EXPECT_TRUE(sim.processes.consoleStarts == std::vector<std::string>{}) << "only a known command starts";
}

// The command has no end time, so only the key can end it. What it printed until then is still
// stored, with its final break cut. The 200 ms of leeway allow for the interval between checks.
TEST_F(ProgramFunctions, AHeldStopKeyEndsACommandThatNeverEnds) {
  sim.processes.consoles["forever"] = {{"partial\r\n"}, std::nullopt};
  sim.UserPressAt(3000, vk::Escape);
  Type("{SHELL VAR1,forever}x");
  EXPECT_EQ(Var(1), "partial");
  EXPECT_TRUE(engine.StopTyping);
  EXPECT_EQ(Typed(), "");
  EXPECT_EQ(sim.processes.consolesTerminated, 1);
  EXPECT_EQ(sim.processes.consolesOpen, 0) << "the child is not left behind";
  EXPECT_GE(sim.clock.Elapsed(), 3000u);
  EXPECT_LE(sim.clock.Elapsed(), 3200u);
}

// A command that hands its work to other programs: stopping it ends them all, while a command
// that ended by itself leaves what it started running.
TEST_F(ProgramFunctions, StoppingACommandEndsEveryProgramItStarted) {
  // The third value is the number of programs the command starts. "build" never ends by itself and
  // must take its three down with it; "start editor" ends after 100 ms and its one program must
  // survive.
  sim.processes.consoles["build"] = {{"step 1\r\n"}, std::nullopt, 3};
  sim.processes.consoles["start editor"] = {{}, 100, 1};
  sim.UserPressAt(2000, vk::Escape);
  Type("{SHELL VAR1,build}");
  EXPECT_EQ(sim.processes.consolesTerminated, 1);
  EXPECT_EQ(sim.processes.childrenRunning, 0);

  Type("{SHELL VAR1,start editor}x");
  EXPECT_EQ(Typed(), "x");
  EXPECT_EQ(sim.processes.childrenRunning, 1);
}

// Output beyond what a variable may hold ends the command and its programs and stops the run,
// saying so; the variable keeps what fitted.
TEST_F(ProgramFunctions, OutputBeyondTheVariableLimitEndsTheCommandAndTheRun) {
  // Forty pieces of 1,048,576 characters are offered. Sixteen fill the variable to exactly
  // 16,777,216 and the next one goes beyond. The command has no end time, so only the limit can
  // end it.
  const std::string piece(1 << 20, 'o');
  sim.processes.consoles["flood"] = {std::vector<std::string>(40, piece), std::nullopt, 2};
  dialogs.PushResult(mrOk);
  Type("{SHELL VAR1,flood}x");
  EXPECT_EQ(Var(1).size(), VarTable::MaxValueLength);
  EXPECT_EQ(Typed(), "");
  EXPECT_FALSE(host.IsBlinkTimerEnabled());
  EXPECT_EQ(sim.processes.consolesTerminated, 1);
  EXPECT_EQ(sim.processes.childrenRunning, 0);
  EXPECT_EQ(sim.processes.consolesOpen, 0);
  EXPECT_NE(LastMessage().find("the output of the console command \"flood\" grew beyond 16777216 characters, the most "
                               "a variable may hold"),
            std::string::npos)
      << LastMessage();
  EXPECT_TRUE(dialogs.AllAnswered());
}

TEST_F(ProgramFunctions, AnEarlierEscapeDoesNotEndTheCapture) {
  // The command lasts a full second, which gives the stop check time to mistake the earlier Escape
  // for a new one.
  sim.processes.consoles["slow"] = {{"done\r\n"}, 1000};
  Type("{ESC}{SHELL VAR1,slow}x");  // the run's own Escape, pressed and let go before
  EXPECT_EQ(Var(1), "done");
  EXPECT_EQ(Typed(), "x");
  EXPECT_EQ(sim.processes.consolesTerminated, 0);
}

// No key is pressed here, so the capture has to watch for the host's halt as well as for the stop
// keys.
TEST_F(ProgramFunctions, AClickThatStopsTheRunEndsTheCapture) {
  sim.processes.consoles["forever"] = {{}, std::nullopt};
  sim.pump.PostMessageAt(500, [this] { host.HaltTyping(); });
  Type("{SHELL VAR1,forever}x");
  EXPECT_EQ(sim.processes.consolesTerminated, 1);
  EXPECT_LE(sim.clock.Elapsed(), 700u);
}

struct BeepCase {
  std::string item;
  std::uint32_t type;
};

// Names are trimmed and compared without regard to case. A missing or unknown name gives 64, the
// same as "asterisk".
TEST_F(ProgramFunctions, BeepNamesSelectTheSystemSound) {
  for (const BeepCase& c : std::vector<BeepCase>{{"{BEEP hand}", 16},
                                                 {"{BEEP}", 64},
                                                 {"{BEEP  Exclamation }", 48},
                                                 {"{BEEP question}", 32},
                                                 {"{BEEP default}", 0},
                                                 {"{BEEP asterisk}", 64},
                                                 {"{BEEP bell}", 64}}) {
    sim.sound.beeps.clear();
    Type(c.item);
    EXPECT_EQ(sim.sound.beeps, std::vector<std::uint32_t>{c.type}) << c.item;
  }
  sim.sound.beeps.clear();
  // With the fake refusing sounds, the requested type is tried first and then 0, so both attempts
  // are recorded.
  sim.sound.beepWorks = false;
  Type("{BEEP hand}");
  EXPECT_EQ(sim.sound.beeps, (std::vector<std::uint32_t>{16, 0})) << "a failing sound falls back to the default";
}

// "stop" is passed on as a call without a file. The argument is not expanded, so {VAR1} reaches
// the player as written.
TEST_F(ProgramFunctions, SoundPlaysAFileOrStops) {
  Type("{SOUND c:\\ding.wav}{SOUND stop}{VAR1=x}{SOUND {VAR1}.wav}");
  ASSERT_EQ(sim.sound.played.size(), 3u);
  EXPECT_EQ(sim.sound.played[0].file, "c:\\ding.wav");
  EXPECT_EQ(sim.sound.played[0].flags, 1u);
  EXPECT_FALSE(sim.sound.played[1].file.has_value());
  EXPECT_EQ(sim.sound.played[2].file, "{VAR1}.wav");
}

struct DialCase {
  std::string item;
  std::string number, name, comment;
};

// The item splits at its first two commas; further commas belong to the comment, and missing parts
// are handed over empty.
TEST_F(ProgramFunctions, DialHandsTheNumberToTheDialler) {
  for (const DialCase& c : std::vector<DialCase>{{"{DIAL 555,Support,Order}", "555", "Support", "Order"},
                                                 {"{DIAL 555,Support}", "555", "Support", ""},
                                                 {"{DIAL 555}", "555", "", ""},
                                                 {"{DIAL 555,Support,Order, more}", "555", "Support", "Order, more"}}) {
    sim.telephone.calls.clear();
    Type(c.item);
    ASSERT_EQ(sim.telephone.calls.size(), 1u) << c.item;
    EXPECT_EQ(sim.telephone.calls[0].destination, c.number);
    EXPECT_EQ(sim.telephone.calls[0].appName, "Quillora");
    EXPECT_EQ(sim.telephone.calls[0].calledParty, c.name);
    EXPECT_EQ(sim.telephone.calls[0].comment, c.comment);
  }
  EXPECT_TRUE(dialogs.shown().empty());
}

// Two answers are queued because the empty number also shows a box, although no call is made for
// it. The message joins number, name and comment with spaces, and typing goes on after both.
TEST_F(ProgramFunctions, AFailedCallIsReported) {
  sim.telephone.result = -1;
  dialogs.PushResult(mrOk);
  dialogs.PushResult(mrOk);
  Type("{DIAL 555,Support,Order}{DIAL ,Nobody}x");
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[0].text, "Quillora was unable to dial the phone number\n\n555 Support Order");
  EXPECT_EQ(dialogs.shown()[0].type, MsgDlgType::mtError);
  EXPECT_EQ(sim.telephone.calls.size(), 1u) << "an empty number is not dialled";
  EXPECT_EQ(Typed(), "x");
}

}  // namespace
}  // namespace qlr
