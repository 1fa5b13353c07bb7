/*
 * Runs the keyword forms of the variable function. RunVariableKeyword goes through kKeywords from
 * top to bottom and hands the whole argument, keyword included, to the first handler that matches,
 * or to UserVariable when none does. Handlers that take an argument cut off their own keyword by
 * its length with After, and store what they find in variable n of engine.Vars. Failures show up
 * in different ways: as a stored "Error" or "0", as a message, or as a ConvertError thrown out of
 * the handler.
 */
#include "engine/functions/VariableKeywords.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/ConvertError.h"
#include "base/IntConversion.h"
#include "base/StoredLineCodes.h"
#include "base/TextFunctions.h"
#include "base/TextLines.h"
#include "base/WindowsPath.h"
#include "engine/Engine.h"
#include "engine/EnvironmentVariables.h"
#include "engine/RunDialogs.h"
#include "engine/SavedVariables.h"
#include "engine/SelectionLists.h"
#include "engine/UserVariables.h"
#include "engine/VariableExpansion.h"
#include "platform/FileHelpers.h"

namespace qlr {
namespace {

// Applied to the text as written, before variables are expanded, so an expanded key or path can be
// longer than this.
constexpr std::size_t kKeyLimit = 255;
constexpr std::size_t kNameLimit = 100;
// Four tries with 20 ms before each make GetClip wait at least 80 ms before it gives up.
constexpr int kClipboardTries = 4;
constexpr std::uint32_t kClipboardRetryMs = 20;

using KeywordHandler = void (*)(Engine& engine, int n, std::string_view a);

// The word is compared as a prefix, so a blank or comma at its end is part of the match: "PIXEL "
// needs its blank, while "WINDOW" also accepts "WINDOWTITLE".
struct Keyword {
  std::string_view word;
  KeywordHandler handler;
  std::size_t longerThan = 0;  // a must be longer than this for the keyword to count
};

// The text after the keyword and its blank, at most limit characters.
std::string_view After(std::string_view a, std::size_t wordLength, std::size_t limit = std::string_view::npos) {
  // The minimum keeps substr within range when nothing follows the keyword: for "SAVE" alone, 4 +
  // 1 is cut back to 4 and the result is empty.
  return Head(a.substr(std::min(a.size(), wordLength + 1)), limit);
}

std::string Expanded(Engine& engine, std::string_view text) { return ReplaceVars(engine, text); }

void Set(Engine& engine, int n, std::string value) { engine.Vars.SetValue(n, std::move(value)); }
// What the clipboard, the desktop or the screen gave: typed as it stands, never run.
void SetFromOutside(Engine& engine, int n, std::string value) { engine.Vars.SetValue(n, std::move(value), true); }

// A refused key only brings up the message; nothing here stops the run or changes variable n.
void Save(Engine& engine, int n, std::string_view a) {
  const std::string key = Expanded(engine, After(a, 4, kKeyLimit));
  if (!engine.savedVariables().Save(key, engine.Vars.Value(n))) {
    ShowRunMessage(engine,
                   "The value cannot be saved under the key \"" + key +
                       "\". A key must not be empty, begin with \";\" or hold \"=\".",
                   MsgDlgType::mtError, mbOK);
  }
}

void Load(Engine& engine, int n, std::string_view a) {
  const std::string key = Expanded(engine, After(a, 4, kKeyLimit));
  if (auto value = engine.savedVariables().Load(key)) return Set(engine, n, *value);
  // The answer goes into variable n only. It is not stored under the key here, so a later LOAD of
  // the same key asks again unless a SAVE comes between.
  Set(engine, n,
      AskForInput(engine, "Quillora Variable " + std::to_string(n), "Load variable \"" + key + "\" not found, enter value:",
                  ""));
}

// Works on the saved variables alone: the variable number is ignored and the value held in
// engine.Vars stays.
void Delete(Engine& engine, int, std::string_view a) {
  engine.savedVariables().Delete(Expanded(engine, After(a, 6, kKeyLimit)));
}

// The variable number in front plays no part, because the call goes to the whole table.
void Clear(Engine& engine, int, std::string_view) { engine.Vars.ClearValues(); }

void GetClip(Engine& engine, int n, std::string_view) {
  Platform& platform = engine.platform();
  // Another program may hold the clipboard for a moment: a few tries, letting messages through.
  for (int attempt = 0; attempt < kClipboardTries; ++attempt) {
    // The pause comes before the first try too, so even an immediate success costs 20 ms.
    platform.clock.Sleep(kClipboardRetryMs);
    platform.pump.ProcessMessages();
    if (!platform.clipboard.IsClipboardTextAvailable()) continue;
    if (auto text = platform.clipboard.GetClipboardText()) return SetFromOutside(engine, n, *text);
  }
  // Text is on offer but could not be read in any try: report it and stop typing. With no text on
  // the clipboard the function ends silently, variable n keeps its old value and the run goes on.
  if (platform.clipboard.IsClipboardTextAvailable()) {
    ShowRunMessage(engine, "GetClip: Unable to open clipboard.", MsgDlgType::mtError, mbOK);
    engine.StopTyping = true;
  }
}

void SetClip(Engine& engine, int n, std::string_view) {
  Clipboard& clipboard = engine.platform().clipboard;
  const std::string& value = engine.Vars.Value(n);
  // An empty value empties the clipboard instead of placing an empty text on it. Any other value
  // is first turned from its single-line form into real lines. Unlike in GetClip, a failure here
  // does not set StopTyping.
  const bool done = value.empty() ? clipboard.EmptyClipboard()
                                  : clipboard.SetClipboardText(MakeMultiLine(value, engine.UseMultiLineEditor));
  if (!done) ShowRunMessage(engine, "SetClip: Unable to open clipboard.", MsgDlgType::mtError, mbOK);
}

void WindowTitle(Engine& engine, int n, std::string_view) {
  Desktop& desktop = engine.platform().desktop;
  // Asks for the window in front at this moment, which need not be engine.TargetWindow, and keeps
  // at most 255 characters of its title.
  SetFromOutside(engine, n, std::string(Head(desktop.GetWindowTextA(desktop.GetForegroundWindow()), 255)));
}

// Looks at the window being typed into, not at the one in front as WindowTitle does.
void Application(Engine& engine, int n, std::string_view) {
  SetFromOutside(engine, n, engine.platform().desktop.GetWindowProgramName(engine.TargetWindow));
}

// "FILE,3,C:\a.txt" gives the third line and "FILE,C:\a.txt" the whole file. The text before the
// first comma is taken as a line number, so a path that holds a comma needs a line number in
// front. The comma is looked for before expansion, so one that comes out of a variable in the path
// does not split it.
void FileLines(Engine& engine, int n, std::string_view a) {
  const std::string_view rest = a.substr(5);  // after "FILE,"
  const std::size_t comma = rest.find(',');
  std::optional<std::int32_t> line;
  std::string path;
  if (comma == std::string_view::npos) {
    path = Expanded(engine, rest);
  } else {
    line = TryStrToInt(Expanded(engine, rest.substr(0, comma)));
    if (!line) return Set(engine, n, "Error");
    path = Expanded(engine, Head(rest.substr(comma + 1), kKeyLimit));
  }
  const auto contents = ReadFileText(engine.platform().files, path);
  if (!contents) return Set(engine, n, "Error");
  const std::vector<std::string> lines = SplitLines(*contents);
  if (!line) {
    std::string all;
    // Each line gets its own line break, the last one included.
    for (const std::string& each : lines) all += each + "\r\n";
    return Set(engine, n, all);
  }
  if (*line < 1 || static_cast<std::size_t>(*line) > lines.size()) return Set(engine, n, "Error");
  Set(engine, n, lines[static_cast<std::size_t>(*line) - 1]);
}

// A chosen entry that is itself a list is offered in its turn.
void ChooseFromList(Engine& engine, int n, std::string_view a) {
  std::string choice = SelectFromList(engine, std::string(After(a, 4)) + ",");
  while (StartsWithIgnoringAsciiCase(choice, "{LIST")) {
    // Drops the six characters "{LIST " in front and the closing brace: "{LIST a,b}" has 10
    // characters, so 10 - 7 = 3 are taken from position 6, giving "a,b". The loop ends with the
    // first choice that is not itself a list.
    const std::string_view inner = std::string_view(choice).substr(6, choice.size() >= 7 ? choice.size() - 7 : 0);
    choice = SelectFromList(engine, std::string(inner) + ",");
  }
  Set(engine, n, choice);
}

void ChooseFromFileList(Engine& engine, int n, std::string_view a) {
  Set(engine, n, SelectFromFileList(engine, After(a, 8)));
}

// x,y of a pixel: a text that is not a number ends the run, as every conversion error does.
Point PixelPosition(const std::vector<std::string>& fields) {
  // A missing coordinate is reported in the same words as an empty number.
  if (fields.size() < 2) throw ConvertError("'' is not a valid integer value");
  return Point{StrToInt(fields[0]), StrToInt(fields[1])};
}

// Gives at least one field, even for an empty text, and keeps empty ones: "10, 20," becomes "10",
// "20" and "". Callers therefore check the count, and StrToInt judges the contents.
std::vector<std::string> CommaFields(std::string_view text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', start)) {
    fields.emplace_back(Trim(text.substr(start, comma - start)));
    start = comma + 1;
  }
  fields.emplace_back(Trim(text.substr(start)));
  return fields;
}

// Colours are written as six hexadecimal digits in blue-green-red order.
std::string ColourText(std::uint32_t colour) {
  char buffer[16];
  // The mask leaves 24 bits, so the text has exactly six digits: a colour value of 255 becomes
  // "0000FF".
  std::snprintf(buffer, sizeof buffer, "%06X", static_cast<unsigned>(colour & 0xFFFFFFu));
  return buffer;
}

void Pixel(Engine& engine, int n, std::string_view a) {
  // Split after expansion, so a single variable may supply several fields, such as "10,20".
  const std::vector<std::string> fields = CommaFields(Expanded(engine, After(a, 5, kKeyLimit)));
  const Point point = PixelPosition(fields);
  if (fields.size() < 3) throw ConvertError("'' is not a valid integer value");
  // The "$" makes StrToInt read the field as hexadecimal, the notation ColourText writes: "0000FF"
  // becomes 255. The comparison is exact, with no tolerance for similar shades.
  const std::uint32_t wanted = static_cast<std::uint32_t>(StrToInt("$" + fields[2]));
  SetFromOutside(engine, n, engine.platform().desktop.GetPixel(point) == wanted ? "TRUE" : "FALSE");
}

void GetPixel(Engine& engine, int n, std::string_view a) {
  const Point point = PixelPosition(CommaFields(Expanded(engine, After(a, 8, kKeyLimit))));
  SetFromOutside(engine, n, ColourText(engine.platform().desktop.GetPixel(point)));
}

void MouseX(Engine& engine, int n, std::string_view) {
  Set(engine, n, std::to_string(engine.platform().desktop.GetCursorPos().x));
}

void MouseY(Engine& engine, int n, std::string_view) {
  Set(engine, n, std::to_string(engine.platform().desktop.GetCursorPos().y));
}

// Asked afresh by each of the four window keywords, so values read one after another can belong to
// different windows if the front one changes in between.
Rect ForegroundRect(Engine& engine) {
  Desktop& desktop = engine.platform().desktop;
  return desktop.GetWindowRect(desktop.GetForegroundWindow());
}

void WinXPos(Engine& engine, int n, std::string_view) { Set(engine, n, std::to_string(ForegroundRect(engine).left)); }
void WinYPos(Engine& engine, int n, std::string_view) { Set(engine, n, std::to_string(ForegroundRect(engine).top)); }
void WinWidth(Engine& engine, int n, std::string_view) { Set(engine, n, std::to_string(ForegroundRect(engine).Width())); }
void WinHeight(Engine& engine, int n, std::string_view) {
  Set(engine, n, std::to_string(ForegroundRect(engine).Height()));
}

void GetDrive(Engine& engine, int n, std::string_view) {
  // The drive of the program's own file, whatever the current directory is.
  Set(engine, n, ExtractFileDrive(engine.platform().programModule.GetModuleFileNameA()));
}

std::string LineCodes(std::string_view text) {
  return ReplaceAllIgnoringAsciiCase(ReplaceAllIgnoringAsciiCase(text, "{Enter}", "\r\n"), "{Tab}", "\t");
}

void Replace(Engine& engine, int n, std::string_view a) {
  // Read before the value is overwritten: the result counts as coming from outside if the old
  // value did or if the expanded find and replacement text brought such content in.
  bool outside = engine.Vars.IsFromOutside(n);
  bool outsideIn = false;
  const std::string rest = ReplaceVars(engine, After(a, 7), &outsideIn);
  const std::size_t bar = rest.find('|');
  // Without a bar the value stays as it is. Only the first bar separates, so later ones belong to
  // the replacement, and "REPLACE x|" removes each x.
  if (bar == std::string::npos) return;
  const std::string find = LineCodes(std::string_view(rest).substr(0, bar));
  const std::string with = LineCodes(std::string_view(rest).substr(bar + 1));
  // A short find and a long with would multiply a long value: refused before it is built.
  auto replaced = ReplaceAllWithin(engine.Vars.Value(n), find, with, VarTable::MaxValueLength);
  if (!replaced) return engine.StopForTooLongValue();
  engine.Vars.SetValue(n, std::move(*replaced), outside || outsideIn);
}

void Random(Engine& engine, int n, std::string_view a) {
  Set(engine, n, std::to_string(engine.Random(StrToInt(Expanded(engine, After(a, 6, kKeyLimit))))));
}

// The name is used as written, without expanding variables, and cut at 100 characters.
void Name(Engine& engine, int n, std::string_view a) { engine.Vars.SetName(n, After(a, 4, kNameLimit)); }

void GetEnvironmentVariable(Engine& engine, int n, std::string_view a) {
  Set(engine, n, GetEnvVar(engine.platform(), Expanded(engine, After(a, 9, kKeyLimit))));
}

void SetEnvironmentVariable(Engine& engine, int n, std::string_view a) {
  const std::string rest = Expanded(engine, After(a, 9));
  const std::size_t comma = rest.find(',');
  // Only the first comma separates: "SETENVVAR A,b,c" gives the name A and the value "b,c".
  // Without a comma the whole text is the name and the value is empty.
  const std::string name = rest.substr(0, comma);
  const std::string value = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
  // A variable needs a name; an empty one would overwrite the key's default value instead.
  const bool done = !name.empty() && SetEnvVar(engine.platform(), name, value, true);
  // The outcome replaces the value of variable n. The argument was expanded earlier, so it can
  // still use the old value.
  Set(engine, n, done ? "-1" : "0");
}

// The editor's user variable of that name is typed; an unknown or empty one is asked for first.
void UserVariable(Engine& engine, std::string_view a) {
  UserVariables& userVariables = engine.userVariables();
  const std::string name(Trim(a));
  int d = userVariables.FindUserVar(name);
  if (d == 0 || userVariables.Text(d).empty()) {
    const std::string answer =
        AskForInput(engine, "User Variable", "Please enter value for \"" + name + "\" variable:", "");
    // Leaving here before AddUserVar means that an empty answer types nothing and adds no entry.
    // FindUserVar gives 0 for an unknown name.
    if (answer.empty()) return;
    if (d == 0) d = userVariables.AddUserVar(name);
    userVariables.SetText(d, answer);
  }
  // Stored in single-line form; line codes become real line breaks or vanish, as in the editor.
  engine.SendString(MakeMultiLine(userVariables.Text(d), engine.UseMultiLineEditor), false);
}

// Tried in this order; the first keyword that a begins with wins.
constexpr std::array<Keyword, 26> kKeywords = {{
    {"SAVE", Save},
    {"LOAD", Load},
    {"DELETE", Delete},
    {"CLEAR", Clear},
    {"CLIP", GetClip},
    {"GETCLIP", GetClip},
    {"SETCLIP", SetClip},
    {"WINDOW", WindowTitle},
    {"APPLICATION", Application},
    {"FILE,", FileLines},
    {"LIST", ChooseFromList},
    {"FILELIST", ChooseFromFileList},
    {"PIXEL ", Pixel},
    {"GETPIXEL ", GetPixel},
    {"GETMOUSEX", MouseX},
    {"GETMOUSEY", MouseY},
    {"GETWINXPOS", WinXPos},
    {"GETWINYPOS", WinYPos},
    {"GETWINWIDTH", WinWidth},
    {"GETWINHEIGHT", WinHeight},
    {"GETDRIVE", GetDrive},
    {"REPLACE", Replace},
    {"RANDOM ", Random},
    {"NAME", Name, 5},  // {VAR1 NAME} without a name is the user variable NAME
    {"GETENVVAR ", GetEnvironmentVariable},
    {"SETENVVAR ", SetEnvironmentVariable},
}};

}  // namespace

void RunVariableKeyword(Engine& engine, int n, std::string_view a) {
  for (const Keyword& keyword : kKeywords) {
    // An empty argument fails the length test in each row and so reaches UserVariable. For NAME
    // the limit of 5 turns away "NAME" and "NAME " but lets "NAME x" with its 6 characters
    // through.
    if (a.size() <= keyword.longerThan || !StartsWithIgnoringAsciiCase(a, keyword.word)) continue;
    return keyword.handler(engine, n, a);
  }
  UserVariable(engine, a);
}

}  // namespace qlr
