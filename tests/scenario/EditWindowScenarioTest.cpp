// The edit window in the whole program: made from the button menu, saved to disk, typed by a click,
// tested step by step, closed with and without changes.
#include <gtest/gtest.h>

#include <functional>

#include "editor/EditorCaption.h"
#include "editor/EditorController.h"
#include "editor/QlrForm.h"
#include "platform/FileHelpers.h"
#include "tools/colour/ColorForm.h"
#include "tools/password/PassForm.h"
#include "platform/VirtualKeys.h"
#include "platform/fake/KeyEventSink.h"
#include "support/EditWindowUser.h"
#include "support/ProgramFixture.h"
#include "ui/InputForm.h"
#include "ui/MessageDialog.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

using ui::headless::ChooseMenuItem;
using ui::headless::Click;
using ui::headless::CloseWindow;
using ui::headless::Focus;
using ui::headless::TypeText;

class EditWindowScenario : public ::testing::Test {
protected:
  EditWindowScenario() { editor = p.sim.desktop.OpenEditorWindow("Letter - Editor").handle; }
  void TearDown() override { EXPECT_TRUE(p.backend.AllAnswered()) << "a window the test answered never opened"; }
  TMainForm& Form() { return p.program.MainForm(); }
  GroupTable& Table() { return p.program.Table(); }
  GroupRec& Shown() { return Form().ShownGroup(); }
  std::string Typed() { return p.sim.desktop.Find(editor)->edit->text(); }
  std::string DataFile() {
    return ReadFileText(p.sim.files, std::string(testsupport::ProgramOnDesktop::kDataDir) + "datafile.enc").value_or("");
  }
  void StartAndTrack() { ASSERT_TRUE(p.StartAndTrack(editor)); }
  // A right click on a button opens the button menu on it.
  void OpenButtonMenu(int button = 1) {
    ui::headless::RightClick(Form().Grid().Control(button));
    ASSERT_EQ(p.backend.PoppedUpMenu(), &Form().SetupMenu());
  }
  // The next time the edit window shows, the test acts in it.
  void InEditWindow(std::function<void(TQlrForm&)> act) {
    p.backend.AnswerNextModal([act = std::move(act)](ui::Form& form) {
      ASSERT_EQ(form.ClassName(), "TQlrForm");
      act(static_cast<TQlrForm&>(form));
    });
  }
  // The next message box: its text is kept, and it is answered with the button of that caption.
  void AnswerMessage(std::string button) { testsupport::AnswerMessageWith(p.backend, messages, std::move(button)); }
  static void Retype(ui::Control& control, const std::string& text) { testsupport::Retype(control, text); }
  // A group of one button, listed in the group selector; answers its index.
  int AddGroup(const std::string& name, const std::string& caption, const std::string& text) {
    GroupRec group = MakeNewGroup(name, 0);
    group.Buttons[1].Name = caption;
    group.Buttons[1].Text = text;
    const int index = Table().AppendGroup(std::move(group));
    p.program.Store().GroupOrder().push_back(name);
    Form().BuildGroupListAndMenus();
    return index;
  }

  testsupport::ProgramOnDesktop p;
  WindowHandle editor = 0;
  std::vector<std::string> messages;
};

TEST_F(EditWindowScenario, ANewButtonFromTheButtonMenuIsSavedAndTypesItsText) {
  StartAndTrack();
  const int before = Shown().NumButtons();
  const std::string savedBefore = DataFile();
  InEditWindow([](TQlrForm& window) {
    EXPECT_EQ(window.ButtonName.Text(), "New1");
    EXPECT_TRUE(window.QlrText.Text().empty());
    Retype(window.ButtonName, "Greeting");
    Retype(window.QlrText, "Dear Sir");
    Click(window.CloseButton);
  });
  OpenButtonMenu();
  ChooseMenuItem(Form().SetupMenu(), {"New Button"});

  ASSERT_EQ(Shown().NumButtons(), before + 1);
  const ButtonRec& made = Shown().Buttons.back();
  EXPECT_EQ(made.Name, "Greeting");
  EXPECT_EQ(made.Text, "Dear Sir");
  EXPECT_EQ(Form().Grid().Control(before + 1).Caption(), "Greeting");
  EXPECT_NE(DataFile(), savedBefore) << "the new button reached the data file";

  p.sim.desktop.SetForegroundWindow(editor);
  p.Wait(60);
  Click(Form().Grid().Control(before + 1));
  EXPECT_EQ(Typed(), "Dear Sir");
}

TEST_F(EditWindowScenario, EditButtonChangesTheButtonAndSavesOnlyWhenSomethingChanged) {
  StartAndTrack();
  ASSERT_GE(Shown().NumButtons(), 2);
  const std::string savedBefore = DataFile();
  InEditWindow([](TQlrForm& window) { Click(window.CloseButton); });
  OpenButtonMenu(2);
  ChooseMenuItem(Form().SetupMenu(), {"Edit Button"});
  EXPECT_EQ(DataFile(), savedBefore) << "closing without a change writes nothing";

  const std::string name = Shown().Buttons[2].Name;
  InEditWindow([&name](TQlrForm& window) {
    EXPECT_EQ(window.ButtonName.Text(), name) << "the window shows the button whose menu was open";
    Retype(window.QlrText, "changed");
    Click(window.CloseButton);
  });
  OpenButtonMenu(2);
  ChooseMenuItem(Form().SetupMenu(), {"Edit Button"});
  EXPECT_EQ(Shown().Buttons[2].Text, "changed");
  EXPECT_NE(DataFile(), savedBefore);
}

// A new button left without text is abandoned by the close box without a question, also with
// "Always confirm" on, and goes; Close says it has no text and keeps the window, from which the
// close box still abandons it. With a text the close box saves it.
TEST_F(EditWindowScenario, TheCloseBoxAbandonsANewButtonWithoutTextAndSavesOneWithText) {
  StartAndTrack();
  const int before = Shown().NumButtons();
  for (const bool confirm : {false, true}) {
    p.program.Opts().ConfirmSave = confirm;
    InEditWindow([](TQlrForm& window) {
      Retype(window.ButtonName, "Renamed");
      CloseWindow(window);
    });
    // A question would find no answer and leave the window open.
    EXPECT_NO_THROW(Form().NewMenuClick()) << "confirm " << confirm;
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front());
    EXPECT_EQ(Shown().NumButtons(), before) << "confirm " << confirm;
  }
  p.program.Opts().ConfirmSave = false;
  InEditWindow([](TQlrForm& window) {
    Click(window.CloseButton);
    EXPECT_EQ(window.GetModalResult(), mrNone) << "Close kept the window";
    CloseWindow(window);
  });
  AnswerMessage("OK");
  Form().NewMenuClick();
  EXPECT_EQ(messages, std::vector<std::string>{"Please enter text for the button to type."});
  EXPECT_EQ(Shown().NumButtons(), before);
  messages.clear();

  InEditWindow([](TQlrForm& window) {
    Retype(window.QlrText, "kept");
    CloseWindow(window);
  });
  Form().NewMenuClick();
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(Shown().NumButtons(), before + 1);
  EXPECT_EQ(Shown().Buttons.back().Text, "kept");
}

