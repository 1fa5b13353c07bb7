// Speed of the interpreter against the simulated desktop's key sink: nanoseconds per character of
// text, and the overhead per character over a baseline loop that sends the same key events
// directly, measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/Engine.h"
#include "engine/StandaloneTypingHost.h"
#include "platform/VirtualKeys.h"
#include "platform/fake/SimulatedDesktop.h"

namespace qlr {
namespace {

// A sink that only counts the events it receives.
class CountingSink : public KeyEventSink {
public:
  void OnKeyEvent(const FakeKeyEvent&, const FakeKeyboard&) override { ++count; }
  std::uint64_t count = 0;
};

// The members are built in the order they are declared, so the engine comes last, once the desktop
// and the host it is given exist. The sink is destroyed before the desktop, which is why the
// destructor takes it off the keyboard first.
struct Bench {
  Bench() {
    sim.keyboard.SetRecording(false);
    sim.keyboard.AddSink(sink);
    // The foreground window has no edit control: only the counting sink sees the events.
    const WindowHandle window = sim.desktop.AddWindow("Sink").handle;
    sim.desktop.SetForegroundWindow(window);
    engine.TargetWindow = window;
  }
  ~Bench() { sim.keyboard.RemoveSink(sink); }

  SimulatedDesktop sim;
  CountingSink sink;
  StandaloneTypingHost host;
  Engine engine{sim.platform(), host};
};

// Cuts the repeated sample to exactly size characters, even in the middle of a word. The sample
// has no braces, so a cut cannot leave half an item behind.
std::string PlainText(std::size_t size) {
  const std::string sample = "The quick brown Fox jumps over the lazy Dog, 1234567890. ";
  std::string text;
  while (text.size() < size) text += sample;
  text.resize(size);
  return text;
}

// Unlike PlainText, this does not cut the text to size, since a cut could split an item in braces.
// The result can be longer than asked by less than one sample of 62 characters, so callers must
// count with text.size().
std::string KeyItemText(std::size_t size) {
  const std::string sample = "{ENTER}{TAB}a{LEFT}{F5}{NUM 5}{BKSP}{SHIFT x}{HOME}{DEL}B{xyz}";
  std::string text;
  while (text.size() < size) text += sample;
  return text;
}

// The events SendKey sends for each character, sent straight to the keyboard.
void SendDirectly(Keyboard& keyboard, const std::string& text) {
  for (char ch : text) {
    // The low byte is the virtual key and bit 0 of the high byte says that Shift is needed. On a
    // US layout 'T' gives 0x0154: key 0x54 with Shift, so four events, while 't' gives 0x0054 and
    // two. The Ctrl and Alt bits are not looked at, so the text must keep to characters that need
    // neither.
    const std::int16_t k = keyboard.VkKeyScanA(ch);
    const auto vk = static_cast<std::uint8_t>(k & 0xFF);
    const bool shift = (k >> 8) & 1;
    if (shift) keyboard.keybd_event(vk::Shift, static_cast<std::uint8_t>(keyboard.MapVirtualKeyA(vk::Shift, 0)), 0);
    const auto scan = static_cast<std::uint8_t>(keyboard.MapVirtualKeyA(vk, 0));
    keyboard.keybd_event(vk, scan, 0);
    keyboard.keybd_event(vk, scan, keyevent::KeyUp);
    if (shift) {
      keyboard.keybd_event(vk::Shift, static_cast<std::uint8_t>(keyboard.MapVirtualKeyA(vk::Shift, 0)),
                           keyevent::KeyUp);
    }
  }
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Each round times the baseline and the engine one after the other on the same keyboard and sink,
// so a change in the machine's speed during the run touches both. Only the engine's time goes to
// the library; the baseline's is summed here for the counters.
void BM_PlainTextAgainstBaseline(benchmark::State& state) {
  Bench bench;
  const std::string text = PlainText(1 << 20);
  double engineSeconds = 0;
  double baselineSeconds = 0;
  std::uint64_t engineEvents = 0;
  std::uint64_t baselineEvents = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    bench.sink.count = 0;
    SendDirectly(bench.sim.keyboard, text);
    baselineEvents = bench.sink.count;
    baselineSeconds += Seconds(std::chrono::steady_clock::now() - start);

    start = std::chrono::steady_clock::now();
    bench.sink.count = 0;
    // The start of the run lies inside the timed span, so its cost is spread over the characters
    // of the text.
    bench.engine.BeginRun();
    bench.host.StartRun();
    bench.engine.SendString(text, false);
    engineEvents = bench.sink.count;
    const double elapsed = Seconds(std::chrono::steady_clock::now() - start);
    engineSeconds += elapsed;
    state.SetIterationTime(elapsed);
  }
  // Both counts are overwritten in every round, so this compares those of the last one. With
  // different events the overhead would be a difference between unlike amounts of work.
  if (engineEvents != baselineEvents) state.SkipWithError("the engine and the baseline sent different events");
  const double chars = static_cast<double>(text.size()) * static_cast<double>(state.iterations());
  // With five rounds of 1,048,576 characters, 0.5 seconds in all comes to about 95.4 ns a
  // character.
  const double engineNs = engineSeconds * 1e9 / chars;
  const double baselineNs = baselineSeconds * 1e9 / chars;
  state.counters["ns_per_char"] = engineNs;
  state.counters["baseline_ns_per_char"] = baselineNs;
  state.counters["overhead_ns_per_char"] = engineNs - baselineNs;
  state.counters["ratio"] = engineNs / baselineNs;
  std::printf("plain text: %.1f ns/char through SendString, %.1f ns/char baseline, overhead %.1f ns/char, ratio %.2f\n",
              engineNs, baselineNs, engineNs - baselineNs, engineNs / baselineNs);
}
// With manual time the library takes the value given to SetIterationTime, which leaves the
// baseline pass out of the reported time.
BENCHMARK(BM_PlainTextAgainstBaseline)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_KeyItemText(benchmark::State& state) {
  Bench bench;
  const std::string text = KeyItemText(1 << 20);
  for (auto _ : state) {
    bench.engine.BeginRun();
    bench.host.StartRun();
    bench.engine.SendString(text, false);
  }
  const double chars = static_cast<double>(text.size()) * static_cast<double>(state.iterations());
  // kIsRate divides the characters by the measured time and kInvert turns the quotient over, which
  // gives seconds per character.
  state.counters["ns_per_char"] =
      benchmark::Counter(chars, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KeyItemText)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace qlr

BENCHMARK_MAIN();
