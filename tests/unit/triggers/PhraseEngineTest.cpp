/*
 * Feeds scripted key presses to a PhraseEngine and checks the calls it makes on its host and the
 * text left in its buffer. SetPhrases fills a table of groups and buttons and tells the engine,
 * and Type turns a script into key-down and key-up events. The recording host logs offers, hides
 * and presses, and keeps the hint state that the engine reads back through it. The engine works on
 * the fixture's own table, options and host, so a test can change them between keys and see the
 * effect on the next one.
 */
#include "triggers/PhraseEngine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "platform/fake/FakeKeyboard.h"

namespace qlr {
namespace {

// Keeps the hint's state as the button window would and writes down what the engine did.
class RecordingPhraseHost : public PhraseHost {
public:
  bool typing = false;
  bool showing = false;
  // The button of a watch offer as "group,button", such as "3,4"; empty while the hint shows a
  // phrase offer.
  std::string keyword;
  std::vector<std::string> log;

  bool TypingRuns() override { return typing; }
  bool HintShowing() override { return showing; }
  std::string HintKeyword() override { return keyword; }
  void HideHint() override {
    // Logs a hide only when a hint was up, so a "hide" in an expected log proves that an offer was
    // really taken away.
    if (showing) log.push_back("hide");
    showing = false;
    keyword.clear();
  }
  void OfferPhrase(int group, int button) override {
    log.push_back("offer " + std::to_string(group) + "," + std::to_string(button));
    showing = true;
    // An emptied keyword makes this a phrase offer, even when a watch offer was showing before. No
    // "hide" is logged for such a replacement.
    keyword.clear();
  }
  void PressButton(int group, int button, std::string_view prefix) override {
    // An empty prefix also counts as backspaces only, because the search finds nothing, and is
    // logged as "erase 0". Any other character in the prefix turns the count into "?" and fails
    // the comparison.
    const bool onlyBackspaces = prefix.find_first_not_of('\b') == std::string_view::npos;
    log.push_back("press " + std::to_string(group) + "," + std::to_string(button) + " erase " +
                  (onlyBackspaces ? std::to_string(prefix.size()) : "?"));
  }
};

// An empty log gives an empty string, so an expected "" means that the engine offered, hid and
// pressed nothing.
std::string Joined(const std::vector<std::string>& log) {
  std::string text;
  for (const std::string& entry : log) text += (text.empty() ? "" : "; ") + entry;
  return text;
}

// Group and button count from 1, as in the table's own indexes.
struct Phrase {
  int group;
  int button;
  std::string text;
};

class PhraseEngineTest : public ::testing::Test {
protected:
  // Rebuilds the table from nothing and pads it up to the numbers asked for. {2, 3, "tx"} alone
  // creates groups G1 and G2 and three buttons in G2, and writes the phrase to the third.
  void SetPhrases(const std::vector<Phrase>& phrases) {
    table = GroupTable{};
    for (const Phrase& p : phrases) {
      while (table.GroupCount() < p.group) table.AppendGroup(GroupRec{.Name = "G" + std::to_string(table.GroupCount() + 1)});
      GroupRec& group = table.Groups[static_cast<std::size_t>(p.group)];
      while (group.NumButtons() < p.button) group.AddButton(ButtonRec{});
      group.Buttons[static_cast<std::size_t>(p.button)].ShortcutPhrase = p.text;
    }
    // Comes after the loop so that the engine is told about the finished table, not about one that
    // is still being filled.
    engine.PhrasesChanged();
  }
  void Down(std::uint8_t key) { engine.HandleHookKeyDown(key); }
  void Up(std::uint8_t key) { engine.HandleHookKeyUp(key); }
  void Tap(std::uint8_t key) {
    Down(key);
    Up(key);
  }
  // Letters and digits are their keys; "<ctrl>", "<shift>", "<bs>", "<space>", "<enter>", "<f5>"
  // and "`" are taps of those keys; "^c" is Ctrl+C.
  void Type(const std::string& script) {
    // Whitespace merely separates the words, so a typed space must be written "<space>". A word
    // that is none of the names below is tapped character by character: "sig" and "s i g" send the
    // same keys.
    std::istringstream words(script);
    for (std::string word; words >> word;) {
      if (word == "<ctrl>") Tap(vk::Control);
      else if (word == "<shift>") Tap(vk::Shift);
      else if (word == "<bs>") Tap(vk::Back);
      else if (word == "<space>") Tap(vk::Space);
      else if (word == "<enter>") Tap(vk::Return);
      else if (word == "<left>") Tap(vk::Left);
      else if (word == "<f5>") Tap(vk::F1 + 4);
      else if (word == "`") Tap(0xC0);
      else if (word.size() == 2 && word[0] == '^') {
        // Control stays down around the letter, so its release is not that of a key pressed alone.
        Down(vk::Control);
        Tap(static_cast<std::uint8_t>(std::toupper(static_cast<unsigned char>(word[1]))));
        Up(vk::Control);
      } else {
        // Virtual key codes of letters and digits equal their upper-case ASCII codes, so 's'
        // becomes 0x53. Punctuation has no such match and doesn't belong in a script. The inner
        // cast keeps toupper away from negative values, for which it is undefined.
        for (char ch : word) Tap(static_cast<std::uint8_t>(std::toupper(static_cast<unsigned char>(ch))));
      }
    }
  }