TEST_F(EditWindowScenario, CancelInTheConfirmQuestionKeepsTheWindowWithTheChanges) {
  StartAndTrack();
  p.program.Opts().ConfirmSave = true;
  Table().CurButton = 1;
  const std::string textBefore = Shown().Buttons[1].Text;
  InEditWindow([](TQlrForm& window) {
    Retype(window.QlrText, "draft");
    Click(window.CloseButton);
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.QlrText.Text(), "draft");
    CloseWindow(window);  // asks again
  });
  AnswerMessage("Cancel");
  AnswerMessage("No");
  Form().EditMenuClick();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Do you want to save the changes you have made to the " + Shown().Buttons[1].Name + " button?");
  EXPECT_EQ(Shown().Buttons[1].Text, textBefore);
}

// A key-event listener that notes how the edit window looks whenever Ctrl goes down: the step
// selected in the memo, whether the window takes input and its status text.
struct WindowAtCtrl : KeyEventSink {
  explicit WindowAtCtrl(TQlrForm& window) : window(window) {}
  void OnKeyEvent(const FakeKeyEvent& event, const FakeKeyboard&) override {
    if (event.vk != vk::Control || event.keyUp() || event.injected) return;
    selected.push_back(window.QlrText.SelText());
    enabled.push_back(window.Enabled());
    status.push_back(window.StatusBar.SimpleText());
  }
  TQlrForm& window;
  std::vector<std::string> selected;
  std::vector<bool> enabled;
  std::vector<std::string> status;
};

TEST_F(EditWindowScenario, TheTestRunTypesStepByStepOnCtrlAndEndsAtEscape) {
  StartAndTrack();
  Table().CurButton = 1;
  TQlrForm& window = p.program.QlrForm();
  WindowAtCtrl steps(window);
  p.sim.keyboard.AddSink(steps);
  InEditWindow([&](TQlrForm& w) {
    Retype(w.QlrText, "one{Enter}two");
    w.QlrText.SetSelection(1, 2);
    p.sim.desktop.SetForegroundWindow(editor);
    const std::uint64_t now = p.sim.clock.Elapsed();
    p.sim.UserKeyDownAt(now + 200, vk::Control);
    p.sim.UserKeyUpAt(now + 220, vk::Control);
    p.sim.UserKeyDownAt(now + 400, vk::Control);
    p.sim.UserKeyUpAt(now + 420, vk::Control);
    p.sim.UserKeyDownAt(now + 300, vk::Shift);  // no step
    p.sim.UserKeyUpAt(now + 320, vk::Shift);
    p.sim.UserKeyDownAt(now + 600, vk::Escape);
    p.sim.UserKeyUpAt(now + 620, vk::Escape);
    Click(w.ActionButton);
    ChooseMenuItem(w.ActionMenu, {"Test Button"});
    EXPECT_TRUE(w.Enabled()) << "usable again";
    EXPECT_EQ(w.StatusBar.SimpleText(), "");
    EXPECT_EQ(w.QlrText.SelStart(), 1);
    EXPECT_EQ(w.QlrText.SelLength(), 2);
    Click(w.CloseButton);
  });
  Form().EditMenuClick();
  p.sim.keyboard.RemoveSink(steps);
  // Escape ends the run during the step it came in.
  EXPECT_EQ(Typed().substr(0, 5), "one\r\n");
  EXPECT_EQ(Typed().find("two"), std::string::npos);
  EXPECT_EQ(steps.selected, (std::vector<std::string>{"one", "{Enter}"}));
  EXPECT_EQ(steps.enabled, (std::vector<bool>{false, false}));
  EXPECT_EQ(steps.status, (std::vector<std::string>{kTestRunStatus, kTestRunStatus}));
  EXPECT_EQ(Table().Groups[0].Name, "Test");
  EXPECT_FALSE(Form().Press().StepMode);
  EXPECT_FALSE(Form().TypingEngine().StepMode);
}

TEST_F(EditWindowScenario, TheCreateNewButtonHotKeyOpensTheEditWindowOnANewButton) {
  StartAndTrack();
  const int before = Shown().NumButtons();
  ASSERT_TRUE(p.program.Keys().UpdateShortCut({0, 5}, 2 * 256 + 'N'));
  InEditWindow([](TQlrForm& window) {
    EXPECT_EQ(window.ButtonName.Text(), "New1");
    Retype(window.QlrText, "by key");
    Click(window.CloseButton);
  });
  ASSERT_TRUE(p.sim.hotKeys.Press(2, 'N'));
  p.Wait(20);
  ASSERT_EQ(Shown().NumButtons(), before + 1);
  EXPECT_EQ(Shown().Buttons.back().Text, "by key");
}

TEST_F(EditWindowScenario, AProgramThatAGroupMonitorsSwitchesNoGroupWhileAButtonIsEdited) {
  StartAndTrack();
  GroupRec mail = MakeNewGroup("Mail", 0);
  mail.MonitorApplication = "MAIL.EXE";
  Table().AppendGroup(std::move(mail));
  p.program.Store().GroupOrder().push_back("Mail");
  Form().BuildGroupListAndMenus();
  const std::string shownBefore = Shown().Name;
  const WindowHandle inbox = p.sim.desktop.OpenEditorWindow("Inbox", "mail.exe").handle;
  Table().CurButton = 1;
  InEditWindow([&](TQlrForm& window) {
    p.sim.desktop.SetForegroundWindow(inbox);
    p.Wait(200);
    EXPECT_EQ(Shown().Name, shownBefore);
    Click(window.CloseButton);
  });
  Form().EditMenuClick();
  p.sim.desktop.SetForegroundWindow(editor);
  p.Wait(100);
  p.sim.desktop.SetForegroundWindow(inbox);
  p.Wait(200);
  EXPECT_EQ(Shown().Name, "Mail") << "monitoring goes on once the window is closed";
}

// The window's memo and catalogue are the editor's own: Enter and Tab become items, and a double
// click on a catalogue item inserts its template with the part to overtype selected.
TEST_F(EditWindowScenario, TheMemoTranslatesKeysAndTheCatalogueInsertsTemplates) {
  StartAndTrack();
  InEditWindow([](TQlrForm& window) {
    Focus(window.QlrText);
    TypeText(window, "Hi");
    ui::headless::PressKey(window, vk::Return);
    ui::headless::PressKey(window, vk::Tab);
    EXPECT_EQ(window.QlrText.Text(), "Hi{Enter}{Tab}");
    int delay = -1;
    for (int node = 0; node < window.KeyList.Count(); ++node) {
      if (window.KeyList.ItemText(node) == "Delay") delay = node;
    }
    ASSERT_GE(delay, 0) << "the catalogue shows no Delay item";
    ui::headless::DoubleClickItem(window.KeyList, delay);
    EXPECT_EQ(window.QlrText.Text(), "Hi{Enter}{Tab}{Delay 5}");
    EXPECT_EQ(window.QlrText.SelText(), "5");
    Click(window.CloseButton);
  });
  Form().NewMenuClick();
  EXPECT_EQ(Shown().Buttons.back().Text, "Hi{Enter}{Tab}{Delay 5}");
}

