#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "store/GroupTable.h"
#include "store/exchange/ExportChoices.h"
#include "store/exchange/GroupImport.h"

namespace qlr {

// Importing and exporting group files and CSV files through the file system, with the messages the
// user sees. Nothing here saves: the command that started an import saves and registers keys.

inline constexpr char kNotAGroupFileText[] = "is not a valid Quillora Group File.";
inline constexpr char kNotACsvFileText[] = "is not a valid Quillora CSV file.";
inline constexpr char kGroupLimitText[] =
    "You have reached the maximum number of groups.\n\nPlease reduce the number of groups and try again.";
inline constexpr char kEditPasswordCaption[] = "Button Editing Password";
inline constexpr char kWrongEditPasswordText[] = "Invalid Password.\nButton editing for this group is disabled.";
inline constexpr char kExportFailedText[] = "Unable to export Quillora Group File.\nPlease check directory write permissions.";

// What an import or export asks of the user.
class ExchangeDialogs {
public:
  virtual ~ExchangeDialogs() = default;
  virtual void ShowError(const std::string& text) = 0;
  // The masked question for a protected group's edit password; nothing on Cancel.
  virtual std::optional<std::string> AskPassword(const std::string& caption, const std::string& prompt) = 0;
};

// The program around an import.
struct ExchangeContext {
  FileSystem& files;
  Clock& clock;
  GroupTable& table;
  ExchangeDialogs& dialogs;
  ImportHotKeys& keys;
  std::string groupFileKey;
  bool overrideClashes = false;
  std::int32_t desktopWidth = 0;
  std::int32_t desktopHeight = 0;
};

struct GroupFileImportRequest {
  std::string path;
  bool replaceButtons = false;
  // Asks the edit password of a protected file, and shows the group-limit message every time.
  bool interactive = true;
  // The stamp the group takes (the list poll gives the listed one); nothing: the file's own.
  std::optional<std::int32_t> stamp;
  // Not interactive: the group-limit message was shown during this poll already.
  bool* limitShown = nullptr;
  // False: a file that is not a valid group file is left to the caller to report.
  bool showNotValid = true;
};

enum class ExchangeOutcome { Imported, NotValid, GroupLimit };

struct ExchangeImport {
  ExchangeOutcome outcome = ExchangeOutcome::NotValid;
  std::int32_t group = 0;  // the group imported into
  bool created = false;
};

ExchangeImport ImportGroupFile(ExchangeContext& context, const GroupFileImportRequest& request);
ExchangeImport ImportCsvFile(ExchangeContext& context, const std::string& path);

// A name a file of the exchange may take: none of the ten characters " * / : < > ? \ ^ |.
bool IsValidFileName(std::string_view name);
// The message for a name that is not.
std::string InvalidFileNameText(std::string_view name);
// A path that ends in ".qgf" (any case) is a group file; any other is written as CSV.
bool IsGroupFilePath(std::string_view path);

struct ExportRequest {
  std::string path;
  ExportChoices choices;
  std::string editPassword;  // with choices.Protect
  // Writes an empty file and a withdrawal into the list instead of the group.
  bool deleteFromRemote = false;
};

// Writes the group (group file or CSV by the path's extension) under a temporary name, renamed
// into place; a group file also gets its line in the group list beside it, whose write is retried
// after pause. Shows what failed; false when the file itself could not be written.
bool ExportGroupFile(FileSystem& files, Clock& clock, ExchangeDialogs& dialogs, const std::function<void()>& pause,
                     const GroupRec& group, const ExportRequest& request, std::string_view groupFileKey);

}  // namespace qlr