  FakeKeyboard keyboard;
  GroupTable table;
  Options options;
  RecordingPhraseHost host;
  // Declared last because it is built from the four members above and goes on using them; it is
  // also destroyed before them.
  PhraseEngine engine{host, keyboard, table, options};
};

// The key sequences a user types, and what the engine does with them.
TEST_F(PhraseEngineTest, KeySequences) {
  struct Case {
    const char* name;
    std::vector<Phrase> phrases;
    const char* activation;
    const char* keys;
    const char* log;
    // A std::string rather than a char pointer, because an expected buffer can hold NUL
    // characters, which would end a C string early. Such values are written with their length, as
    // in std::string("SIG\0", 4).
    std::string buffer;
  };
  // The phrase under test sits on the second button, so a wrong button number would show. "other"
  // makes the longest phrase 5 characters, which leaves room for the whole of "SIGC\0".
  const std::vector<Phrase> sig = {{1, 1, "other"}, {1, 2, "sig"}};
  // A NUL in an expected buffer marks a key that has no character of its own and keeps the letters
  // around it from joining into a phrase. In "SIGC\0" it follows the C, because Control is
  // recorded when it is released.
  const Case cases[] = {
      {"a phrase, then Ctrl alone", sig, "Control", "s i g <ctrl>", "offer 1,2; hide; press 1,2 erase 3", ""},
      {"the grave key also erases its own character", sig, "` ~", "s i g `", "offer 1,2; hide; press 1,2 erase 4", ""},
      {"Shift as the activation key", sig, "Shift", "s i g <shift>", "offer 1,2; hide; press 1,2 erase 3", ""},
      {"Ctrl is typed as a key when Shift activates", sig, "Shift", "s i g <ctrl>", "offer 1,2; hide",
       std::string("SIG\0", 4)},
      {"the end of a longer word matches", sig, "Control", "x s i g", "offer 1,2", "XSIG"},
      {"a key after the phrase takes the offer away", sig, "Control", "s i g x", "offer 1,2; hide", "SIGX"},
      {"a backspace drops the last character", sig, "Control", "s <bs> i g", "", "IG"},
      {"typing the last character again after a backspace", sig, "Control", "s i g g <bs>",
       "offer 1,2; hide; offer 1,2", "SIG"},
      {"Ctrl+C declines the offer", sig, "Control", "s i g ^c", "offer 1,2; hide", std::string("SIGC\0", 5)},
      {"a space resets", sig, "Control", "s i <space> g", "", "G"},
      {"Enter resets and takes the offer away", sig, "Control", "s i g <enter>", "offer 1,2; hide", ""},
      {"a cursor key resets", sig, "Control", "s i <left> g", "", "G"},
      {"Shift in the middle blocks the match", sig, "Control", "s <shift> i g", "", std::string("S\0IG", 4)},
      {"a function key in the middle blocks the match", sig, "Control", "s <f5> i g", "", std::string("S\0IG", 4)},
      {"Ctrl alone without an offer presses nothing", sig, "Control", "s i <ctrl>", "", std::string("SI\0", 3)},
      {"letters match whatever case the phrase has", {{1, 1, "SiG"}}, "Control", "s i g <ctrl>",
       "offer 1,1; hide; press 1,1 erase 3", ""},
      {"a phrase that ends where it began still matches", {{1, 1, "ab"}}, "Control", "a b a b <ctrl>",
       "offer 1,1; hide; offer 1,1; hide; press 1,1 erase 2", ""},
      {"a phrase in an earlier group wins", {{1, 1, "b"}, {2, 1, "ab"}}, "Control", "a b", "offer 1,1", "AB"},
      {"the longer phrase wins when it comes first", {{1, 1, "ab"}, {2, 1, "b"}}, "Control", "a b", "offer 1,1", "AB"},
      {"phrases that end one another: the first button wins", {{1, 1, "sig"}, {1, 2, "ig"}, {1, 3, "g"}}, "Control",
       "x i g", "offer 1,2", "XIG"},
      {"the first button wins over a longer phrase that also ends there", {{1, 1, "g"}, {1, 2, "xg"}}, "Control", "x g <ctrl>",
       "offer 1,1; hide; press 1,1 erase 1", ""},
      {"a phrase that needs Shift can never be typed", {{1, 1, "hi!"}}, "Control", "h i 1", "", "HI1"},
      {"digits are their keys", {{1, 1, "n42"}}, "Control", "n 4 2 <ctrl>", "offer 1,1; hide; press 1,1 erase 3", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigned in place, since the engine keeps using this same host object through all cases.
    host = RecordingPhraseHost{};
    options.ActivationKey = c.activation;
    SetPhrases(c.phrases);
    // One engine serves all cases; characters left by the case before, such as "XSIG", must not
    // stand in front of the next keys.
    engine.ClearBuffer();
    Type(c.keys);
    EXPECT_EQ(Joined(host.log), c.log);
    EXPECT_EQ(engine.PhraseBuffer(), c.buffer);
  }
}

TEST_F(PhraseEngineTest, TheOfferedButtonIsRememberedUntilAnotherIsOffered) {
  SetPhrases({{1, 1, "sig"}, {2, 3, "tx"}});
  // -1 means that no phrase has been offered yet.
  EXPECT_EQ(engine.LastPhraseGroup(), -1);
  Type("s i g x");
  EXPECT_EQ(engine.LastPhraseGroup(), 1) << "hiding the hint keeps the button";
  EXPECT_EQ(engine.LastPhraseButton(), 1);
  Type("<space> t x");
  EXPECT_EQ(engine.LastPhraseGroup(), 2);
  EXPECT_EQ(engine.LastPhraseButton(), 3);
}

TEST_F(PhraseEngineTest, KeysOfARunningTypingRunBuildNoPhrase) {
  SetPhrases({{1, 1, "sig"}});
  Type("s i");
  host.typing = true;
  Type("g");
  // A key that arrives during the run empties the buffer, so the "SI" typed before is lost as
  // well.
  EXPECT_EQ(engine.PhraseBuffer(), "");
  host.typing = false;
  // The buffer now holds just "G", which completes nothing, so Control has no offer to accept.
  Type("g <ctrl>");
  EXPECT_EQ(Joined(host.log), "") << "the characters before the run are gone";
  host.typing = true;
  Down(vk::Control);
  Up(vk::Control);
  EXPECT_EQ(Joined(host.log), "");
}

TEST_F(PhraseEngineTest, PhrasesOffLeavesTheBufferEmptyButAWatchOfferIsStillPressed) {
  SetPhrases({{1, 1, "sig"}});
  options.ShortPhrase = false;
  Type("s i g");
  EXPECT_EQ(engine.PhraseBuffer(), "");
  // Sets up a watch offer by hand. Button 3,4 is not in the table, so the press can come only from
  // the keyword, and with no phrase typed there is nothing to erase.
  host.showing = true;
  host.keyword = "3,4";
  Type("<ctrl>");
  EXPECT_EQ(Joined(host.log), "hide; press 3,4 erase 0");
}

TEST_F(PhraseEngineTest, AWatchOfferTakesTheActivationKeyOnlyWhenItIsReleasedAlone) {
  struct Case {
    const char* activation;
    const char* keys;
    const char* log;
  };
  // The grave key has typed its own character by the time it is released, hence "erase 1"; Control
  // types none, hence "erase 0". In "^c" the C takes the offer away while Control is still down,
  // so the release finds nothing to press.
  const Case cases[] = {
      {"Control", "<ctrl>", "hide; press 12,7 erase 0"},
      {"` ~", "`", "hide; press 12,7 erase 1"},
      {"Control", "^c", "hide"},
      {"Control", "x", "hide"},
  };
  SetPhrases({{1, 1, "sig"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    host = RecordingPhraseHost{};
    host.showing = true;
    host.keyword = "12,7";
    options.ActivationKey = c.activation;
    Type(c.keys);
    EXPECT_EQ(Joined(host.log), c.log);
  }
}

TEST_F(PhraseEngineTest, APhraseOfferReplacesAWatchOffer) {
  SetPhrases({{1, 1, "g"}});
  host.showing = true;
  host.keyword = "5,1";
  Type("g");
  // The hint was showing, so a HideHint call would have been logged: the phrase offer takes over
  // without one.
  EXPECT_EQ(Joined(host.log), "offer 1,1");
  EXPECT_EQ(host.keyword, "");
}

TEST_F(PhraseEngineTest, TheBufferHoldsNoMoreThanTheLongestPhrase) {
  SetPhrases({{1, 1, "abc"}, {1, 2, "wxyz"}});
  Type("q w e r t y u i o p");
  // The longest phrase has 4 characters, so the last 4 of the 10 keys remain.
  EXPECT_EQ(engine.PhraseBuffer(), "UIOP");
  SetPhrases({});
  Type("s e c r e t");
  EXPECT_EQ(engine.PhraseBuffer(), "") << "without phrases nothing typed is kept";
}

TEST_F(PhraseEngineTest, APhraseOf255CharactersIsErasedWhole) {
  std::string phrase;
  for (int i = 0; i < 255; ++i) phrase += static_cast<char>('a' + i % 26);
  // The second phrase has 256 characters, one more than the engine keeps. It must neither be
  // matched nor lengthen the buffer.
  SetPhrases({{1, 1, phrase}, {1, 2, phrase + "z"}});
  std::string keys;
  // The leading "q" makes 256 keys in a row, so the first has to drop out for the 255-character
  // phrase to match. The erase count must still be 255.
  for (char ch : "q" + phrase) keys += std::string(1, ch) + " ";
  Type(keys + "<ctrl>");
  EXPECT_EQ(Joined(host.log), "offer 1,1; hide; press 1,1 erase 255");
  Type(keys);
  EXPECT_LE(engine.PhraseBuffer().size(), 255u) << "a phrase of 256 characters is never kept";
}

TEST_F(PhraseEngineTest, AChangedButtonIsNeverPressedForItsOldPhrase) {
  SetPhrases({{1, 1, "sig"}, {1, 2, "other"}});
  // Lets the engine handle keys while the old phrases are in place. If it went on using what it
  // knew then, the next "sig" would offer 1,1.
  Type("x <space>");
  // The groups change without a word to the engine.
  table.Groups[1].Buttons[1].ShortcutPhrase = "none";
  table.Groups[1].Buttons[2].ShortcutPhrase = "sig";
  Type("s i g <ctrl>");
  EXPECT_EQ(Joined(host.log), "offer 1,2; hide; press 1,2 erase 3");
  // Removes the only group, so the same keys must now find no button at all.
  table.DeleteGroup(1);
  host.log.clear();
  Type("s i g <ctrl>");
  EXPECT_EQ(Joined(host.log), "");
}

TEST_F(PhraseEngineTest, TenThousandButtonsWithPhrases) {
  std::vector<Phrase> phrases;
  for (int g = 1; g <= 100; ++g) {
    // The number is group * 1000 + button, which is different for every pair: 1,1 gives p1001,
    // 10,10 gives p10010 and 100,100 gives p100100.
    for (int b = 1; b <= 100; ++b) phrases.push_back({g, b, "p" + std::to_string(g * 1000 + b)});
  }
  phrases.push_back({101, 1, "p1001"});  // the same phrase again, later
  SetPhrases(phrases);
  Type("p 1 0 0 1");
  EXPECT_EQ(Joined(host.log), "offer 1,1");
  host.log.clear();
  // The typed p100100 passes through two shorter phrases: p1001 is offered after five keys, p10010
  // after six and p100100 after seven. Each longer match replaces the offer directly, without a
  // hide, and the press erases all 7 characters.
  Type("<space> p 1 0 0 1 0 0 <ctrl>");
  EXPECT_EQ(Joined(host.log), "hide; offer 1,1; offer 10,10; offer 100,100; hide; press 100,100 erase 7");
}

TEST(ActivationKey, SettingsItems) {
  struct Case {
    const char* item;
    std::uint32_t scanCode;
    std::size_t extra;
  };
  // An empty settings item falls back to Control. The grave key alone needs an extra backspace,
  // for the character it types itself.
  const Case cases[] = {{"Control", 29, 0}, {"Shift", 42, 0}, {"` ~", 41, 1}, {"", 29, 0}};
  for (const Case& c : cases) {
    const ActivationKey key = ActivationKeyFor(c.item);
    EXPECT_EQ(key.scanCode, c.scanCode) << c.item;
    EXPECT_EQ(key.extraBackspaces, c.extra) << c.item;
  }
}

}  // namespace
}  // namespace qlr