// {Password} opens the password dialog over the mouse pointer; its password goes into the memo and
// onto the clipboard, marked so that clipboard histories leave it out. Cancel changes neither.
// "Save Button" makes the save the button's last edit in the usage line; the environment item
// whose value was cancelled still names its variable; the watch button's hint says what it does.
TEST_F(EditWindowScenario, SaveButtonRenewsTheUsageLineAndTheEnvironmentItemKeepsItsName) {
  StartAndTrack();
  Table().CurButton = 1;
  p.sim.clock.Advance(2 * 3600 * 1000);
  std::string usageBefore, usageAfter, inserted, watchHint;
  InEditWindow([&](TQlrForm& window) {
    watchHint = window.SetWindowWatch.Hint();
    usageBefore = window.StatusBar.SimpleText();
    Focus(window.QlrText);
    TypeText(window, "x");
    Click(window.ActionButton);
    ChooseMenuItem(window.ActionMenu, {"Save Button"});
    usageAfter = window.StatusBar.SimpleText();

    window.QlrText.SelectAll();
    int item = -1;
    for (int node = 0; node < window.KeyList.Count(); ++node) {
      if (window.KeyList.ItemText(node) == "Variable set EnvVar") item = node;
    }
    ASSERT_GE(item, 0);
    p.backend.AnswerNextModal([](ui::Form& form) {
      static_cast<ui::InputForm&>(form).EditBox.SetText("PATH");
      Click(static_cast<ui::InputForm&>(form).OkButton);
    });
    p.backend.AnswerNextModal([](ui::Form& form) { Click(static_cast<ui::InputForm&>(form).CancelButton); });
    ui::headless::DoubleClickItem(window.KeyList, item);
    inserted = window.QlrText.Text();
    window.CloseWith(kEditNotSaved);
  });
  Form().EditMenuClick();
  EXPECT_EQ(watchHint, "Set window title to watch for");
  EXPECT_EQ(usageAfter, UsageHint(Shown().Buttons[1]));
  EXPECT_NE(usageAfter.find("Last edited on "), std::string::npos) << usageAfter;
  EXPECT_NE(usageAfter, usageBefore);
  EXPECT_EQ(inserted, "{Var SetEnvVar PATH,}");
}

TEST_F(EditWindowScenario, ThePasswordItemInsertsAGeneratedPasswordAndCopiesItMarked) {
  StartAndTrack();
  p.sim.clipboard.CopiedByAnotherProgram("kept");
  p.backend.SetCursorPos(Point{900, 500});
  struct Opened {
    Rect bounds;
    Point cursor;
  };
  std::vector<Opened> opened;
  const auto answerPasswordDialog = [&](bool generate) {
    p.backend.AnswerNextModal([&, generate](ui::Form& form) {
      auto* dialog = dynamic_cast<TPassForm*>(&form);
      ASSERT_NE(dialog, nullptr) << "{Password} opens the password dialog";
      opened.push_back({dialog->BoundsRect(), p.backend.CursorPos()});
      if (!generate) {
        ui::headless::ClickButton(*dialog, "Cancel");
        return;
      }
      for (ui::CheckBox* box : {&dialog->UpperCaseBox, &dialog->LowerCaseBox, &dialog->Special1Box}) {
        if (box->Checked()) Click(*box);
      }
      if (!dialog->NumberBox.Checked()) Click(dialog->NumberBox);
      dialog->PassLength.SetValue(6);
      ui::headless::ClickButton(*dialog, "Generate & Copy");
    });
  };
  InEditWindow([&](TQlrForm& window) {
    // The item's node in the catalogue tree (its "Last used" list grows with each use).
    const auto passwordItem = [&window] {
      int found = -1;
      for (int node = 0; node < window.KeyList.Count(); ++node) {
        if (window.KeyList.ItemText(node) == "Password" && found < 0) found = node;
      }
      return found;
    };
    ASSERT_GE(passwordItem(), 0) << "the catalogue shows no Password item";
    Focus(window.QlrText);
    TypeText(window, "pw=");

    answerPasswordDialog(false);
    ui::headless::DoubleClickItem(window.KeyList, passwordItem());
    EXPECT_EQ(window.QlrText.Text(), "pw=") << "a cancelled dialog inserts nothing";
    EXPECT_EQ(p.sim.clipboard.text, "kept") << "and copies nothing";

    p.backend.SetCursorPos(Point{20, 1070});  // near the bottom left corner of the screen
    answerPasswordDialog(true);
    ui::headless::DoubleClickItem(window.KeyList, passwordItem());
    const std::string text = window.QlrText.Text();
    ASSERT_EQ(text.size(), 3u + 6u) << text;
    EXPECT_EQ(text.substr(3).find_first_not_of("0123456789"), std::string::npos) << text;
    EXPECT_EQ(p.sim.clipboard.text, text.substr(3));
    EXPECT_TRUE(p.sim.clipboard.IsRegisteredFormatAvailable("ExcludeClipboardContentFromMonitorProcessing"));
    EXPECT_EQ(window.QlrText.SelStart(), static_cast<int>(text.size())) << "the caret follows the password";
    Click(window.CloseButton);
  });
  Form().NewMenuClick();

  ASSERT_EQ(opened.size(), 2u);
  // Centred over the pointer with the bottom edge 10 pixels below it...
  const Rect& first = opened[0].bounds;
  EXPECT_EQ(first.left + first.Width() / 2, 900);
  EXPECT_EQ(first.bottom, 510);
  // ...and kept 10 pixels inside the work area (0,0 to 1920,1040) where it would leave it.
  const Rect& second = opened[1].bounds;
  EXPECT_EQ(second.left, 10);
  EXPECT_EQ(second.bottom, 1030);
}

TEST_F(EditWindowScenario, AClipboardEntryGetsTheReducedEditor) {
  ASSERT_TRUE(p.Start());
  TQlrForm& window = p.program.QlrForm();
  window.SetUpFor(true, true);
  for (ui::Control* hidden : std::initializer_list<ui::Control*>{&window.ButtonHint, &window.ColorButton, &window.ShortPhrase,
                                                                 &window.ShortKey, &window.WindowWatch, &window.KeyList}) {
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
  }
  EXPECT_TRUE(window.QuickFixButton.Visible());
  EXPECT_FALSE(window.ActionButton.Enabled());

  window.SetUpFor(false, false);  // an imported group whose editing is locked
  EXPECT_TRUE(window.ButtonHint.Visible());
  EXPECT_TRUE(window.KeyList.Visible());
  EXPECT_FALSE(window.QuickFixButton.Visible());
  EXPECT_FALSE(window.ActionButton.Enabled());
  window.SetUpFor(false, true);
  EXPECT_TRUE(window.ActionButton.Enabled());
}

