// The phrase engine's cost per key release, with 100 and with 10,000 buttons that have shortcut
// phrases: the user types ordinary text, in which a phrase now and then ends a word. The cost must
// not grow with the number of phrases: the figures end with the time a key at 10,000 against 100.
#include <cstdint>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "platform/fake/FakeKeyboard.h"
#include "triggers/PhraseEngine.h"

namespace {

// A button window that offers and presses nothing, so only the engine is measured.
class QuietHost : public qlr::PhraseHost {
public:
  bool TypingRuns() override { return false; }
  bool HintShowing() override { return showing; }
  std::string HintKeyword() override { return {}; }
  void HideHint() override { showing = false; }
  void OfferPhrase(int, int) override {
    showing = true;
    ++offers;
  }
  void PressButton(int, int, std::string_view) override {}
  bool showing = false;
  std::int64_t offers = 0;
};

// Phrases of 3 to 6 letters, made the same on every run; 100 buttons to a group.
qlr::GroupTable TableWithPhrases(int buttons) {
  qlr::GroupTable table;
  std::uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (int made = 0; made < buttons; ++made) {
    if (made % 100 == 0) table.AppendGroup(qlr::GroupRec{.Name = "Group " + std::to_string(made / 100 + 1)});
    std::string phrase;
    const std::uint32_t length = 3 + (next() >> 16) % 4;
    for (std::uint32_t i = 0; i < length; ++i) phrase += static_cast<char>('a' + (next() >> 16) % 26);
    qlr::ButtonRec button;
    button.ShortcutPhrase = phrase;
    table.Groups.back().AddButton(std::move(button));
  }
  return table;
}

// The keys of a paragraph of ordinary text: letters and spaces.
std::vector<std::uint8_t> TypedKeys() {
  const std::string text =
      "dear ann thank you for the notes from monday the figures look right to me and i have sent them on "
      "to the team with a short summary of what we agreed please let me know if anything is missing sig ";
  std::vector<std::uint8_t> keys;
  for (char ch : text) keys.push_back(ch == ' ' ? 0x20 : static_cast<std::uint8_t>(ch - 'a' + 'A'));
  return keys;
}

void KeyReleaseWithPhrases(benchmark::State& state) {
  const qlr::GroupTable table = TableWithPhrases(static_cast<int>(state.range(0)));
  qlr::Options options;
  qlr::FakeKeyboard keyboard;
  QuietHost host;
  qlr::PhraseEngine engine(host, keyboard, table, options);
  const std::vector<std::uint8_t> keys = TypedKeys();
  std::size_t next = 0;
  for (auto _ : state) {
    engine.HandleHookKeyUp(keys[next]);
    if (++next == keys.size()) next = 0;
  }
  state.counters["offers"] = static_cast<double>(host.offers);
}

BENCHMARK(KeyReleaseWithPhrases)->Arg(100)->Arg(10000)->Unit(benchmark::kNanosecond);

void PrintFigures(const qlr::bench::ThroughputReporter& reporter) {
  const std::string small = "KeyReleaseWithPhrases/100", large = "KeyReleaseWithPhrases/10000";
  if (!reporter.seconds.count(small) || !reporter.seconds.count(large)) return;
  const double smallNs = reporter.seconds.at(small) * 1e9, largeNs = reporter.seconds.at(large) * 1e9;
  std::printf("ns per key release: %.0f with 100 phrases, %.0f with 10,000 phrases\n", smallNs, largeNs);
  std::printf("ratio time a key, 10,000 phrases / 100 phrases = %.2f (at most 3; at most 2000 ns at 10,000)\n",
              largeNs / smallNs);
}

}  // namespace

int main(int argc, char** argv) { return qlr::bench::RunAndReport(argc, argv, {}, PrintFigures); }
