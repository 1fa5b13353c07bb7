// Exporting and importing one group as a group file (".qgf") and as a CSV file, at 1,000 and
// 5,000 buttons, on the simulated disk through the same code the group menu uses: written under a
// temporary name and renamed into place, read whole, merged into a table of other groups. Linear
// cost means the same time a button at both sizes: the figures end with the time a button at the
// large size against that at the small one, and the throughput in MB a second.
#include <cinttypes>
#include <string>

#include "BenchRatio.h"
#include "BuildSettings.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFileSystem.h"
#include "store/exchange/GroupFileExchange.h"

namespace {

constexpr char kFolder[] = "C:\\Exchange\\";

// Stands in for the user, so that no iteration waits for an answer: errors are dropped, and a
// request for a password gets none.
class SilentDialogs : public qlr::ExchangeDialogs {
public:
  void ShowError(const std::string&) override {}
  std::optional<std::string> AskPassword(const std::string&, const std::string&) override { return std::nullopt; }
};

// The import may ask for hot keys to be released; no keys are registered here, so there is nothing
// to do.
class NoKeys : public qlr::ImportHotKeys {
public:
  void ReleaseGroupKeys(std::int32_t) override {}
  void ReleaseKey(std::int32_t, std::int32_t) override {}
};

// Numbers the names, hints, texts, phrases and window watches, so that no two buttons of a group
// are alike. The same count gives the same buttons again, which OtherGroups relies on for its
// clashes.
qlr::GroupRec Group(int buttons) {
  qlr::GroupRec group;
  group.Name = "Bench";
  group.NumColumns = 4;
  for (int i = 0; i < buttons; ++i) {
    qlr::ButtonRec button = qlr::MakeNewButton("Button " + std::to_string(i), "What button " + std::to_string(i) + " does",
                                               "Dear {VAR1},\xFD\xFEthank you for order " + std::to_string(i) +
                                                   ".{Enter}{DELAY 100}Regards",
                                               46000.5);
    button.ShortcutPhrase = "ph" + std::to_string(i);
    button.WindowWatch = "Window " + std::to_string(i) + "\xFA";
    // Every seventh button gets a key, and the low byte stays within 0 to 199, so it never carries
    // into the 0x06 above it. Button 7 gets 0x0607 and button 203 gets 0x0603. Values repeat after
    // 1,400 buttons: the 143 keys of a 1,000-button group all differ, while a 5,000-button group
    // shares some.
    button.ShortcutKey = i % 7 == 0 ? 0x0600 + (i % 200) : 0;
    group.AddButton(std::move(button));
  }
  return group;
}

// Other groups the import is checked against for clashes.
qlr::GroupTable OtherGroups() {
  qlr::GroupTable table;
  for (int g = 0; g < 20; ++g) {
    // 20 groups of 100 make 2,000 buttons, whose phrases and keys equal those of the first 100
    // buttons of the imported group. Only the group name is changed, so none is called "Bench".
    qlr::GroupRec group = Group(100);
    group.Name = "Other " + std::to_string(g);
    table.AppendGroup(std::move(group));
  }
  return table;
}

// The group is built once, outside the timing. From the second iteration on, the export replaces
// the file that the one before it left.
void Export(benchmark::State& state, const char* extension) {
  qlr::FakeFileSystem files;
  qlr::FakeClock clock;
  files.MakeFolder(kFolder);
  SilentDialogs dialogs;
  const qlr::GroupRec group = Group(static_cast<int>(state.range(0)));
  const std::string path = std::string(kFolder) + "Bench" + extension;
  for (auto _ : state) {
    qlr::ExportGroupFile(files, clock, dialogs, [] {}, group, {path, {}, "", false}, qlr::build::GroupFileKey);
  }
  // The size of the file left by the last export counts for every iteration, since the group and
  // the path stay the same.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(files.FileContents(path)->size()));
}

void Import(benchmark::State& state, const char* extension) {
  qlr::FakeFileSystem files;
  qlr::FakeClock clock;
  files.MakeFolder(kFolder);
  SilentDialogs dialogs;
  const std::string path = std::string(kFolder) + "Bench" + extension;
  // The exporter itself makes the file to import, before the timing starts and with the same key
  // that the import context gets below. Only the extension in the path differs between the two
  // formats.
  qlr::ExportGroupFile(files, clock, dialogs, [] {}, Group(static_cast<int>(state.range(0))), {path, {}, "", false},
                       qlr::build::GroupFileKey);
  NoKeys keys;
  for (auto _ : state) {
    // The import merges into the table, so each iteration starts from a new one; otherwise later
    // rounds would meet the groups of earlier ones and the cost would drift. Building its 2,000
    // buttons is kept out of the time.
    state.PauseTiming();
    qlr::GroupTable table = OtherGroups();
    state.ResumeTiming();
    qlr::ExchangeContext context{files, clock, table, dialogs, keys, qlr::build::GroupFileKey, false, 1920, 1080};
    const qlr::ExchangeImport result = std::string(extension) == ".qgf"
                                           ? qlr::ImportGroupFile(context, {path, false, false, std::nullopt, nullptr})
                                           : qlr::ImportCsvFile(context, path);
    benchmark::DoNotOptimize(result.group);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(files.FileContents(path)->size()));
}

// These function names, with the argument added, are the keys PrintFigures looks up, such as
// "ExportGroupFile/1000". A name changed here but not there makes its line disappear without an
// error.
void ExportGroupFile(benchmark::State& state) { Export(state, ".qgf"); }
void ImportGroupFile(benchmark::State& state) { Import(state, ".qgf"); }
void ExportCsvFile(benchmark::State& state) { Export(state, ".csv"); }
void ImportCsvFile(benchmark::State& state) { Import(state, ".csv"); }

BENCHMARK(ExportGroupFile)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportGroupFile)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportCsvFile)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportCsvFile)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void PrintFigures(const qlr::bench::ThroughputReporter& reporter) {
  // Both sizes must match the Arg values registered above, or the lookups find nothing.
  constexpr int kSmall = 1000;
  constexpr int kLarge = 5000;
  for (const char* what : {"ExportGroupFile", "ImportGroupFile", "ExportCsvFile", "ImportCsvFile"}) {
    const std::string small = std::string(what) + "/" + std::to_string(kSmall);
    const std::string large = std::string(what) + "/" + std::to_string(kLarge);
    // A command-line filter can leave out either size. Checking the times is enough for the rates
    // read below too, as both Export and Import set a byte count.
    if (!reporter.seconds.count(small) || !reporter.seconds.count(large)) continue;
    // Dividing by the button count makes the two sizes comparable: 10 ms at 1,000 buttons is 10 us
    // each, 60 ms at 5,000 is 12 us each, and the ratio printed is 1.20.
    const double smallEach = reporter.seconds.at(small) / kSmall, largeEach = reporter.seconds.at(large) / kLarge;
    std::printf("%s: %.2f us a button and %.1f MB/s at %d buttons, %.2f us and %.1f MB/s at %d; "
                "ratio large / small a button = %.2f (1.00 is linear)\n",
                what, smallEach * 1e6, qlr::bench::MBPerSecond(reporter.rates.at(small)), kSmall, largeEach * 1e6,
                qlr::bench::MBPerSecond(reporter.rates.at(large)), kLarge, largeEach / smallEach);
  }
}

}  // namespace

int main(int argc, char** argv) { return qlr::bench::RunAndReport(argc, argv, {}, PrintFigures); }
