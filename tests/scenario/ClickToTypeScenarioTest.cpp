// A click on a button types its text through the engine into the window the user worked in.
#include <gtest/gtest.h>

#include "store/Options.h"

#include "app/buttonwindow/ButtonPress.h"
#include "app/buttonwindow/EngineRunTyper.h"
#include "engine/Engine.h"
#include "engine/StandaloneTypingHost.h"
#include "platform/fake/SimulatedDesktop.h"
#include "support/FakePressPorts.h"

namespace qlr {
namespace {

// The engine's view of the button window: a run lasts while the press keeps its flag on.
class PressTypingHost : public StandaloneTypingHost {
public:
  ButtonPress* press = nullptr;
  bool IsBlinkTimerEnabled() const override { return press && press->IsRunning(); }
  void HaltTyping() override { press->HaltTyping(); }
  void UndoTyping(Engine&) override { press->UndoTyping(); }
};

class ClickToTypeScenario : public ::testing::Test {
protected:
  ClickToTypeScenario() {
    editor = sim.desktop.OpenEditorWindow("Letter - Editor").handle;
    other = sim.desktop.AddWindow("Other").handle;
    typingHost.press = &press;
    host.target = editor;
    engine.TargetWindow = editor;  // the tracker hands its target to the engine
    host.SetButton(1, 1, "Dear Sir,{Enter}", 0);
    host.SetButton(2, 1, "locked", 0);
    host.SetPassword(2, "pw");
    host.onForeground = [this](WindowHandle w) { sim.desktop.SetForegroundWindow(w); };
  }
  std::string Typed() { return sim.desktop.Find(editor)->edit->text(); }

  SimulatedDesktop sim;
  WindowHandle editor = 0, other = 0;
  testsupport::FakePressPorts host;
  PressTypingHost typingHost;
  Engine engine{sim.platform(), typingHost};
  Options options;
  EngineRunTyper typer{engine, options};
  ButtonPress press{host.Ports(), typer};
};

TEST_F(ClickToTypeScenario, ClickBringsTheTargetBackAndTypesThenUndoErasesIt) {
  sim.desktop.SetForegroundWindow(other);  // the click landed elsewhere; the target comes back first
  press.ButtonMouseDown(1, MouseButton::Left, 3, 3);
  EXPECT_EQ(Typed(), "Dear Sir,\r\n");
  EXPECT_EQ(host.uses.size(), 1u);

  press.UndoTyping();
  EXPECT_EQ(Typed(), "");
}

TEST_F(ClickToTypeScenario, PressIntoALockedGroupTypesNothing) {
  press.PressButton(2, 1, "");
  EXPECT_EQ(Typed(), "");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("password protected group"), std::string::npos);
}

}  // namespace
}  // namespace qlr
