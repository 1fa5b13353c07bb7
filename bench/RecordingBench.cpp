// Recording under a storm of hook events, on the simulated desktop and headless widgets: a thousand
// events a virtual second (key presses and releases, moves and clicks), each handled as it comes.
// Recording against the same keys with recording off, when they only go on to the shortcut keys.
// Every recorded letter must reach the memo, or the run fails.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "BenchRatio.h"
#include "editor/QlrForm.h"
#include "editor/RecordingController.h"
#include "platform/WindowMessages.h"
#include "support/ProgramFixture.h"

namespace {

using qlr::testsupport::ProgramOnDesktop;

// Each round: a key down, its release, a move, a press and a release, a millisecond apart.
constexpr int kRounds = 200;
constexpr int kEventsPerRound = 5;
constexpr int kEvents = kRounds * kEventsPerRound;

// The characters of the text that stand outside items: the typed letters.
int TypedOutsideItems(const std::string& text) {
  int typed = 0, depth = 0;
  for (const char c : text) {
    if (c == '{') ++depth;
    if (depth == 0) ++typed;
    if (c == '}' && depth > 0) --depth;
  }
  return typed;
}

void Storm(benchmark::State& state, bool recording) {
  auto p = std::make_unique<ProgramOnDesktop>();
  const qlr::WindowHandle notes = p->sim.desktop.OpenEditorWindow("Notes - Editor").handle;
  if (!p->StartAndTrack(notes)) return state.SkipWithError("the program did not start");
  p->program.Opts().RecMouse = true;
  qlr::TQlrForm& window = p->program.QlrForm();
  if (recording) window.Recorder().RecordButtonClick();
  const auto step = [&p] {
    p->sim.clock.Advance(1);
    p->program.App().ProcessMessages();
  };
  for (auto _ : state) {
    window.QlrText.SetText("");
    for (int i = 0; i < kRounds; ++i) {
      const auto letter = static_cast<std::uint8_t>('A' + i % 26);
      const int x = i % 800, y = 300;
      p->sim.keyboard.UserKeyDown(letter);
      step();
      p->sim.keyboard.UserKeyUp(letter);
      step();
      p->hooks.UserMouseAt(qlr::wm::MouseMove, x, y);
      step();
      p->hooks.UserMouseAt(qlr::wm::LButtonDown, x, y);
      step();
      p->hooks.UserMouseAt(qlr::wm::LButtonUp, x, y);
      step();
    }
    if (recording && TypedOutsideItems(window.QlrText.Text()) != kRounds) return state.SkipWithError("a key was dropped");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kEvents);
}

void RecordingStorm(benchmark::State& state) { Storm(state, true); }
void RelayOnlyStorm(benchmark::State& state) { Storm(state, false); }

BENCHMARK(RecordingStorm)->Unit(benchmark::kMillisecond);
BENCHMARK(RelayOnlyStorm)->Unit(benchmark::kMillisecond);

void PrintFigures(const qlr::bench::ThroughputReporter& reporter) {
  const std::string ours = "RecordingStorm", base = "RelayOnlyStorm";
  if (!reporter.seconds.count(ours) || !reporter.seconds.count(base)) return;
  const double recordingRate = kEvents / reporter.seconds.at(ours), relayRate = kEvents / reporter.seconds.at(base);
  std::printf("hook events handled a second: %.0f while recording, %.0f with recording off\n", recordingRate, relayRate);
  std::printf("ratio time, recording / recording off = %.2f\n", relayRate / recordingRate);
}

}  // namespace

int main(int argc, char** argv) { return qlr::bench::RunAndReport(argc, argv, {}, PrintFigures); }
