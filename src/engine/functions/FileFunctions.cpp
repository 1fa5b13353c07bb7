#include "engine/functions/FileFunctions.h"

#include <cstdint>
#include <optional>
#include <string>

#include "base/AsciiCase.h"
#include "base/ConvertError.h"
#include "base/IntConversion.h"
#include "base/ScopeExit.h"
#include "base/TextFunctions.h"
#include "base/TextLineEditor.h"
#include "engine/Engine.h"
#include "engine/RunDialogs.h"
#include "engine/VarReference.h"
#include "engine/VariableExpansion.h"
#include "platform/FileHelpers.h"
#include "platform/FileTransaction.h"
#include "platform/VolumeMove.h"

namespace qlr::FileFunctions {
namespace {

// A failure that a form does not handle itself: the run stops with the File-function message.
struct FileFunctionFailure {};

// The fields of the argument as written, cut at commas from the left. Commas inside items do not
// cut, so {FILE READ {DATE yy,mm}.txt,...} keeps its file name whole. Every field is expanded
// exactly once, after it was cut: what a variable holds can never add a field or change the form.
class Fields {
public:
  Fields(Engine& engine, std::string_view text) : engine_(engine), rest_(text) {}

  bool HasComma() const { return Comma() != std::string_view::npos; }
  // The next field, expanded; the whole rest when no comma is left.
  std::string Next() {
    const std::size_t comma = Comma();
    const std::string_view field = rest_.substr(0, comma);
    rest_ = comma == std::string_view::npos ? std::string_view() : rest_.substr(comma + 1);
    return ReplaceVars(engine_, field);
  }
  std::string Rest() {
    const std::string_view rest = rest_;
    rest_ = {};
    return ReplaceVars(engine_, rest);
  }
  // The rest as a line number: a text that is not an integer stops the run.
  std::int32_t LineNumber() { return Number(Rest()); }
  std::int32_t NextLineNumber() { return Number(Next()); }

private:
  static std::int32_t Number(const std::string& text) {
    const auto number = TryStrToInt(text);
    if (!number) throw FileFunctionFailure{};
    return *number;
  }
  std::size_t Comma() const {
    int depth = 0;
    for (std::size_t i = 0; i < rest_.size(); ++i) {
      if (rest_[i] == '{') ++depth;
      if (rest_[i] == '}' && depth > 0) --depth;
      if (rest_[i] == ',' && depth == 0) return i;
    }
    return std::string_view::npos;
  }

