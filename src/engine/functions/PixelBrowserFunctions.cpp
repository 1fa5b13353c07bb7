/*
 * Waits for a screen pixel to take a colour, and sends browsers held in numbered slots to an
 * address before waiting for the page to load. Both waits poll through WaitRound every 100 ms, and
 * a false answer from it ends the item at once, with no message and no alternative. When the time
 * runs out, the pixel wait turns to its alternative text or a stop, while the browser wait halts
 * typing and shows the address. Ie hands its slot and time on as text, in the same form that
 * IeWait takes from its argument.
 */
#include "engine/functions/PixelBrowserFunctions.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "base/IntConversion.h"
#include "base/TextFunctions.h"
#include "engine/Engine.h"
#include "engine/RunDialogs.h"
#include "engine/RunWaits.h"
#include "engine/VariableExpansion.h"
#include "engine/WindowSearch.h"

namespace qlr::PixelBrowserFunctions {
namespace {

constexpr std::uint32_t kPollMs = 100;
constexpr std::size_t kFieldLimit = 255;
constexpr std::int32_t kDefaultLoadSeconds = 10;

struct PixelWait {
  Point point;
  std::uint32_t colour = 0;
  // Zero or less sets no time limit; the loop in Pixel then runs until the colour matches or
  // WaitRound ends it.
  std::int32_t seconds = 0;
};

// "x,y,colour,seconds": the colour in hexadecimal, 0x00BBGGRR.
std::optional<PixelWait> ReadPixelWait(std::string_view text) {
  // The first three fields must each end in a comma. Whatever follows the third is the seconds, so
  // a further comma stays in that text.
  std::optional<std::string_view> fields[3];
  std::string_view rest = text;
  for (auto& field : fields) {
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    field = rest.substr(0, comma);
    rest = rest.substr(comma + 1, kFieldLimit);
  }
  const auto x = TryStrToInt(*fields[0]);
  const auto y = TryStrToInt(*fields[1]);
  // The "$" makes TryStrToInt read hexadecimal: "FF" becomes 255, which is pure red in this byte
  // order.
  const auto colour = TryStrToInt("$" + std::string(Trim(*fields[2])));
  const auto seconds = TryStrToInt(rest);
  if (!x || !y || !colour || !seconds) return std::nullopt;
  return PixelWait{Point{*x, *y}, static_cast<std::uint32_t>(*colour), *seconds};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A leading digit is taken as the slot and the character after it is dropped unread: "2 15" means
// slot 2 and 15 seconds, so 150 rounds. Unreadable seconds give 10 rounds, about one second.
void WaitForExplorerText(Engine& engine, std::string_view text) {
  int slot = 0;
  std::string_view timeText = text;
  if (!text.empty() && IsDigit(text.front())) {
    slot = text.front() - '0';
    timeText = text.size() > 2 ? text.substr(2) : std::string_view();
  }
  const auto seconds = TryStrToInt(timeText);
  std::int64_t rounds = seconds ? static_cast<std::int64_t>(*seconds) * 10 : 10;

  Browser& browser = engine.platform().browser;
  while (rounds > 0) {
    const std::optional<bool> loaded = browser.IsLoaded(slot);
    if (!loaded) {
      rounds = 0;  // a browser that does not answer has not loaded in time
      break;
    }
    if (*loaded) break;
    --rounds;
    if (!WaitRound(engine, kPollMs)) return;
  }
  // The rounds left tell how the loop ended: above zero the page has loaded, and zero means time
  // ran out or the browser gave no answer. A negative time skips the loop and returns without a
  // message.
  if (rounds > 0) {
    engine.platform().clock.Sleep(kPollMs);
    return;
  }
  if (rounds < 0) return;
  const std::string address = browser.LocationURL(slot);
  engine.HaltTyping();
  ShowRunMessage(engine,
                 "Typing has been stopped because Internet Explorer did not\ncomplete loading the web page within the "
                 "timeout period.\n\n" + address,
                 MsgDlgType::mtInformation, mbOK);
}

}  // namespace

void Pixel(Engine& engine, ItemContext& item) {
  // The alternative is split off before variables are expanded, so text brought in by a variable
  // cannot be taken for one.
  const WithAlternative split = SplitAlternative(item.argument);
  const auto wait = ReadPixelWait(ReplaceVars(engine, split.rest));
  if (!wait) return;
  Desktop& desktop = engine.platform().desktop;
  // Widened to 64 bits so that a large number of seconds cannot overflow; 5 seconds make 50 polls.
  const std::int64_t polls = static_cast<std::int64_t>(wait->seconds) * 10;
  for (std::int64_t made = 0; polls <= 0 || made < polls; ++made) {
    // A click or the stop keys end the wait, and with it the run.
    if (!WaitRound(engine, kPollMs)) return;
    if (desktop.GetPixel(wait->point) == wait->colour) return;
  }
  TypeAlternativeOrStop(engine, split.alternative,
                        "Typing has been stopped because the screen pixel did not\nchange to the specified color "
                        "within the timeout period.");
}

void Ie(Engine& engine, ItemContext& item) {
  const std::string expanded = ReplaceVars(engine, item.argument);
  std::string_view rest = expanded;
  std::int32_t seconds = kDefaultLoadSeconds;
  const std::size_t lastComma = rest.rfind(',');
  // The last comma starts a time only if a number follows it. Otherwise it belongs to the address
  // and the default of 10 seconds stays.
  if (lastComma != std::string_view::npos && lastComma > 0) {
    if (const auto time = TryStrToInt(rest.substr(lastComma + 1, kFieldLimit))) {
      seconds = *time;
      rest = rest.substr(0, lastComma);
    }
  }
  int slot = 0;
  std::string_view address = rest;
  // A leading space selects slot 0 and lets the address itself begin with a digit.
  if (!rest.empty() && rest.front() == ' ') {
    address = Trim(rest);
  } else if (!rest.empty() && IsDigit(rest.front())) {
    slot = rest.front() - '0';
    address = rest.size() > 2 ? rest.substr(2) : std::string_view();
  }
  engine.TypedCharCount += static_cast<std::int32_t>(address.size());

  Browser& browser = engine.platform().browser;
  if (!browser.Navigate(slot, address)) {
    // The slot is empty or its browser was closed: a new one takes its place.
    if (!browser.CreateBrowser(slot) || !browser.Navigate(slot, address)) {
      throw std::runtime_error("The web browser could not open " + std::string(address));
    }
  }
  // The slot is written first even when it is 0, since a bare "30" would be read as slot 3.
  WaitForExplorerText(engine, std::to_string(slot) + " " + std::to_string(seconds));
}

void IeWait(Engine& engine, ItemContext& item) { WaitForExplorerText(engine, ReplaceVars(engine, item.argument)); }

}  // namespace qlr::PixelBrowserFunctions
