#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qlr::bench {

// Runs the registered benchmarks, keeps each one's median throughput and time, and prints the
// ratio of every named pair (ours against its baseline) measured in the same run. Repetitions run
// in random order, so a busy machine slows both sides of a pair alike.
//
// Units: Google Benchmark's own table gives bytes_per_second in binary units ("Mi/s" is MiB/s,
// 2^20 bytes a second); every figure printed here is in MB/s, 10^6 bytes a second.
class ThroughputReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration && run.aggregate_name != "median") continue;
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      seconds[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      const auto it = run.counters.find("bytes_per_second");
      if (it != run.counters.end()) rates[name] = it->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> rates;    // bytes a second, by name ("Function" or "Function/arg")
  std::map<std::string, double> seconds;  // wall time of one iteration, by name
};

inline double MBPerSecond(double bytesPerSecond) { return bytesPerSecond / 1e6; }

// Runs with 7 repetitions in random order unless the command line says otherwise, then prints
// the ratio of each pair and hands the reporter to report for figures of its own.
template <typename Report>
int RunAndReport(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs, Report report) {
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=7", interleave = "--benchmark_enable_random_interleaving=true",
              aggregates = "--benchmark_report_aggregates_only=true";
  if (argc == 1) args.insert(args.end(), {repetitions.data(), interleave.data(), aggregates.data()});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  ThroughputReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("(the table gives MiB/s, 2^20 bytes a second, as \"Mi/s\"; the figures below are MB/s, 10^6 bytes a second)\n");
  for (const auto& [ours, baseline] : pairs) {
    if (!reporter.rates.count(ours) || !reporter.rates.count(baseline)) continue;
    std::printf("ratio %s / %s = %.2f (%.1f MB/s against %.1f MB/s)\n", ours.c_str(), baseline.c_str(),
                reporter.rates[ours] / reporter.rates[baseline], MBPerSecond(reporter.rates[ours]),
                MBPerSecond(reporter.rates[baseline]));
  }
  report(reporter);
  benchmark::Shutdown();
  return 0;
}

inline int RunAndPrintRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs) {
  return RunAndReport(argc, argv, pairs, [](const ThroughputReporter&) {});
}

}  // namespace qlr::bench