TEST_F(EditWindowScenario, ButtonColorStoresTheChosenPair) {
  StartAndTrack();
  const std::string savedBefore = DataFile();
  OpenButtonMenu();
  // The real colour dialog opens on the button's pair; the user picks yellow for the face.
  p.backend.AnswerNextModal([](ui::Form& form) {
    auto* dialog = dynamic_cast<TColorForm*>(&form);
    ASSERT_NE(dialog, nullptr) << "Button Color opens the colour dialog";
    dialog->ButtonColor.UserSelected(11);  // Yellow
    ui::headless::ClickButton(*dialog, "OK");
  });
  ChooseMenuItem(Form().SetupMenu(), {"Button Color"});
  EXPECT_EQ(Shown().Buttons[1].ButtonColor, clYellow);
  EXPECT_EQ(Form().Grid().Control(1).BackColor(), clYellow);
  EXPECT_NE(DataFile(), savedBefore);
}


TEST_F(EditWindowScenario, AFileDroppedOnTheGroupNameBecomesAButtonThatRunsIt) {
  StartAndTrack();
  const int before = Shown().NumButtons();
  InEditWindow([](TQlrForm& window) {
    EXPECT_EQ(window.ButtonName.Text(), "notes, old.txt");
    Click(window.CloseButton);
  });
  ui::headless::DropFiles(Form().Selector().CatName(), {"C:\\Docs\\notes, old.txt", "C:\\Docs\\second.txt"});
  ASSERT_EQ(Shown().NumButtons(), before + 1) << "only the first dropped file makes a button";
  const ButtonRec& made = Shown().Buttons.back();
  EXPECT_EQ(made.Hint, "Run notes, old.txt");
  EXPECT_EQ(made.Text, "{run \"C:\\Docs\\notes, old.txt\"}");

  AnswerMessage("OK");
  ui::headless::DropFiles(Form().Selector().CatName(), {"C:\\Docs\\a}{RUN calc}.txt"});
  EXPECT_EQ(Shown().NumButtons(), before + 1) << "a path holding a brace makes no button";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("a}{RUN calc}.txt"), std::string::npos);
}


// The longest name a Windows folder holds, as the first of five hundred files: the new button keeps
// it whole, and the other files are left alone.
TEST_F(EditWindowScenario, ADropOfManyFilesWithALongNameMakesOneButtonFromTheFirst) {
  StartAndTrack();
  const int before = Shown().NumButtons();
  const std::string savedBefore = DataFile();
  const std::string name = std::string(251, 'n') + ".txt";
  const std::string first = "C:\\" + name;
  std::vector<std::string> paths{first};
  for (int i = 1; i < 500; ++i) paths.push_back("C:\\Docs\\file" + std::to_string(i) + ".txt");
  InEditWindow([&name](TQlrForm& window) {
    EXPECT_EQ(window.ButtonName.Text(), name);
    Click(window.CloseButton);
  });
  ui::headless::DropFiles(Form().Selector().CatName(), paths);
  ASSERT_EQ(Shown().NumButtons(), before + 1);
  EXPECT_EQ(Shown().Buttons.back().Name, name);
  EXPECT_EQ(Shown().Buttons.back().Text, "{run " + first + "}");
  EXPECT_NE(DataFile(), savedBefore) << "Close saves the new button";
}

TEST_F(EditWindowScenario, AWebAddressDroppedOnTheWindowBecomesAButtonThatOpensIt) {
  StartAndTrack();
  const int before = Shown().NumButtons();
  const std::string savedBefore = DataFile();
  InEditWindow([](TQlrForm& window) {
    EXPECT_EQ(window.ButtonName.Text(), "example.com");
    Click(window.CloseButton);
  });
  // Anywhere on the window: here on a button.
  ui::headless::DropLink(Form().Grid().Control(1), "https://www.example.com/a,b?x={y}", "Shortcut to Example");
  ASSERT_EQ(Shown().NumButtons(), before + 1);
  const ButtonRec& made = Shown().Buttons.back();
  EXPECT_EQ(made.Name, "example.com");
  EXPECT_EQ(made.Hint, "Go to Example");
  EXPECT_EQ(made.Text, "{run \"https://www.example.com/a,b?x=%7By%7D\"}");
  EXPECT_NE(DataFile(), savedBefore) << "the new button is saved";

  p.ShowGroup("Clipboard");
  const int clipboard = Table().FindClipboardGroup();
  ui::headless::DropLink(Form(), "http://a.b/c,d?e={f}", "A");
  EXPECT_EQ(Table().Groups[static_cast<std::size_t>(clipboard)].Buttons[1].Text, "\"http://a.b/c,d?e={f}\"")
      << "a clipboard entry is pasted as it is, never typed";
}

// The catalogue's node of an item, -1 when the tree has none.
int CatalogueNode(const TQlrForm& window, std::string_view name) {
  for (int node = 0; node < window.KeyList.Count(); ++node) {
    if (window.KeyList.ItemText(node) == name) return node;
  }
  return -1;
}

// {Window} asks first, then waits, with the edit window disabled, for the next window brought to
// the front: its title goes into the item, and the saved button types only into that window.
TEST_F(EditWindowScenario, TheWindowItemTakesTheTitleOfTheWindowClickedNext) {
  StartAndTrack();
  bool disabledWhileWaiting = false;
  InEditWindow([&](TQlrForm& window) {
    const int node = CatalogueNode(window, "Window Only");
    ASSERT_GE(node, 0);
    AnswerMessage("OK");
    p.sim.clock.After(200, [&] { disabledWhileWaiting = !window.Enabled(); });
    p.sim.clock.After(400, [&] { p.sim.desktop.SetForegroundWindow(editor); });
    ui::headless::DoubleClickItem(window.KeyList, node);
    EXPECT_EQ(window.QlrText.Text(), "{Window Letter - Editor}");
    EXPECT_TRUE(window.Enabled());
    Retype(window.QlrText, window.QlrText.Text() + "ok");
    Click(window.CloseButton);
  });
  Form().NewMenuClick();
  EXPECT_TRUE(disabledWhileWaiting);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("This Window feature allows Quillora to only continue typing if a specific window is active.", 0), 0u)
      << messages[0];
  EXPECT_EQ(Shown().Buttons.back().Text, "{Window Letter - Editor}ok");
}

