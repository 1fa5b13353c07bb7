// Saving and loading data sets of 100, 1,000 and 10,000 groups of 50 buttons with 200-byte texts,
// through the whole program on the simulated desktop: the save writes the data file and the
// settings file with its [GroupOrder] of every group; the load reads both and builds the group
// list, its menus and the window-watch list. Linear cost means the same time a group at every
// size: the figures end with the time a group at 10,000 groups against that at 100 and at 1,000.
#include <cinttypes>
#include <memory>
#include <string>

#include "BenchRatio.h"
#include "platform/FileHelpers.h"
#include "support/ProgramFixture.h"

namespace {

using qlr::testsupport::ProgramOnDesktop;

constexpr int kButtons = 50;
constexpr std::size_t kTextBytes = 200;

// The program started, its groups replaced by `groups` groups of 50 buttons, saved. sharedNames: two
// groups carry each name and the group order misses one, so the load makes the order anew.
std::unique_ptr<ProgramOnDesktop> ProgramWithDataSet(int groups, bool sharedNames = false) {
  auto p = std::make_unique<ProgramOnDesktop>();
  if (!p->Start()) return nullptr;
  qlr::GroupTable& table = p->program.Table();
  table.MaxGroups = groups;
  table.Groups.resize(1);
  auto& order = p->program.Store().GroupOrder();
  order.clear();
  for (int g = 1; g <= groups; ++g) {
    qlr::GroupRec group;
    group.Name = "Group " + std::to_string(sharedNames ? (g + 1) / 2 : g);
    for (int b = 1; b <= kButtons; ++b) {
      qlr::ButtonRec button;
      button.Name = "Button " + std::to_string(b);
      button.Hint = "Types a paragraph";
      button.Text = std::string(kTextBytes, static_cast<char>('a' + b % 26));
      group.AddButton(std::move(button));
    }
    order.push_back(group.Name);
    table.AppendGroup(std::move(group));
  }
  if (sharedNames) order.pop_back();
  table.CurGroup = 1;
  p->program.MainForm().BuildGroupListAndMenus();
  // Saved twice: the simulated disk then has free space of a data file this size, as a real disk
  // has, and a timed save measures the save rather than the process's first touch of new memory.
  for (int i = 0; i < 2; ++i) p->program.Store().SaveSettings(false);
  return p;
}

std::int64_t DataFileSize(ProgramOnDesktop& p) {
  const auto text = qlr::ReadFileText(p.sim.files, std::string(ProgramOnDesktop::kDataDir) + "datafile.enc");
  return text ? static_cast<std::int64_t>(text->size()) : 0;
}

void SaveDataSet(benchmark::State& state) {
  const int groups = static_cast<int>(state.range(0));
  auto p = ProgramWithDataSet(groups);
  if (!p) return state.SkipWithError("the program did not start");
  for (auto _ : state) p->program.Store().SaveSettings(false);
  state.SetBytesProcessed(state.iterations() * DataFileSize(*p));
}

void LoadDataSet(benchmark::State& state, bool sharedNames) {
  const int groups = static_cast<int>(state.range(0));
  auto p = ProgramWithDataSet(groups, sharedNames);
  if (!p) return state.SkipWithError("the program did not start");
  for (auto _ : state) {
    // Emptied lists make each load build the group list and its menus in full, as the first
    // load of a start does; a list that is already right would be kept as it is.
    state.PauseTiming();
    p->program.MainForm().Selector().Clear();
    state.ResumeTiming();
    if (!p->program.Store().LoadSettings() || p->program.Table().GroupCount() != groups ||
        p->program.MainForm().Selector().GroupList().items.size() != static_cast<std::size_t>(groups)) {
      return state.SkipWithError("the data set did not load");
    }
  }
  state.SetBytesProcessed(state.iterations() * DataFileSize(*p));
}

void LoadDataSet(benchmark::State& state) { LoadDataSet(state, false); }
// Groups that share names and an order that misses one: the load trims every name and makes the
// order anew, which must cost no more a group at 10,000 groups than at 100.
void LoadSharedNames(benchmark::State& state) { LoadDataSet(state, true); }

BENCHMARK(SaveDataSet)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadDataSet)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadSharedNames)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void PrintFigures(const qlr::bench::ThroughputReporter& reporter) {
  for (const char* what : {"SaveDataSet", "LoadDataSet", "LoadSharedNames"}) {
    for (const int groups : {100, 1000, 10000}) {
      const std::string name = std::string(what) + "/" + std::to_string(groups);
      if (!reporter.rates.count(name)) continue;
      std::printf("%s, %d groups of %d buttons: %.1f MB/s, %.1f us a group\n", what, groups, kButtons,
                  qlr::bench::MBPerSecond(reporter.rates.at(name)), reporter.seconds.at(name) / groups * 1e6);
    }
    const std::string large = std::string(what) + "/10000";
    for (const int fewer : {100, 1000}) {
      const std::string small = std::string(what) + "/" + std::to_string(fewer);
      if (!reporter.seconds.count(small) || !reporter.seconds.count(large)) continue;
      std::printf("ratio %s time a group, 10,000 groups / %d groups = %.2f (1.00 is linear)\n", what, fewer,
                  (reporter.seconds.at(large) / 10000) / (reporter.seconds.at(small) / fewer));
    }
  }
}

}  // namespace

int main(int argc, char** argv) { return qlr::bench::RunAndReport(argc, argv, {}, PrintFigures); }
