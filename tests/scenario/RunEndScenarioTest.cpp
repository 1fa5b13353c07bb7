// However a run ends (its text done, Escape, or an error in any function), the program is ready
// for the next one: nothing still counts as typing, the target is in front, phrases are offered.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

#include "platform/FileHelpers.h"
#include "platform/VirtualKeys.h"
#include "support/ProgramFixture.h"

namespace qlr {
namespace {

using ui::headless::Click;

struct EndCase {
  const char* name;
  const char* text;  // of the first button
  std::function<void(testsupport::ProgramOnDesktop&)> arrange;
  const char* typed;
  bool failed;  // an error ended it: the program's error log has it
};

void Nothing(testsupport::ProgramOnDesktop&) {}

TEST(RunEndScenario, EveryWayARunEndsLeavesTheProgramReadyForTheNextRun) {
  const std::string log = std::string(testsupport::ProgramOnDesktop::kLocalAppData) + "\\Quillora\\Quillora-error.txt";
  const EndCase cases[] = {
      {"the end of the text", "done", Nothing, "done", false},
      {"Escape", "ab{DELAY 3000}cd",
       [](testsupport::ProgramOnDesktop& p) { p.sim.UserPressAt(p.sim.clock.Elapsed() + 1000, vk::Escape); }, "ab",
       false},
      {"a bad number for SPLIT", "a{SPLIT x;y,;,count,1}b", Nothing, "a", true},
      {"COLUMNS: in a list", "a{LIST COLUMNS:two,x,y}b", Nothing, "a", true},
      {"a browser that cannot open", "a{IE http://example.test/}b",
       [](testsupport::ProgramOnDesktop& p) { p.sim.browser.canCreate = false; }, "a", true},
      {"a clipboard another program holds", "a{PASTE x}b",
       [](testsupport::ProgramOnDesktop& p) { p.sim.clipboard.busyOpens = 1000000; }, "a", true},
      {"memory running out", "abc",
       [](testsupport::ProgramOnDesktop& p) { p.sim.keyboard.FailAtEvent(3, std::make_exception_ptr(std::bad_alloc())); },
       "a", true},
      {"an error inside held keys and code mode", "{CODE x{SHIFT a{SPLIT x;y,;,n,1}}}", Nothing, "", true},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ProgramOnDesktop p;
    const WindowHandle editor = p.sim.desktop.OpenEditorWindow("Letter - Editor").handle;
    ASSERT_TRUE(p.StartAndTrack(editor));
    TMainForm& form = p.program.MainForm();
    GroupRec work = MakeNewGroup("Work", 0);
    work.Buttons.resize(1);
    work.AddButton(MakeNewButton("Ends", "", c.text, 0));
    work.AddButton(MakeNewButton("Next", "", "next", 0));
    work.Buttons[2].ShortcutPhrase = "nx";
    const int group = p.program.Table().AppendGroup(std::move(work));
    p.program.Store().GroupOrder().push_back("Work");
    form.BuildGroupListAndMenus();
    form.SaveSettings();  // where the phrase reaches the monitor
    p.ShowGroup("Work");
    p.sim.desktop.SetForegroundWindow(editor);
    p.Wait(60);
    c.arrange(p);

    Click(form.Grid().Control(1));
    const auto typed = [&] { return p.sim.desktop.Find(editor)->edit->text(); };
    EXPECT_EQ(typed(), c.typed);
    EXPECT_FALSE(form.Press().IsRunning());
    EXPECT_FALSE(form.BlinkTimer().Enabled());
    EXPECT_EQ(form.Caption(), "Quillora");
    EXPECT_EQ(form.Grid().Control(1).Font().color, 0) << "the blinking caption gets its colour back";
    EXPECT_EQ(form.Selector().CatName().Font().color, 0);
    EXPECT_EQ(p.sim.desktop.GetForegroundWindow(), editor) << "the target is in front again";
    EXPECT_FALSE(p.sim.keyboard.AnyModifierDown());
    EXPECT_EQ(FileExists(p.sim.files, log), c.failed);
    const double lastUsed = p.program.Table().Groups[static_cast<std::size_t>(group)].Buttons[1].LastUsed;
    if (c.failed) {
      EXPECT_EQ(lastUsed, 0.0) << "a failed run does not count";
    }
    p.sim.clipboard.busyOpens = 0;

    // The very next click types.
    p.sim.desktop.Find(editor)->edit->SetText("");
    Click(form.Grid().Control(2));
    EXPECT_EQ(typed(), "next");

    // And the phrase monitor offers a phrase typed in the target.
    p.sim.keyboard.UserTap('N');
    p.sim.keyboard.UserTap('X');
    p.Wait(20);
    EXPECT_TRUE(form.PhraseHint().Visible());
  }
}

}  // namespace
}  // namespace qlr
