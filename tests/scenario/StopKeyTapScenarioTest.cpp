// A short tap of Escape or Pause stops a run of the whole program, whatever the run is doing when
// the tap comes: pausing between keys, waiting in a delay or a timed pause, waiting for Ctrl. The
// taps are instantaneous (down and up at one moment of virtual time), so only a key "pressed since
// the last read" can see them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "support/ProgramFixture.h"

namespace qlr {
namespace {

using ui::headless::Click;

struct TapCase {
  const char* name;
  const char* text;
  int typeDelay;  // the settings' pause between key events
  std::uint8_t stopKey;
  std::uint64_t tapAfter;  // ms after the click
  const char* typed;       // nullptr when only a proper beginning of the text is known
};

// The program started with a group "Work" whose first button holds text, shown and ready, the
// editor in front as the target.
void StartWithButton(testsupport::ProgramOnDesktop& p, WindowHandle editor, const std::string& text) {
  ASSERT_TRUE(p.StartAndTrack(editor));
  GroupRec work = MakeNewGroup("Work", 0);
  work.Buttons.resize(1);
  work.AddButton(MakeNewButton("Run", "", text, 0));
  p.program.Table().AppendGroup(std::move(work));
  p.program.Store().GroupOrder().push_back("Work");
  p.program.MainForm().BuildGroupListAndMenus();
  p.ShowGroup("Work");
  p.sim.desktop.SetForegroundWindow(editor);
  p.Wait(60);
}

double LastUsed(testsupport::ProgramOnDesktop& p) { return p.program.Table().Groups.back().Buttons[1].LastUsed; }

TEST(StopKeyTapScenario, ATapShorterThanAnyPauseOrWaitStopsTheRun) {
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
  const TapCase cases[] = {
      {"the typing delay of the settings", "abcdefghijklmnopqrstuvwxyz", 100, vk::Escape, 1500, nullptr},
      {"the speed of the text", "{SPEED 100}abcdefghijklmnopqrstuvwxyz", 0, vk::Pause, 1500, nullptr},
      {"a delay", "ab{DELAY 5000}cd", 0, vk::Escape, 2000, "ab"},
      {"a timed pause", "ab{PAUSE 5}cd", 0, vk::Pause, 2000, "ab"},
      // Without the tap, the user's Ctrl at 6 s would let the run go on with cd.
      {"a wait for Ctrl", "ab{WAITFORCTRL}cd", 0, vk::Escape, 2000, "ab"},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ProgramOnDesktop p;
    const WindowHandle editor = p.sim.desktop.OpenEditorWindow("Letter - Editor").handle;
    StartWithButton(p, editor, c.text);
    p.program.Opts().TypeDelay = c.typeDelay;
    const std::uint64_t clicked = p.sim.clock.Elapsed();
    p.sim.UserTapAt(clicked + c.tapAfter, c.stopKey);
    p.sim.UserPressAt(clicked + 6000, vk::Control);

    Click(p.program.MainForm().Grid().Control(1));
    p.Wait(100);
    EXPECT_FALSE(p.program.MainForm().Press().IsRunning());
    const std::string typed = p.sim.desktop.Find(editor)->edit->text();
    if (c.typed) {
      EXPECT_EQ(typed, c.typed);
    } else {
      EXPECT_LT(typed.size(), alphabet.size()) << "the tap was missed: every character was typed";
      EXPECT_GT(typed.size(), 3u) << "the run stopped before the tap";
      EXPECT_EQ(alphabet.substr(0, typed.size()), typed);
    }
  }
}

// The Escape that answers a question box of the run closes the box; it is no stop request.
TEST(StopKeyTapScenario, TheEscapeThatClosesABoxOfTheRunDoesNotStopIt) {
  testsupport::ProgramOnDesktop p;
  const WindowHandle editor = p.sim.desktop.OpenEditorWindow("Letter - Editor").handle;
  StartWithButton(p, editor, "a{VAR Client}b");
  p.backend.AnswerNextModal([&p](ui::Form& form) {
    p.sim.keyboard.UserTap(vk::Escape);
    form.Close();
  });
  Click(p.program.MainForm().Grid().Control(1));
  p.Wait(100);
  EXPECT_EQ(p.sim.desktop.Find(editor)->edit->text(), "ab");
  EXPECT_NE(LastUsed(p), 0.0) << "the run went on to its end";
}

}  // namespace
}  // namespace qlr
