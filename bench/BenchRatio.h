#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qlr::bench {

// Runs the registered benchmarks, keeps each one's throughput, and prints the ratio of every
// named pair (ours against its baseline) measured in the same run.
class ThroughputReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto it = run.counters.find("bytes_per_second");
      if (it != run.counters.end()) rates[run.benchmark_name()] = it->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> rates;
};

inline int RunAndPrintRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs) {
  benchmark::Initialize(&argc, argv);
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
