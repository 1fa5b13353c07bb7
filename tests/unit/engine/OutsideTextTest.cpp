// Text from outside the user's control (the clipboard, a window's title or program, another
// program's output, the screen) is typed as text: the items it seems to hold never run, also when
// it is passed on to other variables. What the button's own text or the user puts in keeps its
// meaning as command text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LanguageFixture.h"

namespace qlr {
namespace {

using OutsideText = LanguageFixture;

// A text that would reveal variable 7, press Enter and run the calculator if it ran.
constexpr char kHostile[] = "a{VAR7}b{Enter}c{RUN calc.exe}{";

TEST_F(OutsideText, EachSourceIsTypedAsItStands) {
  const struct {
    const char* source;
    std::function<void()> arrange;
    const char* fill;  // puts the outside text into variable 1
  } cases[] = {
      {"clipboard", [this] { sim.clipboard.text = kHostile; }, "{VAR1 GETCLIP}"},
      {"clipboard, short form", [this] { sim.clipboard.text = kHostile; }, "{VAR1 CLIP}"},
      {"window title", [this] { target.title = kHostile; }, "{VAR1 WINDOW}"},
      {"program name", [this] { target.program = kHostile; }, "{VAR1 APPLICATION}"},
      {"console output", [this] { sim.processes.consoles["tool"] = {{kHostile}, 10}; }, "{SHELL VAR1,tool}"},
  };
  for (const auto& c : cases) {
    c.arrange();
    const std::size_t before = Typed().size();
    Type(std::string("{VAR7=secret}") + c.fill + "{VAR1}");
    EXPECT_EQ(Var(1), kHostile) << c.source;
    EXPECT_EQ(Typed().substr(before), kHostile) << c.source;
    EXPECT_TRUE(sim.processes.started.empty()) << c.source;
    target.title = "Untitled - Notepad";
    target.program = "notepad.exe";
  }
}

TEST_F(OutsideText, APixelQueryIsMarkedAsOutsideText) {
  sim.desktop.pixels[{5, 6}] = 0x00336699;
  Type("{VAR1 GETPIXEL 5,6}{VAR2 PIXEL 5,6,336699}{VAR3=mine}");
  EXPECT_TRUE(engine.Vars.IsFromOutside(1));
  EXPECT_TRUE(engine.Vars.IsFromOutside(2));
  EXPECT_FALSE(engine.Vars.IsFromOutside(3));
}

// Passed on through an assignment, an append, a copy, a field or a split, outside text stays
// outside text; its line breaks are still Enter keys.
TEST_F(OutsideText, ItStaysTextWhenPassedOn) {
  const struct {
    const char* how;
    const char* text;
    const char* typed;
  } cases[] = {
      {"assignment", "{VAR2=<{VAR1}>}{VAR2}", "<{VAR7}\r\nx>"},
      {"arithmetic form that is no sum", "{VAR2={VAR1}+{VAR3}}{VAR2}", "{VAR7}\r\nx+3"},
      {"append", "{VAR2=<}{VAR2+{VAR1}}{VAR2}", "<{VAR7}\r\nx"},
      {"appended to", "{VAR2=<}{VAR1+{VAR2}}{VAR1}", "{VAR7}\r\nx<"},
      {"copy", "{COPY 1,6,VAR2,{VAR1}}{VAR2}", "{VAR7}"},
      {"comma field", "{VAR1,1,2}{VAR2}", "{VAR7}"},
      {"split", "{SPLIT {VAR1},V,3,4}{VAR4}", "{"},
      {"replace", "{VAR1 REPLACE x|{VAR3}}{VAR1}", "{VAR7}\r\n3"},
  };
  for (const auto& c : cases) {
    sim.clipboard.text = "{VAR7}\r\nx";
    const std::size_t before = Typed().size();
    Type(std::string("{VAR7=secret}{VAR3=3}{VAR1 GETCLIP}") + c.text);
    EXPECT_EQ(Typed().substr(before), c.typed) << c.how;
  }
}

// The button's own text, a file the user names and a prompt's answer keep their meaning.
TEST_F(OutsideText, WhatTheUserWritesStillRuns) {
  sim.files.PutFile("C:\\lines.txt", "{VAR7}\r\n");
  dialogs.PushText("{VAR7}!");
  Type("{VAR7=secret}{VAR1={VAR7}{Enter}}{VAR1}|{VAR2=?Name}{VAR2}|{FILE READ C:\\lines.txt,VAR3,1}{VAR3}");
  EXPECT_EQ(Typed(), "secret\r\n|secret!|secret");
  EXPECT_FALSE(engine.Vars.IsFromOutside(1));
  // A value set by the button again after an outside one is the button's own.
  sim.clipboard.text = "{VAR7}";
  Type("{VAR1 GETCLIP}{VAR1={VAR7}}{VAR1}");
  EXPECT_EQ(Typed(), "secret\r\n|secret!|secretsecret");
}

// An expansion puts an outside value in after every other item, so a value that seems to hold
// items never has them expanded, and its size is bounded as every expansion is.
TEST_F(OutsideText, ExpansionNeverRunsWhatAnOutsideValueHolds) {
  sim.clipboard.text = "{VAR7}{DATE yyyy}{DAY}\x01" "07\x02";
  Type("{VAR7=secret}{VAR1 GETCLIP}{VAR2={VAR1}|{VAR1}}");
  EXPECT_EQ(Var(2), "{VAR7}{DATE yyyy}{DAY}\x01" "07\x02|{VAR7}{DATE yyyy}{DAY}\x01" "07\x02");
}

}  // namespace
}  // namespace qlr