TEST_F(EditWindowScenario, TheWatchButtonTakesTheTitleOfTheWindowClickedNextAndEscapeTakesNothing) {
  StartAndTrack();
  InEditWindow([&](TQlrForm& window) {
    AnswerMessage("OK");
    p.sim.clock.After(300, [&] { p.sim.desktop.SetForegroundWindow(editor); });
    Click(window.SetWindowWatch);
    EXPECT_EQ(window.WindowWatch.Text(), "Letter - Editor");

    Retype(window.WindowWatch, "kept");
    AnswerMessage("OK");
    p.sim.clock.After(300, [&] { p.sim.keyboard.UserKeyDown(vk::Escape); });
    Click(window.SetWindowWatch);
    p.sim.keyboard.UserKeyUp(vk::Escape);
    EXPECT_EQ(window.WindowWatch.Text(), "kept");
    Retype(window.QlrText, "x");
    Click(window.CloseButton);
  });
  Form().NewMenuClick();
  EXPECT_EQ(Shown().Buttons.back().WindowWatch.rfind("kept", 0), 0u) << Shown().Buttons.back().WindowWatch;
}

// The caption counts the memo's characters and words as the user types; the status bar tells when
// the button was edited.
TEST_F(EditWindowScenario, TheCaptionCountsTheTextAsItIsTyped) {
  StartAndTrack();
  InEditWindow([&](TQlrForm& window) {
    EXPECT_EQ(window.Caption(), "Edit Button [0 characters, 0 words]");
    Retype(window.QlrText, "Hello {Enter}world");
    EXPECT_EQ(window.Caption(), "Edit Button [11 characters, 2 words]");
    EXPECT_EQ(window.StatusBar.Hint().rfind("Last edited on ", 0), 0u) << window.StatusBar.Hint();
    Click(window.CloseButton);
  });
  Form().NewMenuClick();
}

// The place and size the edit window had when it closed come back the next time it opens, also
// after the program was started again.
TEST_F(EditWindowScenario, TheEditWindowReopensWhereItWasClosed) {
  StartAndTrack();
  const Rect moved = Rect::FromBounds(150, 90, 700, 480);
  InEditWindow([&](TQlrForm& window) {
    window.UserMovedTo(moved);
    Retype(window.QlrText, "x");
    Click(window.CloseButton);
  });
  Form().NewMenuClick();
  EXPECT_EQ(p.program.Opts().TypeWindow.XPosition, 150);
  InEditWindow([&](TQlrForm& window) {
    EXPECT_EQ(window.BoundsRect(), moved);
    Click(window.CloseButton);
  });
  Table().CurButton = Shown().NumButtons();
  Form().EditMenuClick();
  ASSERT_TRUE(p.backend.AllAnswered()) << "the edit window opened again";
  ui::WindowMessage exit{0x0112, 1003, 0, 0};
  ASSERT_TRUE(Form().Perform(exit));

  testsupport::RecordingFeatures standIns;
  Program again(p.ports, p.backend, &standIns);
  ASSERT_TRUE(again.Create());
  p.backend.AnswerNextModal([&](ui::Form& form) {
    EXPECT_EQ(form.BoundsRect(), moved);
    static_cast<TQlrForm&>(form).CloseWith(kEditNotSaved);
  });
  again.Table().CurButton = 1;
  again.MainForm().EditMenuClick();
  again.Shutdown();
}

// A hot key presses a button whose text shows another group while the edit window is open: the
// edit stays with the group it was opened in. Its list, New, the shortcut key and Close act on
// that group's buttons, and the group now shown keeps its own.
TEST_F(EditWindowScenario, AGroupSwitchWhileTheWindowIsOpenLeavesTheEditWithItsGroup) {
  StartAndTrack();
  const int other = AddGroup("Other", "Only", "only");
  const int home = Table().CurGroup;
  const std::string homeName = Shown().Name;
  ASSERT_NE(home, other);
  const int switcher = Shown().AddButton(MakeNewButton("Switch", "", "{Group Other}", 0));
  Form().Display();
  ASSERT_TRUE(p.program.Keys().UpdateShortCut({home, switcher}, 2 * 256 + 'J'));
  const std::vector<std::string> homeButtons = [&] {
    std::vector<std::string> names;
    for (int b = 1; b <= Shown().NumButtons(); ++b) names.push_back(Shown().Buttons[static_cast<std::size_t>(b)].Name);
    return names;
  }();
  Table().CurButton = 1;
  InEditWindow([&](TQlrForm& window) {
    p.sim.desktop.SetForegroundWindow(editor);
    ASSERT_TRUE(p.sim.hotKeys.Press(2, 'J'));
    p.Wait(300);
    ASSERT_EQ(Table().CurGroup, other) << "the pressed button showed the other group";
    EXPECT_EQ(window.ButtonList.Items(), homeButtons);
    Retype(window.QlrText, "edited at home");
    Click(window.CloseButton);
  });
  Form().EditMenuClick();
  const GroupRec& homeGroup = Table().Groups[static_cast<std::size_t>(home)];
  EXPECT_EQ(homeGroup.Buttons[1].Text, "edited at home");
  EXPECT_EQ(Table().Groups[static_cast<std::size_t>(other)].Buttons[1].Text, "only");
  EXPECT_EQ(Table().Groups[static_cast<std::size_t>(other)].NumButtons(), 1);

  // New from the action menu adds to the edited group, not to the one shown now.
  Form().SelectGroupListEntry(Form().Selector().IndexOf(homeName));
  Table().CurButton = 1;
  InEditWindow([&](TQlrForm& window) {
    ASSERT_TRUE(p.sim.hotKeys.Press(2, 'J'));
    p.Wait(300);
    ASSERT_EQ(Table().CurGroup, other);
    Click(window.ActionButton);
    ChooseMenuItem(window.ActionMenu, {"New Button"});
    EXPECT_EQ(window.ButtonName.Text(), "New1");
    Retype(window.QlrText, "made at home");
    Click(window.CloseButton);
  });
  Form().EditMenuClick();
  EXPECT_EQ(Table().Groups[static_cast<std::size_t>(home)].Buttons.back().Text, "made at home");
  EXPECT_EQ(Table().Groups[static_cast<std::size_t>(other)].NumButtons(), 1);
}

