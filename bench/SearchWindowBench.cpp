// The search window over 50,000 buttons (100 groups of 500, texts of about 90 characters), one
// keystroke at a time on headless widgets: the word "regards" typed letter by letter, then a lone
// "{" and a query of 255 characters. For each keystroke it prints, in milliseconds:
//   key       the keystroke's own handling (the box changed): what the user waits for;
//   clear     letting go of the list of the keystroke before, when the search starts;
//   first     from the start of the search (the list cleared) to the first result on the screen;
//   full      from the start of the search (the list cleared) to the whole list;
//   longest   the longest slice, the longest the window goes without taking a key;
// and the baseline: one plain pass over the same texts (upper-cased copies and a find), with the
// ratio of the full list to it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "base/AsciiCase.h"
#include "support/HeadlessUi.h"
#include "support/ScriptedDialogs.h"
#include "tools/search/SearchForm.h"

namespace {

using namespace qlr;
using Steady = std::chrono::steady_clock;

double MsSince(Steady::time_point start) {
  return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

// The real time, for the search's slices.
class SteadyClock final : public Clock {
public:
  void Sleep(std::uint32_t) override {}
  std::uint32_t GetTickCount() override {
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now().time_since_epoch()).count());
  }
  double Now() override { return 0; }
  FileTime FileTimeToLocalFileTime(FileTime utc) override { return utc; }
};

class TableOnly final : public FoundButtonActions {
public:
  explicit TableOnly(GroupTable& table) : table_(table) {}
  const GroupTable& Groups() override { return table_; }
  bool ShownGroupUnlocked() override { return true; }
  void ShowGroup(int) override {}
  void EditButton(int, int) override {}
  void PaintButton(int, int, bool) override {}
  void PressButton(int, int) override {}
  void SaveSearchSettings() override {}

private:
  GroupTable& table_;
};

GroupTable MakeTable() {
  GroupTable table;
  const char* words[] = {"Dear", "Sir", "Madam", "report", "weekly", "invoice", "{Enter}", "{Tab}", "thanks", "meeting",
                         "please", "find", "attached", "the", "of", "and", "order", "delivery", "{Delay 100}", "best"};
  std::uint32_t seed = 12345;
  const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int g = 1; g <= 100; ++g) {
    GroupRec group;
    group.Name = "Group " + std::to_string(g);
    for (int b = 1; b <= 500; ++b) {
      std::string text;
      while (text.size() < 90) text += std::string(words[next() % 20]) + " ";
      // One button in twenty closes with the words the user looks for.
      if (next() % 20 == 0) text += "Kind regards";
      group.AddButton(MakeNewButton("Button " + std::to_string(b), "", text, 0));
    }
    table.AppendGroup(std::move(group));
  }
  return table;
}

// One plain pass: every caption and text upper-cased and searched, no slices, no list.
double Baseline(const GroupTable& table, const std::string& query, int& found) {
  const auto start = Steady::now();
  const std::string folded = AsciiUpperCase(query);
  found = 0;
  for (int g = 1; g <= table.GroupCount(); ++g) {
    for (const ButtonRec& button : table.Groups[static_cast<std::size_t>(g)].Buttons) {
      if (AsciiUpperCase(button.Name).find(folded) != std::string::npos ||
          AsciiUpperCase(button.Text).find(folded) != std::string::npos) {
        ++found;
      }
    }
  }
  return MsSince(start);
}

}  // namespace

int main() {
  GroupTable table = MakeTable();
  TableOnly actions{table};
  SteadyClock clock;
  Options options;
  testsupport::HeadlessUi ui;
  testsupport::ScriptedDialogs dialogs;
  TSearchForm form{ui.app, dialogs, clock, options, actions};
  form.Show();

  std::vector<std::string> keystrokes;
  for (std::size_t i = 1; i <= 7; ++i) keystrokes.push_back(std::string("regards").substr(0, i));
  keystrokes.push_back("e");
  keystrokes.push_back("{");
  keystrokes.push_back(std::string(254, 'a') + "{");

  std::printf("%-12s %8s %8s %8s %8s %8s %8s %10s %6s\n", "query", "found", "key", "clear", "first", "full", "longest",
              "baseline", "ratio");
  for (const std::string& query : keystrokes) {
    const auto keyStart = Steady::now();
    form.SearchFor.UserEdited(query);
    const double key = MsSince(keyStart);
    // The list of the keystroke before is let go first: that is part of the wait for the first result.
    const auto clearStart = Steady::now();
    form.Grid.SetRows({});
    const double clear = MsSince(clearStart);
    const auto start = Steady::now();
    form.SearchTimer.Fire();
    double first = form.SearchResultCount() > 0 ? MsSince(start) : -1;
    double longest = MsSince(start);
    while (form.Searching()) {
      const auto slice = Steady::now();
      form.SliceTimer.Fire();
      longest = std::max(longest, MsSince(slice));
      if (first < 0 && form.SearchResultCount() > 0) first = MsSince(start);
    }
    const double full = MsSince(start);
    if (first >= 0) first += clear;
    int plain = 0;
    const double baseline = Baseline(table, query, plain);
    const std::string shown = query.size() > 10 ? query.substr(0, 4) + "...(" + std::to_string(query.size()) + ")" : query;
    std::printf("%-12s %8d %8.3f %8.2f %8.2f %8.2f %8.2f %10.2f %6.2f\n", shown.c_str(), form.SearchResultCount(), key,
                clear, first, full + clear, longest, baseline, (full + clear) / baseline);
    if (plain != form.SearchResultCount()) std::printf("  (the plain pass found %d)\n", plain);
  }
  std::printf("first -1: nothing found. ratio: the full list against the plain pass.\n");
  return 0;
}
