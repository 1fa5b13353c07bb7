#include "engine/functions/DialogFunctions.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/AsciiCase.h"
#include "base/DelimitedList.h"
#include "base/IntConversion.h"
#include "base/TextFunctions.h"
#include "engine/Engine.h"
#include "engine/RunDialogs.h"
#include "engine/VarReference.h"
#include "engine/VariableExpansion.h"

namespace qlr::DialogFunctions {
namespace {

constexpr std::size_t kDialogTextLimit = 1000;
constexpr std::size_t kLengthLimit = 1000;

// The button words of {DIALOG}, the button each adds and the word its result writes back.
struct DialogButton {
  std::string_view word;
  MsgDlgButtons button;
  ModalResult result;
};
constexpr std::array<DialogButton, 10> kDialogButtons = {{
    {"YES", mbYes, mrYes},
    {"NO", mbNo, mrNo},
    {"OK", mbOK, mrOk},
    {"CANCEL", mbCancel, mrCancel},
    {"ABORT", mbAbort, mrAbort},
    {"RETRY", mbRetry, mrRetry},
    {"IGNORE", mbIgnore, mrIgnore},
    {"ALL", mbAll, mrAll},
    {"NOTOALL", mbNoToAll, mrNoToAll},
    {"YESTOALL", mbYesToAll, mrYesToAll},
}};

// Cuts the next comma field off the front of rest; nothing when there is no comma left.
std::optional<std::string_view> TakeField(std::string_view& rest) {
  const std::size_t comma = rest.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::string_view field = rest.substr(0, comma);
  rest.remove_prefix(comma + 1);
  return field;
}

MsgDlgType DialogType(std::string_view field) {
  const std::string type = AsciiUpperCase(field);
  if (type == "WARNING") return MsgDlgType::mtWarning;
  if (type == "ERROR") return MsgDlgType::mtError;
  if (type == "CONFIRMATION") return MsgDlgType::mtConfirmation;
  return MsgDlgType::mtInformation;
}

// "[Yes, No]": the words between commas, in any case and with blanks anywhere. A list that names
// no known button still gets OK, or the box could not be closed.
MsgDlgButtons DialogButtons(std::string_view list) {
  std::string words = ",";
  for (const char c : AsciiUpperCase(list)) {
    if (c == ' ') continue;
    words += (c == '[' || c == ']') ? ',' : c;
  }
  words += ',';
  MsgDlgButtons buttons = 0;
  for (const DialogButton& each : kDialogButtons) {
    if (words.find("," + std::string(each.word) + ",") != std::string::npos) buttons |= each.button;
  }
  return buttons == 0 ? mbOK : buttons;
}

void WriteDecimal(Engine& engine, int n, std::size_t value) { engine.Vars.SetValue(n, std::to_string(value)); }

// SPLIT and SPLITCSV: the count and the pieces go into numbered variables. Pieces that would fall
// beyond the last variable are dropped; a count or first variable outside the table writes nothing.
void WritePieces(Engine& engine, std::string_view text, char separator, int countVar, int firstVar, bool outside) {
  if (!VarTable::IsValidNumber(countVar) || !VarTable::IsValidNumber(firstVar)) return;
  std::vector<std::string> pieces;
  SetDelimitedList(separator, text, pieces);
  WriteDecimal(engine, countVar, pieces.size());
  for (std::size_t i = 0; i < pieces.size() && firstVar + static_cast<int>(i) < VarTable::Count; ++i) {
    engine.Vars.SetValue(firstVar + static_cast<int>(i), std::move(pieces[i]), outside);
  }
}

// The field as a variable number; a field that is missing or no integer ends the run.
int NumberField(Engine& engine, const std::vector<std::string>& fields, std::size_t index) {
  return StrToInt(index < fields.size() ? ReplaceVars(engine, fields[index]) : std::string());
}

}  // namespace

// {DIALOG VARn,type,[buttons],text}: the word of the button pressed goes into the variable.
void Dialog(Engine& engine, ItemContext& item) {
  std::string_view rest = item.argument;
  const auto varField = TakeField(rest);
  const auto typeField = TakeField(rest);
  const std::size_t listEnd = rest.find("],");
  if (!varField || !typeField || listEnd == std::string_view::npos) return;
  const int n = TargetVariable(engine.Vars, *varField);
  const MsgDlgButtons buttons = DialogButtons(rest.substr(0, listEnd + 1));
  std::string text = ReplaceVars(engine, Head(rest.substr(listEnd + 2), kDialogTextLimit));
  text = ReplaceAllIgnoringAsciiCase(text, "{Enter}", "\n");

  const ModalResult result = ShowRunMessage(engine, text, DialogType(*typeField), buttons);
  for (const DialogButton& each : kDialogButtons) {
    if (each.result == result) return engine.Vars.SetValue(n, std::string(each.word));
  }
}

// {COPY start,count,VARn,text}: count characters of the text from position start (1-based).
void Copy(Engine& engine, ItemContext& item) {
  std::string_view rest = item.argument;
  const auto startField = TakeField(rest);
  const auto countField = TakeField(rest);
  const auto varField = TakeField(rest);
  if (!startField || !countField || !varField) return;
  const auto start = TryStrToInt(ReplaceVars(engine, *startField));
  const auto count = TryStrToInt(ReplaceVars(engine, *countField));
  if (!start || !count) return;
  const int n = TargetVariable(engine.Vars, ReplaceVars(engine, *varField));
  bool outside = false;
  const std::string text = ReplaceVars(engine, rest, &outside);
  // A start below 1 counts from the first character; no count takes nothing.
  const std::size_t from = static_cast<std::size_t>(std::max(*start, 1) - 1);
  if (*count <= 0 || from >= text.size()) return engine.Vars.SetValue(n, {});
  engine.Vars.SetValue(n, text.substr(from, static_cast<std::size_t>(*count)), outside);
}

// {POS VARn,find,text}: where find first stands in the text (1-based, case kept), 0 when nowhere.
void Pos(Engine& engine, ItemContext& item) {
  std::string_view rest = item.argument;
  const auto varField = TakeField(rest);
  // Without a comma the whole argument names the variable, which gets "0" (variable 0 when none).
  const int n = TargetVariable(engine.Vars, ReplaceVars(engine, varField.value_or(item.argument)));
  const auto findField = TakeField(rest);
  if (!findField) return engine.Vars.SetValue(n, "0");
  const std::string find = ReplaceVars(engine, *findField);
  const std::string text = ReplaceVars(engine, rest);
  const std::size_t at = find.empty() ? std::string::npos : text.find(find);
  WriteDecimal(engine, n, at == std::string::npos ? 0 : at + 1);
}

// {LENGTH VARn,text}: the length of the expanded text, counted up to 1000.
void Length(Engine& engine, ItemContext& item) {
  std::string_view rest = item.argument;
  const auto varField = TakeField(rest);
  if (!varField) return;
  const int n = TargetVariable(engine.Vars, ReplaceVars(engine, *varField));
  WriteDecimal(engine, n, std::min(ReplaceVars(engine, rest).size(), kLengthLimit));
}

// {SPLIT text,separator,countvar,firstvar}. The argument is cut into its fields before the text
// is expanded, so a list written into the item itself must stand in double quotes.
void Split(Engine& engine, ItemContext& item) {
  std::vector<std::string> fields;
  SetDelimitedList(',', item.argument, fields);
  bool outside = false;
  const std::string text = fields.empty() ? std::string() : ReplaceVars(engine, fields[0], &outside);
  const std::string separator = fields.size() > 1 ? ReplaceVars(engine, fields[1]) : std::string();
  const int countVar = NumberField(engine, fields, 2);
  const int firstVar = NumberField(engine, fields, 3);
  if (separator.empty()) return;
  WritePieces(engine, text, separator.front(), countVar, firstVar, outside);
}

// {SPLITCSV text,countvar,firstvar}: SPLIT at commas.
void SplitCsv(Engine& engine, ItemContext& item) {
  std::vector<std::string> fields;
  SetDelimitedList(',', item.argument, fields);
  bool outside = false;
  const std::string text = fields.empty() ? std::string() : ReplaceVars(engine, fields[0], &outside);
  const int countVar = NumberField(engine, fields, 1);
  const int firstVar = NumberField(engine, fields, 2);
  WritePieces(engine, text, ',', countVar, firstVar, outside);
}

}  // namespace qlr::DialogFunctions
