// {FILE WRITE file,text} appends a line: its cost must not grow with the file. 100 appended lines
// to a file of 20 MB against the same 100 lines to an empty file, in the same run; a ratio near 1
// shows the rest of the file is neither read nor rewritten.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchRatio.h"
#include "engine/Engine.h"
#include "engine/StandaloneTypingHost.h"
#include "platform/fake/SimulatedDesktop.h"

namespace qlr {
namespace {

constexpr int kLines = 100;
constexpr const char* kFile = "C:\\data\\log.txt";

void AppendLines(benchmark::State& state, std::size_t startSize) {
  SimulatedDesktop sim;
  StandaloneTypingHost host;
  Engine engine{sim.platform(), host};
  engine.TargetWindow = sim.desktop.OpenEditorWindow("Log").handle;
  sim.files.MakeFolder("C:\\data");
  std::string start;
  start.reserve(startSize);
  while (start.size() < startSize) start += "an earlier line of the log\r\n";
  std::string text;
  for (int i = 0; i < kLines; ++i) text += "{FILE WRITE " + std::string(kFile) + ",line " + std::to_string(i) + "}";
  // The file is made once: each round adds its 100 lines to it, so it stays within a few hundred
  // kilobytes of its start size. A first round outside the measure lets the simulated file's
  // memory grow once, as a disk would not need to.
  sim.files.PutFile(kFile, start);
  engine.BeginRun();
  host.StartRun();
  engine.SendString(text, false);
  for (auto _ : state) {
    engine.BeginRun();
    host.StartRun();
    engine.SendString(text, false);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kLines * 8);
}

void BM_Append100LinesToAnEmptyFile(benchmark::State& state) { AppendLines(state, 0); }
void BM_Append100LinesToA20MBFile(benchmark::State& state) { AppendLines(state, 20u << 20); }
BENCHMARK(BM_Append100LinesToAnEmptyFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Append100LinesToA20MBFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qlr

int main(int argc, char** argv) {
  return qlr::bench::RunAndPrintRatios(
      argc, argv, {{"BM_Append100LinesToA20MBFile", "BM_Append100LinesToAnEmptyFile"}});
}
