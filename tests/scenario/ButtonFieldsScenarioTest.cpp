// The edit window's road to a button through the button window: fill, check, save, with the
// button's control and the triggers following a save at once.
#include <gtest/gtest.h>

#include "editor/ButtonFieldCodec.h"
#include "platform/VirtualKeys.h"
#include "support/ProgramFixture.h"
#include "ui/Label.h"
#include "ui/MessageDialog.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

// Drives the edit window's data path without opening the window: FillEditWindow turns a button
// record into fields, CheckButtonInfo accepts or refuses them, and SaveButtonInfo writes them
// back. The tests change the fields between these calls and then look at the record, the control
// in the grid and the checks for other buttons. Start has to run first, because it adds the "Work"
// group and sets the index the tests use. Message boxes are answered by handlers queued before the
// call that raises them.
class ButtonFieldsScenario : public ::testing::Test {
protected:
  TMainForm& Form() { return p.program.MainForm(); }
  GroupTable& Table() { return p.program.Table(); }
  ButtonRec& Record(int group, int button) {
    return Table().Groups[static_cast<std::size_t>(group)].Buttons[static_cast<std::size_t>(button)];
  }
  // The program started, with a group "Work" of two buttons shown.
  void Start() {
    ASSERT_TRUE(p.Start());
    GroupRec group = MakeNewGroup("Work", 0);
    // Drops whatever buttons the new group came with but keeps the filler in slot 0, so "Letter"
    // becomes button 1 and "Reply" button 2.
    group.Buttons.resize(1);
    group.AddButton(MakeNewButton("Letter", "", "Dear Sir,\xFD\xFERegards", 0));
    group.AddButton(MakeNewButton("Reply", "", "Thanks", 0));
    work = Table().AppendGroup(std::move(group));
    // The name joins the order before the list is rebuilt, and the entry is looked up only after
    // that.
    p.program.Store().GroupOrder().push_back("Work");
    Form().BuildGroupListAndMenus();
    Form().SelectGroupListEntry(Form().Selector().IndexOf("Work"));
    ASSERT_EQ(Table().CurGroup, work);
  }
  // Answers the next message box with its default button and keeps its text.
  void AnswerMessage() {
    p.backend.AnswerNextModal([this](ui::Form& form) {
      messages.push_back(static_cast<ui::MessageDialogForm&>(form).Message.Caption());
      ui::headless::PressKey(form, vk::Return);
    });
  }

  testsupport::ProgramOnDesktop p;
  int work = 0;
  std::vector<std::string> messages;
};

TEST_F(ButtonFieldsScenario, ASavedButtonShowsOnItsControlAndItsPhraseAndWatchCountAtOnce) {
  Start();
  p.Wait(100);
  ButtonFields fields = Form().FillEditWindow(work, 1);
  // The spaces around the name are there to be trimmed by the save.
  fields.name = "  Letter to Ann ";
  fields.textColor = 0x0000FF;
  fields.buttonColor = 0x00FFFF;
  fields.phrase = "dear";
  fields.watchTitle = "Inbox";
  fields.watchMatch = WatchMatch::Beginning;
  ASSERT_TRUE(Form().CheckButtonInfo(work, 1, fields));
  Form().SaveButtonInfo(work, 1, fields);

  const ButtonRec& saved = Record(work, 1);
  EXPECT_EQ(saved.Name, "Letter to Ann");
  EXPECT_EQ(saved.ShortcutPhrase, "dear");
  // A match at the beginning of the title is stored as a trailing \xFA after the title itself.
  EXPECT_EQ(saved.WindowWatch, "Inbox\xFA");
  EXPECT_EQ(saved.LastEdited, p.sim.clock.Now());
  const ui::Button& control = Form().Grid().Control(1);
  EXPECT_EQ(control.Caption(), "Letter to Ann");
  EXPECT_EQ(control.Font().color, 0x0000FF);
  EXPECT_EQ(control.BackColor(), 0x00FFFF);

  // Before any full save, another button can take neither the phrase nor the watch.
  ButtonFields other = Form().FillEditWindow(work, 2);
  // Differs from the saved "dear" only in case, and must still count as the same phrase.
  other.phrase = "DEAR";
  AnswerMessage();
  EXPECT_FALSE(Form().CheckButtonInfo(work, 2, other));
  // Without the phrase the check can get as far as the watch, so the second message is about the
  // watch alone.
  other.phrase.clear();
  other.watchTitle = "inbox";
  AnswerMessage();
  EXPECT_FALSE(Form().CheckButtonInfo(work, 2, other));
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "The \"DEAR\" shortcut phrase is already in use by the\nLetter to Ann button in the Work group.",
                          "The \"inbox\" window watch is already in use by the\nLetter to Ann button in the Work group."}));
  EXPECT_EQ(Record(work, 2).Name, "Reply") << "a refused check changes no record";

  // The old phrase and watch are free again.
  fields.phrase = "sincerely";
  fields.watchTitle.clear();
  Form().SaveButtonInfo(work, 1, fields);
  other.watchTitle = "Inbox";
  other.phrase = "dear";
  EXPECT_TRUE(Form().CheckButtonInfo(work, 2, other));
}

