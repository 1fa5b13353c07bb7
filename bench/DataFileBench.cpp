// Saving and loading a large data set: 1,000 groups of 50 buttons with 200-byte texts, through
// the whole store (data file and settings file, on the simulated file system).
#include <benchmark/benchmark.h>

#include "store/DataFileFormat.h"
#include "support/StoreFixture.h"

namespace {

using qlr::testsupport::StoreMachine;
using qlr::testsupport::StoreProgram;

void FillLargeTable(qlr::GroupTable& table) {
  table.Groups.resize(1);
  for (int g = 1; g <= 1000; ++g) {
    qlr::GroupRec group;
    group.Name = "Group " + std::to_string(g);
    for (int b = 1; b <= 50; ++b) {
      qlr::ButtonRec button;
      button.Name = "Button " + std::to_string(b);
      button.Hint = "Types a paragraph";
      button.Text = std::string(200, static_cast<char>('a' + b % 26));
      group.AddButton(button);
    }
    table.AppendGroup(group);
  }
  table.CurGroup = 1;
}

std::int64_t DataFileSize(StoreMachine& machine) {
  return static_cast<std::int64_t>(machine.files.FileContents(machine.dataDir + "datafile.enc")->size());
}

void SaveLargeDataSet(benchmark::State& state) {
  StoreMachine machine;
  StoreProgram program(machine);
  FillLargeTable(program.table);
  for (auto _ : state) program.store.SaveSettings(false);
  state.SetBytesProcessed(state.iterations() * DataFileSize(machine));
}

void LoadLargeDataSet(benchmark::State& state) {
  StoreMachine machine;
  {
    StoreProgram writer(machine);
    FillLargeTable(writer.table);
    writer.store.SaveSettings(false);
  }
  for (auto _ : state) {
    StoreProgram reader(machine);
    if (!reader.store.LoadSettings() || reader.table.GroupCount() != 1000) state.SkipWithError("the data set did not load");
  }
  state.SetBytesProcessed(state.iterations() * DataFileSize(machine));
}

BENCHMARK(SaveLargeDataSet)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLargeDataSet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
