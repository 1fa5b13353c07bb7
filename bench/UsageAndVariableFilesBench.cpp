// Saving and loading the user-variable file (1,000 and 10,000 variables) and the statistics file
// (5,000 and 50,000 buttons in groups of 50) on the simulated disk, through the same transaction
// and readers the program uses. Linear cost means the same time an item at both sizes: the figures
// end with the time an item at the large size against that at the small one.
#include <cinttypes>
#include <string>

#include "BenchRatio.h"
#include "platform/FileHelpers.h"
#include "platform/FileTransaction.h"
#include "platform/fake/FakeFileSystem.h"
#include "store/StatisticsFileFormat.h"
#include "store/UserVariableFileFormat.h"

namespace {

constexpr char kVarPath[] = "C:\\Data\\quillora.var";
constexpr char kStatPath[] = "C:\\Data\\StatFile.dat";
constexpr int kButtonsAGroup = 50;

// The real variables start at index 1; the entry at 0 is an empty placeholder. A count of 1,000
// therefore gives a vector of 1,001, which LoadVariables allows for when it checks what was read.
std::vector<qlr::VarRec> Variables(int count) {
  std::vector<qlr::VarRec> vars(1);
  for (int i = 1; i <= count; ++i) {
    vars.push_back({"Var" + std::to_string(i), "what variable " + std::to_string(i) + " is for",
                    "Text of variable " + std::to_string(i) + "{Enter}with a second line"});
  }
  return vars;
}

qlr::GroupTable Groups(int buttons) {
  qlr::GroupTable table;
  // One group for each button is more than is ever needed: 5,000 buttons fill 100 groups.
  table.MaxGroups = buttons;
  // The inner loop moves made on, so the outer loop has no step of its own. Both test it, so a
  // count that is no multiple of 50 ends in a shorter group.
  for (int made = 0; made < buttons;) {
    qlr::GroupRec group;
    group.Name = "G";
    for (int b = 0; b < kButtonsAGroup && made < buttons; ++b, ++made) {
      qlr::ButtonRec button = qlr::MakeNewButton("B", "", "", 46000.5 + made);
      // The remainder keeps the count at 999 or less, well inside 16 bits, while made itself runs
      // up to 49,999.
      button.TimesUsed = static_cast<std::uint16_t>(made % 1000);
      button.LastUsed = 46373.123456789 + made % 7;
      button.NumberOfKeys = made;
      button.KeysToday = 2 * made;
      button.TimesToday = made % 13;
      group.AddButton(button);
    }
    table.AppendGroup(std::move(group));
  }
  return table;
}

// The folder of both paths has to exist before a file is written there. Each benchmark function
// makes its own disk, so no file passes from one to another.
struct Disk {
  Disk() { qlr::ForceDirectories(files, "C:\\Data\\"); }
  qlr::FakeFileSystem files;
};

void SaveVariables(benchmark::State& state) {
  Disk disk;
  const auto vars = Variables(static_cast<int>(state.range(0)));
  qlr::LineCipher cipher;
  for (auto _ : state) {
    // Each round needs a transaction of its own. From the second round on, the file of the round
    // before is already there, so the time is mostly that of replacing a file.
    qlr::FileTransaction transaction(disk.files);
    // Commit runs only when staging succeeded. A failure in either ends the benchmark with an
    // error, so a save that did not happen is never counted as a fast one.
    const bool saved = transaction.Stage(kVarPath, [&](const qlr::FileTransaction::PieceWriter& write) {
      return qlr::WriteUserVariableFile(vars, cipher, write);
    }) && transaction.Commit();
    if (!saved) return state.SkipWithError("not saved");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void LoadVariables(benchmark::State& state) {
  Disk disk;
  qlr::LineCipher cipher;
  const auto vars = Variables(static_cast<int>(state.range(0)));
  // The file is made once, before the timed loop. The lambda is called on the spot and gathers the
  // writer's pieces into one string; its callback returns true to accept each piece.
  qlr::ReplaceFile(disk.files, kVarPath, [&] {
    std::string text;
    qlr::WriteUserVariableFile(vars, cipher, [&text](std::string_view piece) {
      text += piece;
      return true;
    });
    return text;
  }());
  for (auto _ : state) {
    const auto text = qlr::ReadFileText(disk.files, kVarPath);
    const auto read = qlr::ReadUserVariableFile(*text, cipher);
    // The placeholder at index 0 is not expected back, hence the minus one. Without this check, a
    // reader that stopped early would look fast.
    if (read.variables.size() != vars.size() - 1) return state.SkipWithError("not loaded");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SaveStatistics(benchmark::State& state) {
  Disk disk;
  const qlr::GroupTable table = Groups(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    qlr::FileTransaction transaction(disk.files);
    const bool saved = transaction.Stage(kStatPath, [&](const qlr::FileTransaction::PieceWriter& write) {
      return qlr::WriteStatisticsFile(table, write);
    }) && transaction.Commit();
    if (!saved) return state.SkipWithError("not saved");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The text is written from the same table that it is then read into, so its groups and buttons
// match the file. The table is not const because the reader takes it to fill in, and every round
// reads into it again without a reset.
void LoadStatistics(benchmark::State& state) {
  Disk disk;
  qlr::GroupTable table = Groups(static_cast<int>(state.range(0)));
  std::string text;
  qlr::WriteStatisticsFile(table, [&text](std::string_view piece) {
    text += piece;
    return true;
  });
  qlr::ReplaceFile(disk.files, kStatPath, text);
  for (auto _ : state) {
    const auto read = qlr::ReadFileText(disk.files, kStatPath);
    if (!qlr::ReadStatisticsFile(std::string_view(*read), table)) return state.SkipWithError("not loaded");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The arguments become part of the benchmark names, such as SaveVariables/1000, by which
// PrintFigures finds the times. A size changed here must be changed in its table too.
BENCHMARK(SaveVariables)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadVariables)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveStatistics)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadStatistics)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void PrintFigures(const qlr::bench::ThroughputReporter& reporter) {
  const struct {
    const char* what;
    const char* items;
    int small, large;
  } sets[] = {{"SaveVariables", "variables", 1000, 10000},
              {"LoadVariables", "variables", 1000, 10000},
              {"SaveStatistics", "buttons", 5000, 50000},
              {"LoadStatistics", "buttons", 5000, 50000}};
  for (const auto& set : sets) {
    const std::string small = std::string(set.what) + "/" + std::to_string(set.small);
    const std::string large = std::string(set.what) + "/" + std::to_string(set.large);
    // A run filtered to some of the benchmarks lacks the others' times, so a pair is printed only
    // when both sizes were measured.
    if (!reporter.seconds.count(small) || !reporter.seconds.count(large)) continue;
    // Dividing by the number of items makes the two sizes comparable: 1 ms for 1,000 items is 1 us
    // each, 12 ms for 10,000 is 1.2 us each, and the ratio is 1.20.
    const double smallEach = reporter.seconds.at(small) / set.small, largeEach = reporter.seconds.at(large) / set.large;
    std::printf("%s: %.2f us an item at %d %s, %.2f us at %d; ratio large / small = %.2f (1.00 is linear)\n", set.what,
                smallEach * 1e6, set.small, set.items, largeEach * 1e6, set.large, largeEach / smallEach);
  }
}

}  // namespace

int main(int argc, char** argv) { return qlr::bench::RunAndReport(argc, argv, {}, PrintFigures); }