TEST_F(ButtonFieldsScenario, WithTheMultiLineEditorOffTheLineBreaksGoOnlyWhenTheUserSaysSo) {
  Start();
  Form().Opts().MultiLine = false;
  ButtonFields fields = Form().FillEditWindow(work, 1);
  // With MultiLine off the stored \xFD\xFE is left out of the text, which joins the two lines.
  EXPECT_EQ(fields.text, "Dear Sir,Regards");
  ASSERT_TRUE(Form().SaveDropsLineBreaks(work, 1, fields));
  EXPECT_FALSE(Form().SaveDropsLineBreaks(work, 2, Form().FillEditWindow(work, 2)));

  fields.text = "Dear Sir,Kind regards";
  // Keep puts the break back after "Dear Sir," although the words behind it have changed; Remove
  // stores the text just as the fields hold it.
  Form().SaveButtonInfo(work, 1, fields, LineBreaksOnSave::Keep);
  EXPECT_EQ(Record(work, 1).Text, "Dear Sir,\xFD\xFEKind regards");
  Form().SaveButtonInfo(work, 1, fields, LineBreaksOnSave::Remove);
  EXPECT_EQ(Record(work, 1).Text, "Dear Sir,Kind regards");

  Form().Opts().MultiLine = true;
  fields.text = "Dear Sir,\r\n\tKind regards";
  EXPECT_FALSE(Form().SaveDropsLineBreaks(work, 1, fields));
  Form().SaveButtonInfo(work, 1, fields, LineBreaksOnSave::Remove);
  // Each control character is stored as one byte: \r as \xFD, \n as \xFE and the tab as \xFF.
  // Remove has no effect here, since with MultiLine on the breaks are part of the edited text.
  EXPECT_EQ(Record(work, 1).Text, "Dear Sir,\xFD\xFE\xFFKind regards");
  EXPECT_EQ(Form().FillEditWindow(work, 1).text, "Dear Sir,\r\n\tKind regards");
}

TEST_F(ButtonFieldsScenario, AClipboardButtonKeepsItsLineBreaksRaw) {
  Start();
  // The stamp makes "Work" a clipboard group, whose text is kept with real \r\n and tab characters
  // under either MultiLine setting, even when the save is told to remove breaks.
  Table().Groups[static_cast<std::size_t>(work)].FileStamp = ClipboardGroupStamp;
  for (const bool multiLine : {false, true}) {
    Form().Opts().MultiLine = multiLine;
    Record(work, 2).Text = "line 1\r\nline 2\tend";
    ButtonFields fields = Form().FillEditWindow(work, 2);
    EXPECT_EQ(fields.text, "line 1\r\nline 2\tend");
    EXPECT_FALSE(Form().SaveDropsLineBreaks(work, 2, fields));
    ASSERT_TRUE(Form().CheckButtonInfo(work, 2, fields));
    Form().SaveButtonInfo(work, 2, fields, LineBreaksOnSave::Remove);
    EXPECT_EQ(Record(work, 2).Text, "line 1\r\nline 2\tend");
  }
}

}  // namespace
}  // namespace qlr
