// Opening the edit window on a button and closing it unchanged, on the headless widgets: a button
// of 64 KB of text against the same on a button of a few characters.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "BenchRatio.h"
#include "editor/QlrForm.h"
#include "support/ProgramFixture.h"
#include "ui/headless/HeadlessUser.h"

namespace {

using qlr::testsupport::ProgramOnDesktop;

// The program started, showing a group whose one button holds `text`.
std::unique_ptr<ProgramOnDesktop> StartedOn(std::string text) {
  auto p = std::make_unique<ProgramOnDesktop>();
  if (!p->Start()) return nullptr;
  qlr::GroupRec group = qlr::MakeNewGroup("Bench", 0);
  // MakeNewGroup already brings one button, at index 1, so the text goes into that button and none
  // is added.
  group.Buttons[1].Text = std::move(text);
  qlr::GroupTable& table = p->program.Table();
  table.AppendGroup(std::move(group));
  p->program.Store().GroupOrder().push_back("Bench");
  qlr::TMainForm& form = p->program.MainForm();
  form.BuildGroupListAndMenus();
  form.SelectGroupListEntry(form.Selector().IndexOf("Bench"));
  // Set after the group switch, so that button 1 is the current one when the window opens,
  // whatever the switch did to it.
  table.CurButton = 1;
  return p;
}

void OpenAndClose(benchmark::State& state, std::string text) {
  // Taken before the text is moved away on the next line; the byte count at the end needs it.
  const std::size_t size = text.size();
  auto p = StartedOn(std::move(text));
  if (!p) return state.SkipWithError("the program did not start");
  qlr::TMainForm& form = p->program.MainForm();
  for (auto _ : state) {
    // The answer is queued before EditMenuClick, because the modal window runs inside that call,
    // and queued again each round, because it serves one window. The cast is unchecked: it holds
    // only while the next modal window is the edit window.
    p->backend.AnswerNextModal([](qlr::ui::Form& window) {
      qlr::ui::headless::Click(static_cast<qlr::TQlrForm&>(window).CloseButton);
    });
    form.EditMenuClick();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

std::string Text64K() {
  std::string text;
  while (text.size() < 64 * 1024) text += "Dear Sir,{Enter}thank you for your letter of {DATE}.{Tab}";
  // The phrase is 57 characters, so the loop stops at 1,150 copies, 65,550 characters, and 14 are
  // cut off. The cut falls inside the word "of", so no braced command is left half open.
  text.resize(64 * 1024);
  return text;
}

void OpenEditWindowOn64KText(benchmark::State& state) { OpenAndClose(state, Text64K()); }
void OpenEditWindowOnShortText(benchmark::State& state) { OpenAndClose(state, "Dear Sir,{Enter}"); }

BENCHMARK(OpenEditWindowOn64KText)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenEditWindowOnShortText)->Unit(benchmark::kMicrosecond);

void PrintFigures(const qlr::bench::ThroughputReporter& reporter) {
  const std::string large = "OpenEditWindowOn64KText", small = "OpenEditWindowOnShortText";
  if (!reporter.seconds.count(large) || !reporter.seconds.count(small)) return;
  const double largeUs = reporter.seconds.at(large) * 1e6, smallUs = reporter.seconds.at(small) * 1e6;
  std::printf("us to open and close the edit window: %.0f on 64 KB of text, %.0f on a short text\n", largeUs, smallUs);
  std::printf("ratio time, 64 KB / short text = %.2f\n", largeUs / smallUs);
}

}  // namespace

// No pairs are passed: a throughput ratio would set 65,536 bytes an iteration against 16, so
// PrintFigures compares times instead.
int main(int argc, char** argv) { return qlr::bench::RunAndReport(argc, argv, {}, PrintFigures); }
