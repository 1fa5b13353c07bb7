// Applying a share file: 1,000 records against 10,000, each adding a button to one shared group of
// 500 buttons (the case where a lookup per record would grow with the group). The cost of a record
// must not grow with the file: the figures end with the time a record at 10,000 against 1,000.
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "store/exchange/ShareFileApply.h"
#include "store/exchange/ShareRecord.h"

namespace {

qlr::GroupTable SharedGroupOf(int buttons) {
  qlr::GroupTable table;
  qlr::GroupRec group;
  group.Name = "Team";
  group.ShareChanges = true;
  for (int b = 1; b <= buttons; ++b) group.AddButton(qlr::MakeNewButton("Button " + std::to_string(b), "", "text", 0));
  table.AppendGroup(std::move(group));
  return table;
}

std::vector<std::string> LinesOf(qlr::LineCipher& cipher, int records) {
  std::vector<std::string> lines;
  for (int i = 0; i < records; ++i) {
    qlr::ShareRecord r;
    r.time = 46000 + i / 100000.0;
    r.computer = "DESK1";
    r.user = "ann";
    r.group = "Team";
    r.caption = "Shared " + std::to_string(i);
    r.hint = "a hint";
    r.text = "Dear colleague,{Enter}thanks for the note.";
    lines.push_back(cipher.Encrypt(qlr::FormatShareRecord(r)));
  }
  return lines;
}

void ApplyShareFileOfRecords(benchmark::State& state) {
  qlr::LineCipher cipher;
  cipher.DataFilePassword = "team-key";
  const std::vector<std::string> lines = LinesOf(cipher, static_cast<int>(state.range(0)));
  const qlr::GroupTable base = SharedGroupOf(500);
  for (auto _ : state) {
    state.PauseTiming();
    qlr::GroupTable table = base;
    state.ResumeTiming();
    qlr::ShareFileApplier applier(table, cipher, 0, {"DESK2", "bob", 46000, nullptr});
    qlr::LineCipher::FileSession session(cipher);
    for (const std::string& line : lines) applier.ApplyLine(line);
    benchmark::DoNotOptimize(applier.ShareTime());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(ApplyShareFileOfRecords)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void PrintFigures(const qlr::bench::ThroughputReporter& reporter) {
  const std::string small = "ApplyShareFileOfRecords/1000", large = "ApplyShareFileOfRecords/10000";
  if (!reporter.seconds.count(small) || !reporter.seconds.count(large)) return;
  const double smallUs = reporter.seconds.at(small) * 1e6 / 1000, largeUs = reporter.seconds.at(large) * 1e6 / 10000;
  std::printf("us per record: %.2f in a file of 1,000 records, %.2f in a file of 10,000 records\n", smallUs, largeUs);
  std::printf("ratio time a record, 10,000 records / 1,000 records = %.2f (linear growth: about 1)\n", largeUs / smallUs);
}

}  // namespace

int main(int argc, char** argv) { return qlr::bench::RunAndReport(argc, argv, {}, PrintFigures); }
