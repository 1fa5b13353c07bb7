// The memo and the tree on the headless widgets at two sizes each: one character typed at the
// caret of a memo and its selection read back (64 KB against 256 KB of text), and a tree filtered
// by one letter (2,000 against 8,000 items). The printed ratio of the two sizes shows whether the
// cost grows with the size (about 1 for the memo's typing, about 4 for a filter that looks at
// every item once; 16 would be quadratic).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "support/HeadlessUi.h"
#include "ui/Form.h"
#include "ui/Memo.h"
#include "ui/TreeView.h"
#include "ui/headless/HeadlessUser.h"

namespace {

using namespace qlr;

void MemoTypeAtCaret(benchmark::State& state) {
  testsupport::HeadlessUi ui;
  ui::Form form{ui.app, "TBench"};
  ui::Memo& memo = form.Add<ui::Memo>("Memo");
  std::string text;
  while (text.size() < static_cast<std::size_t>(state.range(0))) text += "A line of text to be typed.\r\n";
  memo.SetText(text);
  form.Show();
  ui::headless::Focus(memo);
  const int middle = static_cast<int>(text.size() / 2);
  int selection = 0;
  for (auto _ : state) {
    memo.SetSelStart(middle);
    ui::headless::TypeText(form, "x");
    selection += memo.SelStart() + memo.SelLength();
    // Back to the same text, so every round types into the same size.
    ui::headless::PressKey(form, 0x08);
  }
  benchmark::DoNotOptimize(selection);
}

void TreeFilterByOneLetter(benchmark::State& state) {
  testsupport::HeadlessUi ui;
  ui::Form form{ui.app, "TBench"};
  ui::TreeView& tree = form.Add<ui::TreeView>("Tree");
  tree.BeginUpdate();
  int section = -1;
  for (int i = 0; i < state.range(0); ++i) {
    if (i % 50 == 0) section = tree.AddItem(-1, "Section " + std::to_string(i / 50));
    tree.AddItem(section, (i % 3 == 0 ? "{KEY " : "{TIME ") + std::to_string(i) + "}");
  }
  tree.EndUpdate();
  tree.ExpandAll(true);
  std::size_t rows = 0;
  for (auto _ : state) {
    tree.SetFilter("k");
    rows += tree.VisibleRows().size();
    tree.SetFilter("");
  }
  benchmark::DoNotOptimize(rows);
}

BENCHMARK(MemoTypeAtCaret)->Arg(64 * 1024)->Arg(256 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(TreeFilterByOneLetter)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration, to print the ratio of the two sizes.
class SizeReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") times[run.run_name.str()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  SizeReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const std::pair<const char*, const char*> pairs[] = {
      {"MemoTypeAtCaret/262144", "MemoTypeAtCaret/65536"},
      {"TreeFilterByOneLetter/8000", "TreeFilterByOneLetter/2000"},
  };
  for (const auto& [large, small] : pairs) {
    if (!reporter.times.count(large) || !reporter.times.count(small)) continue;
    std::printf("ratio %s / %s = %.2f\n", large, small, reporter.times[large] / reporter.times[small]);
  }
  benchmark::Shutdown();
  return 0;
}