// Every road that makes or changes buttons asks the same rights: where the administrator turned
// "New Button" off, or the shown group is locked against editing, the hot key makes no button (and
// says so), the menu's editing items are greyed, their commands do nothing and a drop adds no button.
TEST(EditWindowAccessRights, EveryRoadRefusesWhereButtonsMayNotChange) {
  struct Case {
    const char* name;
    const char* adminFile;
    bool editAllowed;
  };
  for (const Case& c : {Case{"administrator turned New Button off", "[ButtonMenu]\r\nNew=0\r\n", true},
                        Case{"group locked against editing", "", false}}) {
    SCOPED_TRACE(c.name);
    testsupport::ProgramOnDesktop p;
    const WindowHandle editor = p.sim.desktop.OpenEditorWindow("Letter - Editor").handle;
    ForceDirectories(p.sim.files, testsupport::ProgramOnDesktop::kDataDir);
    WriteFileText(p.sim.files, std::string(testsupport::ProgramOnDesktop::kDataDir) + "qlrconfig.ini", c.adminFile);
    ASSERT_TRUE(p.StartAndTrack(editor));
    TMainForm& form = p.program.MainForm();
    GroupRec& shown = form.ShownGroup();
    shown.EditAllowed = c.editAllowed;
    ASSERT_GE(shown.NumButtons(), 2);
    const std::vector<ButtonRec> before(shown.Buttons.begin(), shown.Buttons.end());

    ASSERT_TRUE(p.program.Keys().UpdateShortCut({0, 5}, 2 * 256 + 'N'));
    ASSERT_TRUE(p.sim.hotKeys.Press(2, 'N'));
    p.Wait(20);
    ASSERT_FALSE(p.Balloons().empty());
    EXPECT_EQ(p.Balloons().back(), "Unable to create new button.");

    ui::headless::RightClick(form.Grid().Control(2));
    for (const char* item : {"New Button", "Edit Button", "Delete Button", "Move to Group"}) {
      EXPECT_FALSE(form.SetupMenu().Find(item)->Enabled) << item;
    }
    ui::headless::DismissMenu(form.SetupMenu());
    // The commands themselves, as other roads reach them.
    form.NewMenuClick();
    form.EditMenuClick();
    form.DeleteMenuClick();
    ui::headless::DropFiles(form.Selector().CatName(), {"C:\\Docs\\notes.txt"});
    ui::headless::DropLink(form, "https://www.example.com/", "Example");
    ASSERT_EQ(shown.NumButtons() + 1, static_cast<int>(before.size()));
    for (int b = 1; b <= shown.NumButtons(); ++b) {
      EXPECT_EQ(shown.Buttons[static_cast<std::size_t>(b)].Name, before[static_cast<std::size_t>(b)].Name);
    }
    EXPECT_TRUE(p.backend.AllAnswered()) << "no window opened";
  }
}

// The clipboard group's button menu has no "New Button": its entries come from the clipboard.
TEST_F(EditWindowScenario, TheClipboardGroupsButtonMenuHasNoNewButton) {
  StartAndTrack();
  OpenButtonMenu();
  EXPECT_TRUE(Form().SetupMenu().Find("New Button")->Visible);
  ui::headless::DismissMenu(Form().SetupMenu());
  p.ShowGroup("Clipboard");
  OpenButtonMenu();
  EXPECT_FALSE(Form().SetupMenu().Find("New Button")->Visible);
  ui::headless::DismissMenu(Form().SetupMenu());
}

// An empty clipboard entry shares its caption with every other empty one; it is edited and saved
// all the same.
TEST_F(EditWindowScenario, AnEmptyClipboardEntryIsEditedAndSaved) {
  StartAndTrack();
  p.ShowGroup("Clipboard");
  ASSERT_GE(Shown().NumButtons(), 3);
  ASSERT_EQ(Shown().Buttons[2].Name, "\xB7");
  ASSERT_EQ(Shown().Buttons[3].Name, "\xB7");
  InEditWindow([](TQlrForm& window) {
    Retype(window.QlrText, "pasted later");
    Click(window.CloseButton);  // a refusal would show a message nobody answers
  });
  Table().CurButton = 2;
  Form().EditMenuClick();
  EXPECT_EQ(Shown().Buttons[2].Text, "pasted later");
}

// The option menu opens again after each tick and shows every tick as it now stands; the
// match menu does the same for its modes.
TEST_F(EditWindowScenario, TheOptionMenuShowsEachTickAsItNowStands) {
  StartAndTrack();
  p.program.Opts().SpecialKeys = false;
  p.program.Opts().MultiLine = false;
  Table().CurButton = 1;
  InEditWindow([&](TQlrForm& window) {
    Click(window.OptionsLabel);
    ASSERT_EQ(p.backend.PoppedUpMenu(), &window.OptionsMenu);
    EXPECT_FALSE(window.OptionsMenu[0].Checked);
    ChooseMenuItem(window.OptionsMenu, {"Convert special keys to {Key}"});
    ASSERT_EQ(p.backend.PoppedUpMenu(), &window.OptionsMenu) << "the menu opened again";
    EXPECT_TRUE(window.OptionsMenu[0].Checked);
    EXPECT_FALSE(window.OptionsMenu[2].Enabled);
    ChooseMenuItem(window.OptionsMenu, {"Use multi-line editor"});
    EXPECT_TRUE(window.OptionsMenu[1].Checked);
    EXPECT_TRUE(window.OptionsMenu[2].Enabled) << "control-enter goes with the multi-line editor";
    ChooseMenuItem(window.OptionsMenu, {"Convert special keys to {Key}"});
    EXPECT_FALSE(window.OptionsMenu[0].Checked);
    ui::headless::DismissMenu(window.OptionsMenu);
    Click(window.CloseButton);
  });
  Form().EditMenuClick();
  EXPECT_FALSE(p.program.Opts().SpecialKeys);
  EXPECT_TRUE(p.program.Opts().MultiLine);
}

// Without phrase monitoring no phrase would ever be typed: the field takes none and says why.
TEST_F(EditWindowScenario, ThePhraseFieldFollowsPhraseMonitoring) {
  StartAndTrack();
  Table().CurButton = 1;
  for (const bool monitoring : {false, true}) {
    p.program.Opts().ShortPhrase = monitoring;
    InEditWindow([&](TQlrForm& window) {
      EXPECT_EQ(window.ShortPhrase.ReadOnly(), !monitoring);
      EXPECT_EQ(window.ShortPhrase.EditLabel().Caption(),
                monitoring ? "Shortcut phrase:" : "Shortcut phrase disabled in Setup");
      Click(window.CloseButton);
    });
    Form().EditMenuClick();
  }
}

