/*
 * Turns the group table into a plain-text report, one section at a time. For each section a
 * collector walks the groups, buttons or user variables and pushes finished comma-separated lines,
 * which the report writer appends under the title. Window-watch texts are first split into title
 * and match word by their trailing marker bytes. The password flag changes the user variables'
 * section only.
 */
#include "settings/ShortcutReport.h"

#include <functional>
#include <vector>

#include "store/GroupTable.h"
#include "store/StatisticsExport.h"
#include "triggers/KeyCombo.h"

namespace qlr {
namespace {

constexpr char kLineEnd[] = "\r\n";
// The casts matter where char is signed: 0xFD is then stored as -3, and comparing a string's char
// with the plain number 253 would never match.
constexpr char kAutoPress = static_cast<char>(0xFD);
constexpr char kAtBeginning = static_cast<char>(0xFA);
constexpr char kAtEnd = static_cast<char>(0xFB);
constexpr char kExactly = static_cast<char>(0xFC);

class Report {
public:
  // One section: its title, then its entries, or "None." when it has none.
  void Section(std::string_view title, const std::function<void(std::vector<std::string>&)>& collect) {
    std::vector<std::string> entries;
    // Runs at once, so the collectors may capture the caller's locals by reference.
    collect(entries);
    text_.append(title).append(kLineEnd);
    if (entries.empty()) entries.push_back("None.");
    for (const std::string& entry : entries) text_.append(entry).append(kLineEnd);
  }
  std::string Take() { return std::move(text_); }

private:
  std::string text_;
};

// Joins fields with commas and quotes nothing itself; callers quote names and free text. A comma
// is added only once the line has text, so the first field must not be empty: a, empty, b gives
// "a,,b", but empty, b gives just "b".
std::string Fields(std::initializer_list<std::string> fields) {
  std::string line;
  for (const std::string& field : fields) {
    if (!line.empty()) line += ',';
    line += field;
  }
  return line;
}

// Every real group in table order, the clipboard group included.
template <typename Visit>
void ForEachGroup(const GroupTable& table, Visit visit) {
  // Groups are counted from 1; slot 0 is not visited.
  for (int g = 1; g <= table.GroupCount(); ++g) visit(table.Groups[static_cast<std::size_t>(g)]);
}

template <typename Visit>
void ForEachButton(const GroupTable& table, Visit visit) {
  ForEachGroup(table, [&](const GroupRec& group) {
    for (int b = 1; b <= group.NumButtons(); ++b) visit(group, group.Buttons[static_cast<std::size_t>(b)]);
  });
}

}  // namespace

// Reads the markers from the end: at most one kAutoPress byte, then at most one position byte.
// "Editor" followed by 0xFA and 0xFD gives "Editor" and "Beginning"; without a position byte the
// match is "Anywhere". The match views a string literal, so it stays valid after the call.
WatchDescription DescribeWatch(std::string_view watch) {
  if (!watch.empty() && watch.back() == kAutoPress) watch.remove_suffix(1);
  // Tested again because the text may have been nothing but the byte just removed.
  if (!watch.empty()) {
    switch (watch.back()) {
      case kAtBeginning: return {std::string(watch.substr(0, watch.size() - 1)), "Beginning"};
      case kAtEnd: return {std::string(watch.substr(0, watch.size() - 1)), "Ending"};
      case kExactly: return {std::string(watch.substr(0, watch.size() - 1)), "Excatly"};
      default: break;
    }
  }
  return {std::string(watch), "Anywhere"};
}

std::string ShortcutReportText(const GroupTable& table, bool passwordSet) {
  Report report;
  report.Section("**GROUP SHORTCUT KEY**", [&](auto& entries) {
    ForEachGroup(table, [&](const GroupRec& group) {
      if (group.ShortcutKey != 0) entries.push_back(Fields({QuoteCsv(group.Name), PrintKeyCombo(group.ShortcutKey)}));
    });
  });
  report.Section("**GROUP MONITOR APPLICATION**", [&](auto& entries) {
    ForEachGroup(table, [&](const GroupRec& group) {
      if (!group.MonitorApplication.empty()) {
        entries.push_back(Fields({QuoteCsv(group.Name), QuoteCsv(group.MonitorApplication)}));
      }
    });
  });
  report.Section("**GROUP MONITOR WINDOW**", [&](auto& entries) {
    ForEachGroup(table, [&](const GroupRec& group) {
      if (!group.MonitorWindow.empty()) entries.push_back(Fields({QuoteCsv(group.Name), QuoteCsv(group.MonitorWindow)}));
    });
  });
  report.Section("**BUTTON SHORTCUT PHRASE**", [&](auto& entries) {
    ForEachButton(table, [&](const GroupRec& group, const ButtonRec& button) {
      if (!button.ShortcutPhrase.empty()) {
        entries.push_back(Fields({QuoteCsv(group.Name), QuoteCsv(button.Name), QuoteCsv(button.ShortcutPhrase)}));
      }
    });
  });
  report.Section("**BUTTON SHORTCUT KEY**", [&](auto& entries) {
    ForEachButton(table, [&](const GroupRec& group, const ButtonRec& button) {
      if (button.ShortcutKey != 0) {
        entries.push_back(Fields({QuoteCsv(group.Name), QuoteCsv(button.Name), PrintKeyCombo(button.ShortcutKey)}));
      }
    });
  });
  report.Section("**BUTTON WINDOW WATCH**", [&](auto& entries) {
    ForEachButton(table, [&](const GroupRec& group, const ButtonRec& button) {
      if (button.WindowWatch.empty()) return;
      const WatchDescription watch = DescribeWatch(button.WindowWatch);
      entries.push_back(
          Fields({QuoteCsv(group.Name), QuoteCsv(button.Name), QuoteCsv(watch.title), std::string(watch.match)}));
    });
  });
  report.Section("**USER VARIABLES**", [&](auto& entries) {
    // Added only when variables follow: as an entry of its own it would otherwise keep Section
    // from writing "None."
    if (passwordSet && table.UserVarCount() > 0) entries.push_back(kVariableTextsLeftOut);
    for (int v = 1; v <= table.UserVarCount(); ++v) {
      const VarRec& variable = table.UserVars[static_cast<std::size_t>(v)];
      if (passwordSet) {
        entries.push_back(Fields({QuoteCsv(variable.Name), QuoteCsv(variable.Description)}));
      } else {
        entries.push_back(Fields({QuoteCsv(variable.Name), QuoteCsv(variable.Description), QuoteCsv(variable.Text)}));
      }
    }
  });
  return report.Take();
}

}  // namespace qlr
