// The edit window's catalogue search, one keystroke at a time: the word "mouse" typed letter by
// letter and then erased again, so that every round shows growing, shrinking and emptied searches.
// Two measures: the search alone over the 158 items, and the whole keystroke on headless widgets
// (search, the tree built anew, and the sections restored when the box is emptied). Printed: the
// microseconds per keystroke of each, their ratio, and each against the budget of 1 ms.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "editor/CatalogueController.h"
#include "editor/CatalogueSearch.h"
#include "support/HeadlessUi.h"
#include "ui/Form.h"
#include "ui/Memo.h"

namespace {

using namespace qlr;

// What the box holds after each keystroke of one round.
const std::array<std::string_view, 10> kKeystrokes = {"m", "mo", "mou", "mous", "mouse", "mous", "mou", "mo", "m", ""};

void CatalogueSearchAlone(benchmark::State& state) {
  const CatalogueSearch search;
  std::size_t found = 0;
  for (auto _ : state) {
    for (std::string_view text : kKeystrokes) found += search.Find(text).size();
  }
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kKeystrokes.size()));
}

// Answers nothing: a search inserts nothing and asks nothing.
struct QuietHost : CatalogueHost {
  explicit QuietHost(ui::Memo& memo) : memo(memo) {}
  void InsertIntoMemo(const CatalogueInsertion& insertion) override { PutIntoMemo(memo, insertion); }
  void ShowStatusText(std::string_view) override {}
  bool AskYesNo(std::string_view) override { return false; }
  CataloguePickers& Pickers() override { std::abort(); }
  void FocusDummy() override {}
  ui::Memo& memo;
};

void CatalogueSearchKeystroke(benchmark::State& state) {
  testsupport::HeadlessUi ui;
  ui::Form form{ui.app, "TBench"};
  ui::TreeView& tree = form.Add<ui::TreeView>("KeyList");
  ui::Edit& box = form.Add<ui::Edit>("SearchFunctions");
  ui::Memo& memo = form.Add<ui::Memo>("QlrText");
  QuietHost host{memo};
  CatalogueController catalogue{tree, box, host};
  catalogue.LoadUsage(Options{});
  form.Show();
  std::size_t rows = 0;
  for (auto _ : state) {
    for (std::string_view text : kKeystrokes) {
      box.UserEdited(std::string(text));
      rows += static_cast<std::size_t>(tree.Count());
    }
  }
  benchmark::DoNotOptimize(rows);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kKeystrokes.size()));
}

BENCHMARK(CatalogueSearchAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(CatalogueSearchKeystroke)->Unit(benchmark::kMicrosecond);

class KeystrokeReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration && run.aggregate_name != "median") continue;
      const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      microsecondsPerKeystroke[run.run_name.function_name] = seconds * 1e6 / static_cast<double>(kKeystrokes.size());
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> microsecondsPerKeystroke;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  KeystrokeReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& us = reporter.microsecondsPerKeystroke;
  for (const auto& [name, micros] : us) {
    std::printf("%s: %.2f us per keystroke (%.4f of the 1 ms budget)\n", name.c_str(), micros, micros / 1000.0);
  }
  if (us.count("CatalogueSearchKeystroke") && us.count("CatalogueSearchAlone")) {
    std::printf("ratio CatalogueSearchKeystroke / CatalogueSearchAlone = %.2f\n",
                us["CatalogueSearchKeystroke"] / us["CatalogueSearchAlone"]);
  }
  benchmark::Shutdown();
  return 0;
}
