#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qlr::bench {

// Runs the registered benchmarks, keeps each one's median throughput, and prints the ratio of
// every named pair (ours against its baseline) measured in the same run. Repetitions run in
// random order, so a busy machine slows both sides of a pair alike.
class ThroughputReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto it = run.counters.find("bytes_per_second");
      if (it == run.counters.end()) continue;
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") rates[run.run_name.function_name] = it->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> rates;
};

inline int RunAndPrintRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=7", interleave = "--benchmark_enable_random_interleaving=true",
              aggregates = "--benchmark_report_aggregates_only=true";
  if (argc == 1) args.insert(args.end(), {repetitions.data(), interleave.data(), aggregates.data()});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  ThroughputReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const auto& [ours, baseline] : pairs) {
    if (!reporter.rates.count(ours) || !reporter.rates.count(baseline)) continue;
    std::printf("ratio %s / %s = %.2f (%.1f MB/s against %.1f MB/s)\n", ours.c_str(), baseline.c_str(),
                reporter.rates[ours] / reporter.rates[baseline], reporter.rates[ours] / 1e6, reporter.rates[baseline] / 1e6);
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace qlr::bench