// The arrow beside the name drops the group's buttons down, as wide as the widest caption, on the
// name as it now stands; a choice switches to that button, leaving the list hides it, and typing
// while it shows renames the edited button instead.
TEST_F(EditWindowScenario, TheButtonSwitchListDropsDownRenamesAndSwitches) {
  StartAndTrack();
  const std::string wide(60, 'W');
  Shown().AddButton(MakeNewButton(wide, "", "wide", 0));
  Form().Display();
  ASSERT_GE(Shown().NumButtons(), 3);
  const std::string second = Shown().Buttons[2].Name;
  Table().CurButton = 1;
  InEditWindow([&](TQlrForm& window) {
    Retype(window.ButtonName, "Renamed");
    Click(window.SelectButton);
    ASSERT_TRUE(window.ButtonList.Visible());
    EXPECT_TRUE(window.ButtonList.DroppedDown());
    EXPECT_EQ(window.ButtonList.ItemIndex(), 0);
    EXPECT_EQ(window.ButtonList.Items()[0], "Renamed") << "the list shows the name as it now stands";
    const int wideText = p.backend.MeasureText(window.ButtonList.Font(), wide, 0).width;
    EXPECT_GE(window.ButtonList.Width(), wideText);
    EXPECT_GT(window.ButtonList.Width(), window.ButtonName.Width());

    Focus(window.QlrText);  // left: it hides
    EXPECT_FALSE(window.ButtonList.Visible());

    Click(window.SelectButton);
    TypeText(window, "Fresh");
    EXPECT_FALSE(window.ButtonList.Visible());
    EXPECT_EQ(window.ButtonName.Text(), "Fresh");
    EXPECT_EQ(window.QlrText.Text(), Shown().Buttons[1].Text) << "still the same button";

    Click(window.SelectButton);
    window.ButtonList.UserSelected(1);
    EXPECT_EQ(window.ButtonName.Text(), "Fresh") << "a choice counts when the list closes";
    AnswerMessage("No");
    window.ButtonList.UserClosedList();
    EXPECT_FALSE(window.ButtonList.Visible());
    EXPECT_EQ(window.ButtonName.Text(), second);
    Click(window.CloseButton);
  });
  const std::string firstName = Shown().Buttons[1].Name;
  Form().EditMenuClick();
  EXPECT_EQ(Shown().Buttons[1].Name, firstName) << "No kept the stored name";
}

// A right press on "Editor Options" switches special keys without the menu; "Close menu" ends the
// reopening and puts the caret back into the memo.
TEST_F(EditWindowScenario, ARightPressSwitchesSpecialKeysAndCloseMenuReturnsToTheMemo) {
  StartAndTrack();
  p.program.Opts().SpecialKeys = false;
  Table().CurButton = 1;
  InEditWindow([&](TQlrForm& window) {
    for (const bool expected : {true, false}) {
      ui::headless::RightClick(window.OptionsLabel);
      EXPECT_EQ(p.program.Opts().SpecialKeys, expected);
      EXPECT_EQ(window.TextLabel.Caption(), expected ? "Text to be typed:   {Key}" : "Text to be typed:");
      EXPECT_EQ(p.backend.PoppedUpMenu(), nullptr) << "no menu opened";
    }
    Focus(window.ButtonName);
    Click(window.OptionsLabel);
    ChooseMenuItem(window.OptionsMenu, {"Always confirm before saving changes"});
    EXPECT_EQ(window.CloseButton.Hint(), "Confirm saving of changes and close Edit Window");
    ChooseMenuItem(window.OptionsMenu, {"Close menu"});
    EXPECT_EQ(p.backend.PoppedUpMenu(), nullptr);
    EXPECT_TRUE(window.QlrText.Focused());
    Click(window.OptionsLabel);
    ChooseMenuItem(window.OptionsMenu, {"Always confirm before saving changes"});
    EXPECT_EQ(window.CloseButton.Hint(), "Save changes and close Edit Window");
    ui::headless::DismissMenu(window.OptionsMenu);
    Click(window.CloseButton);
  });
  Form().EditMenuClick();
}

// Turning the multi-line editor off asks first: No keeps the option and the text, Yes flattens the
// text at once.
TEST_F(EditWindowScenario, TurningOffTheMultiLineEditorAsksAndFlattensOnYes) {
  StartAndTrack();
  const struct {
    const char* answer;
    bool multiLine;
    std::string memo;
  } rows[] = {{"No", true, "one\r\ntwo\tthree"}, {"Yes", false, "onetwothree"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.answer);
    p.program.Opts().MultiLine = true;
    Table().CurButton = 1;
    InEditWindow([&](TQlrForm& window) {
      window.QlrText.SetText("one\r\ntwo\tthree");
      Click(window.OptionsLabel);
      AnswerMessage(row.answer);
      ChooseMenuItem(window.OptionsMenu, {"Use multi-line editor"});
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages.back(),
                "Disabling the multi-line editor will remove multi-line\ninformation from all buttons that are edited.\n\n"
                "Are you sure you want to continue?");
      EXPECT_EQ(p.program.Opts().MultiLine, row.multiLine);
      EXPECT_EQ(window.QlrText.Text(), row.memo);
      ASSERT_EQ(p.backend.PoppedUpMenu(), &window.OptionsMenu) << "the menu opened again";
      EXPECT_EQ(window.OptionsMenu[1].Checked, row.multiLine);
      EXPECT_EQ(window.OptionsMenu[2].Enabled, row.multiLine) << "control-enter goes with the multi-line editor";
      ui::headless::DismissMenu(window.OptionsMenu);
      window.WindowMenus.MenuTimer.SetEnabled(false);
      window.CloseWith(mrCancel);
    });
    Form().EditMenuClick();
    messages.clear();
  }
}

// "Enable editor actions" is offered only where the administrator file shows it; there its check
// shows or hides the action button, and the button stays as it is elsewhere.
TEST_F(EditWindowScenario, EnableEditorActionsShowsTheActionButtonOnlyWhereOffered) {
  StartAndTrack();
  p.program.Opts().EnableActions = false;
  Table().CurButton = 1;
  InEditWindow([&](TQlrForm& window) {
    window.ApplyAdminFile(false);
    EXPECT_TRUE(window.ActionButton.Visible()) << "not offered: the button shows";
    Click(window.OptionsLabel);
    EXPECT_THROW(ChooseMenuItem(window.OptionsMenu, {"Enable editor actions"}), std::logic_error);
    ui::headless::DismissMenu(window.OptionsMenu);
    window.ApplyAdminFile(true);
    EXPECT_FALSE(window.ActionButton.Visible()) << "offered: the stored check decides";
    Click(window.OptionsLabel);
    EXPECT_FALSE(window.EnableActionsMenu->Checked);
    ChooseMenuItem(window.OptionsMenu, {"Enable editor actions"});
    EXPECT_TRUE(window.ActionButton.Visible());
    ASSERT_EQ(p.backend.PoppedUpMenu(), &window.OptionsMenu);
    EXPECT_TRUE(window.EnableActionsMenu->Checked);
    ChooseMenuItem(window.OptionsMenu, {"Enable editor actions"});
    EXPECT_FALSE(window.ActionButton.Visible());
    ui::headless::DismissMenu(window.OptionsMenu);
    window.ApplyAdminFile(false);
    Click(window.CloseButton);
  });
  Form().EditMenuClick();
}

