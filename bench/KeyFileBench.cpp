// Reading the exclude list at start: a file of 1,000 lines against one of 100,000. The cost of a
// line must not grow with the file: the figures end with the time a line at 100,000 against 1,000.
#include <cstdint>
#include <string>

#include "BenchRatio.h"
#include "triggers/KeyFiles.h"

namespace {

// Distinct values, as a long list of the user's own entries would hold.
std::string ExcludeFileOf(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += "<CTRL>K=" + std::to_string(100000 + i) + ",1\r\n";
  return text;
}

void ParseExcludeFileOfLines(benchmark::State& state) {
  const std::string text = ExcludeFileOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(qlr::ParseExcludeFile(text));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(ParseExcludeFileOfLines)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void PrintFigures(const qlr::bench::ThroughputReporter& reporter) {
  const std::string small = "ParseExcludeFileOfLines/1000", large = "ParseExcludeFileOfLines/100000";
  if (!reporter.seconds.count(small) || !reporter.seconds.count(large)) return;
  const double smallNs = reporter.seconds.at(small) * 1e9 / 1000, largeNs = reporter.seconds.at(large) * 1e9 / 100000;
  std::printf("ns per line: %.0f in a file of 1,000 lines, %.0f in a file of 100,000 lines\n", smallNs, largeNs);
  std::printf("ratio time a line, 100,000 lines / 1,000 lines = %.2f (at most 3)\n", largeNs / smallNs);
}

}  // namespace

int main(int argc, char** argv) { return qlr::bench::RunAndReport(argc, argv, {}, PrintFigures); }
