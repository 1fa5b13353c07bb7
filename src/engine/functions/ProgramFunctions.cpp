/*
 * Starts programs and documents, captures the output of console commands into variables, and
 * drives the speaker and the telephone. Run and RunMin differ only in the window state they give
 * StartProgram, which tries a new process first and the shell's "open" second. Shell settles its
 * target variable before it runs anything, then CaptureConsoleOutput alternates between reading
 * the command's output and waiting for its end, while messages and stop keys are still served. A
 * program that cannot be started and a call that cannot be placed are reported in a message box.
 */
#include "engine/functions/ProgramFunctions.h"

#include <optional>
#include <string>

#include "base/AsciiCase.h"
#include "base/TextFunctions.h"
#include "engine/Engine.h"
#include "engine/RunDialogs.h"
#include "engine/RunWaits.h"
#include "engine/VarReference.h"
#include "engine/VarTable.h"
#include "engine/VariableExpansion.h"
#include "platform/Sound.h"

namespace qlr::ProgramFunctions {
namespace {

constexpr std::size_t kParameterLimit = 255;
constexpr std::size_t kCommandLimit = 1000;
constexpr std::size_t kDialFieldLimit = 255;
constexpr std::uint32_t kAfterStartMs = 100;
constexpr std::uint32_t kCaptureRoundMs = 100;
constexpr const char* kFolderWithoutPath = "c:\\";

// The folder a program starts in: its file's own folder, or c:\ for a bare name. A quoted file
// name is read inside its quotes, so parameters after it never make the folder.
std::string FolderOf(std::string_view file) {
  if (!file.empty() && file.front() == '"') {
    file.remove_prefix(1);
    file = file.substr(0, file.find('"'));
  }
  // A colon counts as a separator too, so "c:a.exe" gives "c:". The separator stays at the end of
  // the folder.
  const std::size_t separator = file.find_last_of("\\/:");
  return separator == std::string_view::npos ? kFolderWithoutPath : std::string(file.substr(0, separator + 1));
}

// An unquoted file name gets quotes, so that a space in it does not end the program name. Text
// that already starts with a quote may carry its own parameters and passes unchanged. The file a
// b.exe with the parameter /x gives "a b.exe" /x.
std::string CommandLineOf(std::string_view file, std::string_view parameters) {
  const bool quoted = file.empty() || file.front() == '"';
  return (quoted ? std::string(file) : "\"" + std::string(file) + "\"") + " " + std::string(parameters);
}

void StartProgram(Engine& engine, std::string_view argument, int showCommand) {
  const std::string expanded = ReplaceVars(engine, argument);
  std::string_view file = expanded;
  std::string_view parameters;
  const std::size_t comma = expanded.find(',');
  // The first comma parts the file from its parameters, except after a leading quote, where the
  // whole text stays together, commas included. A comma found means the text is not empty, so
  // front() is valid here.
  if (comma != std::string::npos && expanded.front() != '"') {
    file = std::string_view(expanded).substr(0, comma);
    parameters = std::string_view(expanded).substr(comma + 1, kParameterLimit);
  }
  const std::string folder = FolderOf(file);
  Platform& platform = engine.platform();
  if (!platform.processes.CreateProcessA(CommandLineOf(file, parameters), folder, showCommand)) {
    // Not a program: a document, opened by the program the shell has for it.
    engine.TypedCharCount += static_cast<std::int32_t>(file.size() + parameters.size());
    // ShellExecuteA reports success with a value above 32; anything up to 32 is an error code.
    if (platform.shell.ShellExecuteA(0, "open", file, parameters, folder, showCommand) <= 32) {
      ShowRunMessage(engine, "Unable to start " + std::string(file), MsgDlgType::mtError, mbOK);
    }
  }
  // The short wait and the message round follow a failed start as well as a successful one.
  platform.clock.Sleep(kAfterStartMs);
  platform.pump.ProcessMessages();
}

// The variable a reference such as "VAR3" or "VARtotal" names; none when it names none.
std::optional<int> CaptureTarget(const VarTable& vars, std::string_view reference) {
  constexpr std::size_t kPrefix = 3;  // "VAR"
  if (reference.size() <= kPrefix) return std::nullopt;
  const VarReference ref = GetVarNum(vars, reference, kPrefix);
  // The reference has to use up the whole text; anything left over after it means no target.
  if (ref.length == 0 || kPrefix + ref.length != reference.size()) return std::nullopt;
  const char first = reference[kPrefix];
  // An unknown name comes back as number 0, which is also a valid variable number. Zero is
  // therefore accepted only when the reference starts with a digit or a brace, as in "VAR0".
  const bool named = !(first >= '0' && first <= '9') && first != '{';
  if (named && ref.number == 0) return std::nullopt;  // a name no variable has
  if (ref.number < 0 || ref.number >= VarTable::Count) return std::nullopt;
  return ref.number;
}

// Case and surrounding spaces do not matter, and an unknown or empty name gives the asterisk
// sound.
std::uint32_t BeepType(std::string_view name) {
  const std::string upper = AsciiUpperCase(Trim(name));
  if (upper == "ASTERISK") return sound::Asterisk;
  if (upper == "EXCLAMATION") return sound::Exclamation;
  if (upper == "HAND") return sound::Hand;
  if (upper == "QUESTION") return sound::Question;
  if (upper == "DEFAULT") return sound::Default;
  return sound::Asterisk;
}

// Takes off one CR LF at most: a text ending in two keeps the first, and a lone line feed stays.
std::string WithoutFinalLineBreak(std::string text) {
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
  return text;
}

}  // namespace

// Each round takes a piece of output or, when there is none, waits up to 100 ms for the process to
// end. A command that cannot be started gives an empty text.
std::string CaptureConsoleOutput(Engine& engine, std::string_view command) {
  Platform& platform = engine.platform();
  const std::unique_ptr<ConsoleProcess> process = platform.processes.StartConsoleProcess(command);
  if (!process) return {};
  std::string output;
  // Set once the process has ended, but reading goes on until a read comes back empty, because
  // output may still be waiting after the exit.
  bool ended = false;
  for (;;) {
    std::string piece = process->ReadAvailable();
    if (!piece.empty()) {
      output += piece;
      if (output.size() > VarTable::MaxValueLength) {
        // More than any variable may hold: the command and whatever it started end here, and
        // the run stops saying why.
        process->Terminate();
        // Cut to exactly the limit and returned directly, so a line break at the cut is kept.
        output.resize(VarTable::MaxValueLength);
        engine.StopAtLimit("the output of the console command \"" + std::string(command) + "\" grew beyond " +
                           std::to_string(VarTable::MaxValueLength) +
                           " characters, the most a variable may hold; the variable keeps the first " +
                           std::to_string(VarTable::MaxValueLength) + ".");
        return output;
      }
    } else if (ended) {
      break;  // the program has ended and everything it wrote has been read
    } else {
      ended = process->WaitForExit(kCaptureRoundMs);
    }
    if (StopKeyPressed(engine)) engine.StopTyping = true;
    // Messages are processed before the flags are tested, so a click that stops the run takes
    // effect in this same round.
    platform.pump.ProcessMessages();
    if (engine.StopTyping || !engine.IsRunning()) break;
  }
  // Stopped while it ran: the command ends, and so does everything it started.
  if (!ended) process->Terminate();
  // A stopped command still gives back what it had written up to then.
  return WithoutFinalLineBreak(std::move(output));
}

void Run(Engine& engine, ItemContext& item) { StartProgram(engine, item.argument, showcmd::Normal); }
void RunMin(Engine& engine, ItemContext& item) { StartProgram(engine, item.argument, showcmd::Minimize); }

void Shell(Engine& engine, ItemContext& item) {
  // The comma is looked for before expansion, so a comma inside a variable's value cannot move the
  // split. Without a comma or a valid target the command is not run.
  const std::size_t comma = item.argument.find(',');
  if (comma == std::string_view::npos) return;
  const std::optional<int> target = CaptureTarget(engine.Vars, ReplaceVars(engine, item.argument.substr(0, comma)));
  if (!target) return;
  // The limit applies to the command as written; expansion may make it longer.
  const std::string command = ReplaceVars(engine, item.argument.substr(comma + 1, kCommandLimit));
  // Another program's output: typed as it stands, never run.
  engine.Vars.SetValue(*target, CaptureConsoleOutput(engine, command), true);
}

void Beep(Engine& engine, ItemContext& item) {
  qlr::Sound& speaker = engine.platform().sound;
  // The default sound stands in when the chosen one cannot be played.
  if (!speaker.MessageBeep(BeepType(item.argument))) speaker.MessageBeep(sound::Default);
}

void Sound(Engine& engine, ItemContext& item) {
  qlr::Sound& speaker = engine.platform().sound;
  // The argument is compared untrimmed, so "STOP" with a space beside it is taken as a file name.
  // A null name makes sndPlaySoundA end the sound now playing.
  if (AsciiUpperCase(item.argument) == "STOP") {
    speaker.sndPlaySoundA(nullptr, 0);
    return;
  }
  // The copy supplies the terminating zero that a string_view does not promise. The async flag
  // lets the run go on while the sound plays.
  const std::string file(item.argument);
  speaker.sndPlaySoundA(file.c_str(), sound::Async);
}

void Dial(Engine& engine, ItemContext& item) {
  const std::string expanded = ReplaceVars(engine, item.argument);
  const std::string_view text = expanded;
  const std::size_t comma = text.find(',');
  // Without a comma the position is npos and the whole text is the number. The name is cut the
  // same way below, and commas after the second stay in the comment.
  const std::string_view number = text.substr(0, comma);
  std::string_view name, comment;
  if (comma != std::string_view::npos) {
    const std::string_view rest = text.substr(comma + 1, kDialFieldLimit);
    const std::size_t second = rest.find(',');
    name = rest.substr(0, second);
    if (second != std::string_view::npos) comment = rest.substr(second + 1, kDialFieldLimit);
  }
  // An empty number is never offered to TAPI and goes straight to the message; 0 from
  // tapiRequestMakeCall means the request was accepted.
  const bool asked = !number.empty() && engine.platform().telephone.tapiRequestMakeCall(number, "Quillora", name, comment) == 0;
  if (asked) return;
  ShowRunMessage(engine,
                 "Quillora was unable to dial the phone number\n\n" + std::string(number) + " " + std::string(name) +
                     " " + std::string(comment),
                 MsgDlgType::mtError, mbOK);
}

}  // namespace qlr::ProgramFunctions