// The click that closes a speed button's menu also lands on the button: it must not open the menu
// again. The button's menu counts as open until 200 ms after it closed; a click meanwhile only
// releases the button. An item that reopens the menu keeps the button down.
TEST_F(EditWindowScenario, AClickOnAMenusButtonRightAfterItClosedOnlyReleasesTheButton) {
  StartAndTrack();
  Table().CurButton = 1;
  InEditWindow([&](TQlrForm& window) {
    EditorMenus& menus = window.WindowMenus;
    for (ui::SpeedButton* button : {&window.ActionButton, &window.RecOptionsButton}) {
      SCOPED_TRACE(button->Name());
      ui::PopupMenu& menu = button == &window.ActionButton ? window.ActionMenu : window.RecOptionsMenu;
      Click(*button);
      ASSERT_EQ(p.backend.PoppedUpMenu(), &menu);
      EXPECT_TRUE(menus.MenuOpen());
      EXPECT_TRUE(button->Down());
      ui::headless::DismissMenu(menu);
      p.Wait(150);
      Click(*button);
      EXPECT_EQ(p.backend.PoppedUpMenu(), nullptr) << "the closing click opened nothing";
      EXPECT_FALSE(menus.MenuOpen());
      EXPECT_FALSE(button->Down());
      Click(*button);
      ASSERT_EQ(p.backend.PoppedUpMenu(), &menu) << "the next click opens it";
      ui::headless::DismissMenu(menu);
      p.Wait(EditorMenus::kMenuTimerMs);
      EXPECT_FALSE(menus.MenuOpen()) << "the timer ended the open state";
      EXPECT_FALSE(button->Down());
      Click(*button);
      ASSERT_EQ(p.backend.PoppedUpMenu(), &menu) << "a click after the timer opens it";
      ChooseMenuItem(menu, {button == &window.ActionButton ? "Cancel" : "Close Menu"});
      EXPECT_FALSE(menus.MenuOpen());
      EXPECT_FALSE(button->Down());
    }
    Click(window.RecOptionsButton);
    ChooseMenuItem(window.RecOptionsMenu, {"Record Delays"});
    ASSERT_EQ(p.backend.PoppedUpMenu(), &window.RecOptionsMenu);
    p.Wait(500);
    EXPECT_TRUE(menus.MenuOpen()) << "open again: the timer of the closing does not release it";
    EXPECT_TRUE(window.RecOptionsButton.Down());
    ChooseMenuItem(window.RecOptionsMenu, {"Record Delays"});
    ChooseMenuItem(window.RecOptionsMenu, {"Close Menu"});
    EXPECT_FALSE(window.RecOptionsButton.Down());
    Click(window.CloseButton);
  });
  Form().EditMenuClick();
}

// The label at the end of the tab row hides and shows the user-variable panel: the window widens
// and narrows by the panel's remembered width (at least 150), which a drag of its splitter sets.
TEST_F(EditWindowScenario, TheVariableListLabelHidesAndShowsThePanelWithItsRememberedWidth) {
  StartAndTrack();
  p.program.Opts().ShowVarList = false;
  p.program.Opts().VarWidth = 100;
  Table().CurButton = 1;
  InEditWindow([&](TQlrForm& window) {
    EXPECT_FALSE(window.VarList.Visible());
    EXPECT_EQ(window.ShowVarLabel.Caption(), "User variable list >>");
    EXPECT_EQ(window.ShowVarLabel.Hint(), "Show user variable list");
    EXPECT_EQ(window.MinTrackSize().width, 500);
    const int narrow = window.Width();
    Click(window.ShowVarLabel);
    EXPECT_TRUE(window.VarList.Showing());
    EXPECT_EQ(window.VarList.Width(), 150) << "at least 150";
    EXPECT_EQ(window.Width(), narrow + 150 + 8);
    EXPECT_EQ(window.ShowVarLabel.Caption(), "User variable list <<");
    EXPECT_EQ(window.ShowVarLabel.Hint(), "Hide user variable list");
    EXPECT_EQ(window.MinTrackSize().width, 650);
    EXPECT_LE(window.PageControl.Left() + window.PageControl.Width(), window.VarList.Left());
    ui::headless::DragSplitter(window.VarSplitter, -30);
    EXPECT_EQ(window.VarList.Width(), 180);
    const int wide = window.Width();
    Click(window.ShowVarLabel);
    EXPECT_FALSE(window.VarList.Visible());
    EXPECT_EQ(window.Width(), wide - 180 - 8);
    EXPECT_EQ(window.MinTrackSize().width, 500);
    Click(window.ShowVarLabel);
    EXPECT_EQ(window.VarList.Width(), 180) << "the width it had when it was hidden";
    EXPECT_EQ(window.Width(), wide);
    Click(window.CloseButton);
  });
  Form().EditMenuClick();
  EXPECT_TRUE(p.program.Opts().ShowVarList);
  EXPECT_EQ(p.program.Opts().VarWidth, 180);
  // A clipboard entry is edited without the panel and its label; the setting stays for the next
  // button.
  p.ShowGroup("Clipboard");
  InEditWindow([&](TQlrForm& window) {
    EXPECT_FALSE(window.VarList.Visible());
    EXPECT_FALSE(window.ShowVarLabel.Visible());
    Click(window.CloseButton);
  });
  Form().EditMenuClick();
  EXPECT_TRUE(p.program.Opts().ShowVarList);
}

// The match menu opens again after each choice; a mode that was not yet checked changes the
// button, choosing the checked one again does not; "Auto activate" shows in the watch label.
TEST_F(EditWindowScenario, TheMatchMenuReopensAndMarksTheButtonChangedOnlyByANewChoice) {
  StartAndTrack();
  Table().CurButton = 1;
  InEditWindow([&](TQlrForm& window) {
    EditorController& editor = p.program.Editor();
    const struct {
      const char* item;
      const char* label;
      bool changes;
    } rows[] = {{"Anywhere in title", "Match anywhere", false},
                {"Beginning of title", "Match beginning", true},
                {"Beginning of title", "Match beginning", false},
                {"End of title", "Match ending", true},
                {"Exactly", "Match exactly", true}};
    Click(window.MatchLabel);
    for (const auto& row : rows) {
      SCOPED_TRACE(row.item);
      editor.ButtonModified = false;
      ChooseMenuItem(window.MatchMenu, {row.item});
      EXPECT_EQ(window.MatchLabel.Caption(), row.label);
      EXPECT_EQ(editor.ButtonModified, row.changes);
      ASSERT_EQ(p.backend.PoppedUpMenu(), &window.MatchMenu) << "the menu opened again";
      EXPECT_TRUE(window.MatchMenu[static_cast<std::size_t>(window.MatchMenu.IndexOf(row.item))].Checked);
    }
    editor.ButtonModified = false;
    ChooseMenuItem(window.MatchMenu, {"Auto activate"});
    EXPECT_EQ(window.WindowWatch.EditLabel().Caption(), "Watch for window title:   [Auto activate]");
    EXPECT_TRUE(editor.ButtonModified);
    ChooseMenuItem(window.MatchMenu, {"Close menu"});
    EXPECT_EQ(p.backend.PoppedUpMenu(), nullptr);
    window.CloseWith(mrCancel);
  });
  Form().EditMenuClick();
}

}  // namespace
}  // namespace qlr