  Engine& engine_;
  std::string_view rest_;
};

// Line n counted from 1; 0 is the last line, -1 the one before it. None outside the file (an
// insertion may also name the place after the last line).
std::optional<std::size_t> LineIndex(std::int32_t n, std::size_t count, bool insertion) {
  const std::int64_t index = n >= 1 ? std::int64_t{n} - 1 : std::int64_t{n} + static_cast<std::int64_t>(count) - 1;
  const auto limit = static_cast<std::int64_t>(count) + (insertion ? 1 : 0);
  if (index < 0 || index >= limit) return std::nullopt;
  return static_cast<std::size_t>(index);
}

// What WRITE and INSERT put into a file: {Enter} is a line break, {Tab} a tab.
std::string LineText(std::string_view text) {
  return ReplaceAllIgnoringAsciiCase(ReplaceAllIgnoringAsciiCase(text, "{Enter}", "\r\n"), "{Tab}", "\t");
}

std::optional<TextLineEditor> LoadLines(Engine& engine, const std::string& path) {
  auto bytes = ReadFileText(engine.platform().files, path);
  if (!bytes) return std::nullopt;
  return TextLineEditor(std::move(*bytes));
}

// The new contents go to a temporary file beside the old one, which they replace in one step: a
// failure leaves the old file as it was, and stops the run.
void SaveLines(Engine& engine, const std::string& path, const TextLineEditor& lines) {
  if (!ReplaceFile(engine.platform().files, path, lines.Bytes())) throw FileFunctionFailure{};
}

void SetResult(Engine& engine, const std::string& varField, bool done) {
  engine.Vars.SetValue(TargetVariable(engine.Vars, varField), done ? "OK" : "FAIL");
}

void Read(Engine& engine, Fields& fields) {
  const std::string path = fields.Next();
  const int n = TargetVariable(engine.Vars, fields.Next());
  const std::int32_t line = fields.LineNumber();
  const auto lines = LoadLines(engine, path);
  if (!lines) return;
  if (const auto index = LineIndex(line, lines->Count(), false)) engine.Vars.SetValue(n, lines->Line(*index));
}

// Adds a line at the end of the file in place, as TextLineEditor would at its end: the rest of
// the file is neither read nor rewritten, so the cost does not grow with the file, and the file
// is never missing. A last line without its line end gets one first. A failing write takes the
// file back to its old length.
void AppendLine(FileSystem& files, const std::string& path, std::string_view text) {
  const FileHandle file = files.CreateFileA(path, FileAccess::ReadWrite, FileCreation::OpenAlways);
  if (file == 0) throw FileFunctionFailure{};
  ScopeExit close([&] { files.CloseHandle(file); });
  const std::uint64_t size = files.GetFileSize(file);
  std::string line;
  if (size > 0) {
    char last = 0;
    std::uint32_t read = 0;
    if (!files.SetFilePointer(file, -1, FileOrigin::End) || !files.ReadFile(file, &last, 1, read) || read != 1) {
      throw FileFunctionFailure{};
    }
    if (last != '\r' && last != '\n') line = "\r\n";
  }
  line += text;
  line += "\r\n";
  if (!files.SetFilePointer(file, 0, FileOrigin::End)) throw FileFunctionFailure{};
  if (!WriteAll(files, file, line)) {
    if (files.SetFilePointer(file, static_cast<std::int64_t>(size), FileOrigin::Begin)) files.SetEndOfFile(file);
    throw FileFunctionFailure{};
  }
}

void Write(Engine& engine, Fields& fields) {
  const std::string path = fields.Next();
  if (fields.HasComma()) {
    Fields probe = fields;
    if (const auto line = TryStrToInt(probe.Next())) {
      // A numbered line is replaced; a missing file or line is passed over.
      const std::string text = LineText(probe.Rest());
      auto lines = LoadLines(engine, path);
      if (!lines) return;
      const auto index = LineIndex(*line, lines->Count(), false);
      if (!index) return;
      lines->Replace(*index, text);
      return SaveLines(engine, path, *lines);
    }
  }
  // Otherwise the text becomes a new last line of the file, which is made when it is missing.
  AppendLine(engine.platform().files, path, LineText(fields.Rest()));
}

void Insert(Engine& engine, Fields& fields) {
  const std::string path = fields.Next();
  const std::int32_t line = fields.NextLineNumber();
  const std::string text = LineText(fields.Rest());
  auto lines = LoadLines(engine, path);
  if (!lines) return;
  const auto index = LineIndex(line, lines->Count(), true);
  if (!index) return;
  lines->Insert(*index, text);
  SaveLines(engine, path, *lines);
}

void Remove(Engine& engine, Fields& fields) {
  const std::string path = fields.Next();
  const std::int32_t line = fields.LineNumber();
  auto lines = LoadLines(engine, path);
  if (!lines) return;
  const auto index = LineIndex(line, lines->Count(), false);
  if (!index) return;
  lines->Remove(*index);
  SaveLines(engine, path, *lines);
}

void Num(Engine& engine, Fields& fields) {
  const std::string path = fields.Next();
  const int n = TargetVariable(engine.Vars, fields.Next());
  if (const auto lines = LoadLines(engine, path)) engine.Vars.SetValue(n, std::to_string(lines->Count()));
}

// REN and COPY: source, destination and an optional result variable. Neither replaces an
// existing destination.
template <class Operation>
void TwoNames(Engine& engine, Fields& fields, Operation operation) {
  const std::string source = fields.Next();
  if (!fields.HasComma()) {
    operation(source, fields.Rest());
    return;
  }
  const std::string destination = fields.Next();
  const bool done = operation(source, destination);
  SetResult(engine, fields.Rest(), done);
}

void Rename(Engine& engine, Fields& fields) {
  FileSystem& files = engine.platform().files;
  TwoNames(engine, fields, [&files](const std::string& from, const std::string& to) {
    if (files.MoveFileExA(from, to, 0)) return true;
    // A rename cannot reach another drive: the file is copied there and then deleted.
    return files.GetLastError() == kNotSameDevice && MoveFileToOtherVolume(files, from, to);
  });
}

void CopyFile(Engine& engine, Fields& fields) {
  FileSystem& files = engine.platform().files;
  TwoNames(engine, fields, [&files](const std::string& from, const std::string& to) {
    return files.CopyFileA(from, to, true);
  });
}

void Delete(Engine& engine, Fields& fields) {
  FileSystem& files = engine.platform().files;
  if (!fields.HasComma()) {
    files.DeleteFileA(fields.Rest());
    return;
  }
  const bool done = files.DeleteFileA(fields.Next());
  SetResult(engine, fields.Rest(), done);
}

void Exist(Engine& engine, Fields& fields) {
  // Without a comma the one field names the variable, and the empty name exists nowhere.
  const std::string path = fields.HasComma() ? fields.Next() : std::string();
  SetResult(engine, fields.Rest(), !path.empty() && FileExists(engine.platform().files, path));
}

void Size(Engine& engine, Fields& fields) {
  FileSystem& files = engine.platform().files;
  const std::string path = fields.Next();
  const int n = TargetVariable(engine.Vars, fields.Rest());
  const FileHandle file = files.CreateFileA(path, FileAccess::Read, FileCreation::OpenExisting);
  if (file == 0) throw FileFunctionFailure{};
  const std::uint64_t size = files.GetFileSize(file);
  files.CloseHandle(file);
  engine.Vars.SetValue(n, std::to_string(size));
}

// The file's text is typed and the items written in it run. Every line end is one Enter and
// every tab one Tab, up to the last character.
void TypeFile(Engine& engine, const std::string& name) {
  FileSystem& files = engine.platform().files;
  if (!FileExists(files, name)) {
    ShowRunMessage(engine, "Unable to type file:\n\n" + name + "\n\nFile not found.", MsgDlgType::mtError, mbOK);
    return;
  }
  const auto bytes = ReadFileText(files, name);
  if (!bytes) throw FileFunctionFailure{};
  std::string text;
  text.reserve(bytes->size());
  for (std::size_t i = 0; i < bytes->size(); ++i) {
    const char c = (*bytes)[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < bytes->size() && (*bytes)[i + 1] == '\n') ++i;
      text += "{enter}";
    } else if (c == '\t') {
      text += "{tab}";
    } else {
      text += c;
    }
  }
  engine.SendString(text, false);
}

using FormHandler = void (*)(Engine& engine, Fields& fields);

struct Form {
  std::string_view keyword;  // the upper-cased start of the argument, as written
  FormHandler handler;
};

// Tried in this order.
constexpr Form kPrefixForms[] = {
    {"READ ", Read}, {"WRITE ", Write}, {"INSERT ", Insert}, {"REMOVE ", Remove}, {"NUM ", Num},
};
constexpr Form kLaterForms[] = {{"COPY ", CopyFile}, {"EXIST ", Exist}, {"SIZE ", Size}};

// The form's handler and the text after the keyword and its blank; none for a file to type.
std::optional<std::pair<FormHandler, std::string_view>> FindForm(std::string_view argument) {
  const std::string upper = AsciiUpperCase(argument);
  for (const Form& form : kPrefixForms) {
    if (upper.starts_with(form.keyword)) return std::pair{form.handler, argument.substr(form.keyword.size())};
  }
  // REN and DEL must be the whole first word: {FILE delivery.txt} types that file.
  const std::size_t blank = upper.find(' ');
  const std::string_view word = std::string_view(upper).substr(0, blank);
  const std::string_view after = blank == std::string::npos ? std::string_view() : argument.substr(blank + 1);
  if (word == "REN" || word == "RENAME") return std::pair{FormHandler{Rename}, after};
  if (word == "DEL" || word == "DELETE") return std::pair{FormHandler{Delete}, after};
  for (const Form& form : kLaterForms) {
    if (upper.starts_with(form.keyword)) return std::pair{form.handler, argument.substr(form.keyword.size())};
  }
  return std::nullopt;
}

}  // namespace

// {FILE ...}. The form is told by the argument as written, before any variable is expanded, so
// text from the clipboard, a file or a list can never turn a read into a delete or a write.
void File(Engine& engine, ItemContext& item) {
  const std::string_view written = item.argument;
  try {
    if (const auto form = FindForm(written)) {
      Fields fields(engine, form->second);
      form->first(engine, fields);
    } else {
      TypeFile(engine, ReplaceVars(engine, written));
    }
  } catch (const FileFunctionFailure&) {
    engine.HaltTyping();
    ShowRunMessage(engine,
                   "Typing has been stopped because there was an issue with a File function.\n\n{File " +
                       std::string(written) + "}",
                   MsgDlgType::mtError, mbOK);
  }
}

}  // namespace qlr::FileFunctions
