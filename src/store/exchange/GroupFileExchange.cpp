/*
 * Carries groups between files and the group table and turns failures into messages. An import
 * reads the whole file, parses it into an image and only then merges that image, so a file that
 * does not parse leaves the table unchanged. An export builds the whole text, replaces the file,
 * and then records the file's stamp in the group list where one is due. The path's extension
 * chooses between the two formats on export.
 */
#include "store/exchange/GroupFileExchange.h"

#include "base/AsciiCase.h"
#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"
#include "platform/FileTransaction.h"
#include "store/exchange/CsvGroupFile.h"
#include "store/exchange/FileAgeStamp.h"
#include "store/exchange/GroupFileFormat.h"
#include "store/exchange/GroupListFile.h"

namespace qlr {

namespace {

constexpr char kInvalidNameCharacters[] = "\"*/:<>?\\^|";

ExchangeImport Refused(ExchangeContext& context, const std::string& path, const char* text) {
  context.dialogs.ShowError(path + "\n" + text);
  return {ExchangeOutcome::NotValid, 0, false};
}

ExchangeImport LimitReached(ExchangeContext& context, bool interactive, bool* limitShown) {
  // An interactive import shows the message every time. Otherwise the caller's flag limits it to
  // once: the first refusal sets *limitShown and later ones stay silent. Without a flag it is
  // shown each time.
  if (interactive || limitShown == nullptr || !*limitShown) {
    context.dialogs.ShowError(kGroupLimitText);
    if (limitShown != nullptr) *limitShown = true;
  }
  return {ExchangeOutcome::GroupLimit, 0, false};
}

// The edit lock of the file: free, or the password typed now matches it exactly.
bool EditAllowedAfterAsking(ExchangeContext& context, const GroupFileImage& image, bool interactive) {
  if (image.EditableFreely()) return true;
  // A false result does not stop the import; the group still comes in, with button editing
  // disabled. An import without a user at hand cannot ask, so a protected file ends here.
  if (!interactive) return false;
  const std::optional<std::string> typed =
      context.dialogs.AskPassword(kEditPasswordCaption, "Enter button edit password: [" + image.Name + "]");
  if (!typed) return false;
  if (*typed == image.EditLock) return true;
  context.dialogs.ShowError(kWrongEditPasswordText);
  return false;
}

}  // namespace

ExchangeImport ImportGroupFile(ExchangeContext& context, const GroupFileImportRequest& request) {
  const auto notValid = [&] {
    if (!request.showNotValid) return ExchangeImport{ExchangeOutcome::NotValid, 0, false};
    return Refused(context, request.path, kNotAGroupFileText);
  };
  const std::optional<std::string> text = ReadFileText(context.files, request.path);
  if (!text) return notValid();
  const GroupFileRead read = ReadGroupFile(*text, context.groupFileKey);
  if (read.problem != GroupFileProblem::None) return notValid();
  // Checked before the password question, so the user is not asked about a file that cannot be
  // imported. MergeGroupFile checks again, which is why its result is sorted the same way below.
  switch (CheckGroupFileImport(context.table, read.image)) {
    case ImportOutcome::Imported:
      break;
    case ImportOutcome::GroupLimit:
      return LimitReached(context, request.interactive, request.limitShown);
    case ImportOutcome::Damaged:
      return notValid();
  }
  GroupImportRules rules;
  rules.replaceButtons = request.replaceButtons;
  rules.overrideClashes = context.overrideClashes;
  rules.desktopWidth = context.desktopWidth;
  rules.desktopHeight = context.desktopHeight;
  // Asked before anything changes, so the table is whole while the question is open.
  rules.editAllowed = EditAllowedAfterAsking(context, read.image, request.interactive);
  // A stamp given by the caller wins, even 0, since only its presence is tested. If the file's own
  // stamp cannot be read either, the merge leaves the group's stamp alone.
  rules.fileStamp = request.stamp ? request.stamp : FileAgeStamp(context.files, context.clock, request.path);
  const ImportResult merged = MergeGroupFile(context.table, read.image, rules, context.keys);
  switch (merged.outcome) {
    case ImportOutcome::Imported:
      return {ExchangeOutcome::Imported, merged.group, merged.created};
    case ImportOutcome::GroupLimit:
      return LimitReached(context, request.interactive, request.limitShown);
    case ImportOutcome::Damaged:
      break;
  }
  return notValid();
}

ExchangeImport ImportCsvFile(ExchangeContext& context, const std::string& path) {
  const std::optional<std::string> text = ReadFileText(context.files, path);
  if (!text) return Refused(context, path, kNotACsvFileText);
  const CsvRead read = ReadCsvGroupFile(*text);
  if (read.problem != CsvProblem::None) return Refused(context, path, kNotACsvFileText);
  const ImportResult merged = MergeCsvGroupFile(context.table, read.image, context.keys);
  if (merged.outcome == ImportOutcome::GroupLimit) return LimitReached(context, true, nullptr);
  return {ExchangeOutcome::Imported, merged.group, merged.created};
}

bool IsValidFileName(std::string_view name) {
  // The length leaves out the literal's closing NUL, which would otherwise count as an eleventh
  // forbidden character. This is for a bare name: a full path fails on its colon or backslashes.
  // An empty name passes.
  return name.find_first_of(std::string_view(kInvalidNameCharacters, sizeof kInvalidNameCharacters - 1)) ==
         std::string_view::npos;
}

std::string InvalidFileNameText(std::string_view name) {
  return "The \"" + std::string(name) + "\" filename contains invalid characters.\n\n" +
         "\" * / : < > ? \\ ^ | characters are not allowed.";
}

bool IsGroupFilePath(std::string_view path) {
  const std::string name = ExtractFileName(path);
  // Only the last dot of the file name counts: "a.qgf.csv" is CSV, and a dot in a folder name
  // plays no part.
  const std::size_t dot = name.rfind('.');
  return dot != std::string::npos && AsciiUpperCase(std::string_view(name).substr(dot)) == ".QGF";
}

bool ExportGroupFile(FileSystem& files, Clock& clock, ExchangeDialogs& dialogs, const std::function<void()>& pause,
                     const GroupRec& group, const ExportRequest& request, std::string_view groupFileKey) {
  const bool groupFile = IsGroupFilePath(request.path);
  std::string contents;
  if (request.deleteFromRemote) {
    // An empty file: the list's withdrawal needs a file to point at.
  } else if (groupFile) {
    contents = WriteGroupFile(group, request.choices, request.editPassword, groupFileKey);
  } else {
    contents = WriteCsvGroupFile(group, request.choices);
  }
  // The file must be in place before the list is touched, because the stamp recorded below is read
  // from the file just written.
  if (!ReplaceFile(files, request.path, contents)) {
    dialogs.ShowError(kExportFailedText);
    return false;
  }
  // A withdrawal goes on to the list whatever the extension; a normal CSV export ends here.
  if (!groupFile && !request.deleteFromRemote) return true;
  // 0 withdraws the group, so a stamp that cannot be read is never written as 0.
  const std::optional<std::int32_t> stamp =
      request.deleteFromRemote ? std::optional<std::int32_t>(0) : FileAgeStamp(files, clock, request.path);
  // Without a stamp the list is not touched at all. A list failure is shown but still returns
  // true, because the exported file itself was written.
  if (!stamp || !UpdateListFile(files, pause, request.path, group.Name, *stamp)) dialogs.ShowError(kListWriteFailedText);
  return true;
}

}  // namespace qlr
