// Showing a group on the button window (the group switch and its layout), on the headless
// widgets: a group of 200 buttons against the same switch between two groups of one button.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "support/ProgramFixture.h"

namespace {

using qlr::testsupport::ProgramOnDesktop;

// The program started, with groups "Small A" and "Small B" of one button and "Large" of `large`.
std::unique_ptr<ProgramOnDesktop> StartedProgram(int large) {
  auto p = std::make_unique<ProgramOnDesktop>();
  if (!p->Start()) return nullptr;
  qlr::GroupTable& table = p->program.Table();
  for (const char* name : {"Small A", "Small B", "Large"}) {
    qlr::GroupRec group = qlr::MakeNewGroup(name, 0);
    const int buttons = std::string(name) == "Large" ? large : 1;
    for (int b = 2; b <= buttons; ++b) group.AddButton(qlr::MakeNewButton("Button " + std::to_string(b), "", "text", 0));
    table.AppendGroup(std::move(group));
    p->program.Store().GroupOrder().push_back(name);
  }
  p->program.MainForm().BuildGroupListAndMenus();
  return p;
}

void Show(qlr::TMainForm& form, const char* name) { form.SelectGroupListEntry(form.Selector().IndexOf(name)); }

// One iteration: the large group shown, then a small one again.
void ShowGroupOf200Buttons(benchmark::State& state) {
  auto p = StartedProgram(200);
  if (!p) return state.SkipWithError("the program did not start");
  qlr::TMainForm& form = p->program.MainForm();
  for (auto _ : state) {
    Show(form, "Large");
    Show(form, "Small A");
  }
}

// The baseline: the same two switches between groups of one button.
void ShowGroupOf1Button(benchmark::State& state) {
  auto p = StartedProgram(1);
  if (!p) return state.SkipWithError("the program did not start");
  qlr::TMainForm& form = p->program.MainForm();
  for (auto _ : state) {
    Show(form, "Small B");
    Show(form, "Small A");
  }
}

BENCHMARK(ShowGroupOf200Buttons)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShowGroupOf1Button)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
