#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/GroupRec.h"
#include "store/GroupTable.h"
#include "store/exchange/ExportChoices.h"
#include "store/exchange/GroupImport.h"

namespace qlr {

// The CSV group file: a group as plain comma-separated text that a spreadsheet can open. Nothing
// in it is enciphered; it carries no password and no edit lock.

inline constexpr char kCsvColumnHeader[] =
    "Name,Hint,Text Color,Button Color,Shortcut Key,Shortcut Phrase,Window Watch,Text";

// Splits one row into its fields, as the files of every earlier version were read: a field that
// starts with a quote runs to the next quote followed by a comma; "" inside a field is one quote;
// a quote that is never closed gives an empty field and the rest goes on after it.
std::vector<std::string> SplitCsvLine(std::string_view line);

// The file's text for the group. Quotes inside a text are written as they are, as peers expect:
// a text holding "" or a quote before a comma does not read back intact.
std::string WriteCsvGroupFile(const GroupRec& group, const ExportChoices& choices);

struct CsvRow {
  std::string Name;
  std::string Hint;
  std::int32_t TextColor = 0;
  std::int32_t ButtonColor = 0;
  std::int32_t ShortcutKey = 0;
  std::string ShortcutPhrase;
  std::string WindowWatch;
  std::string Text;
};

// A whole CSV group file, read before anything in the table changes.
struct CsvGroupImage {
  std::string Name;
  std::string MonitorApplication;
  std::string MonitorWindow;
  std::int32_t NumColumns = 1;
  bool HasWatchColumn = true;
  std::vector<CsvRow> Rows;
};

enum class CsvProblem {
  None,
  NotACsvFile,  // the first line is not the mark, or the group has no name
  Damaged,      // the button count or a colour is no number, or a row lacks fields
};

struct CsvRead {
  CsvProblem problem = CsvProblem::None;
  std::size_t badLine = 0;  // the line (from 1) where a damaged file went wrong
  CsvGroupImage image;
};

CsvRead ReadCsvGroupFile(std::string_view text);

// Merges a CSV file into the group of its name or a new one. Buttons that the file does not name
// stay; no clash rules, no password, no edit lock; an existing group keeps its stamp and place.
ImportResult MergeCsvGroupFile(GroupTable& table, const CsvGroupImage& image, ImportHotKeys& keys);

}  // namespace qlr
