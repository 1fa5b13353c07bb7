// The pickers on the widget layer's dialogs: the file dialog with its question about large files,
// and the query box.
#include <gtest/gtest.h>

#include "editor/CatalogueTemplates.h"
#include "editor/DialogPickers.h"
#include "support/HeadlessUi.h"
#include "support/ScriptedDialogs.h"
#include "ui/FileDialog.h"
#include "ui/Form.h"

namespace qlr {
namespace {

// The password generator has tests of its own.
class NoPasswords : public PasswordPicker {
public:
  std::optional<std::string> GeneratePassword() override { return std::nullopt; }
};

// The magnifier has tests of its own.
class NoPixels : public PixelPicker {
public:
  std::optional<std::string> SelectPixel() override { return std::nullopt; }
};

// Runs the real DialogPickers against scripted answers. File dialogs are answered through the
// headless backend, message and query boxes through ScriptedDialogs, and file sizes come from the
// headless desktop's files. An answer has to be queued before the call that opens its dialog,
// because the call returns with the result.
class DialogPickersTest : public ::testing::Test {
protected:
  DialogPickersTest() {
    // The two sizes lie on either side of the limit for the question: 2500 characters pass
    // silently and 3000 do not.
    ui.desktop.files.PutFile("C:\\Texts\\small.txt", std::string(2500, 'x'));
    ui.desktop.files.PutFile("C:\\Texts\\large.txt", std::string(3000, 'x'));
    form.Show();
  }
  // The next file dialog is answered with path (empty: Cancel); what it showed is kept.
  void AnswerFile(std::string path) {
    // The function runs later, when the dialog opens, so it holds its own copy of path. Returning
    // false is the user's Cancel.
    ui.backend.AnswerNextFileDialog([this, path](ui::FileDialog& dialog) {
      title = dialog.Title;
      filter = dialog.Filter;
      if (path.empty()) return false;
      dialog.FileName = path;
      return true;
    });
  }

  testsupport::HeadlessUi ui;
  ui::Form form{ui.app, "TQlrForm"};
  testsupport::ScriptedDialogs dialogs;
  NoPasswords passwords;
  // The lambdas refer to the fixture's ui and form, which are declared earlier and so outlive this
  // object. The designated initialisers have to follow the order in which Ports declares its
  // fields.
  PickWait wait{PickWait::Ports{.desktop = ui.desktop.desktop,
                                .keyboard = ui.desktop.keyboard,
                                .clock = ui.desktop.clock,
                                .processMessages = [this] { ui.app.ProcessMessages(); },
                                .ending = [] { return false; },
                                .enableEditor = [this](bool enabled) { form.SetEnabled(enabled); },
                                .editor = [this] { return form.Handle(); }}};
  ScreenPickers screen{dialogs, ui.desktop.desktop, wait};
  NoPixels pixels;
  // Declared after everything it is given, since it is built from the form, the dialogs and the
  // three other pickers.
  DialogPickers pickers{form, dialogs, ui.desktop.files, passwords, screen, pixels};
  std::string title, filter;
};

TEST_F(DialogPickersTest, LargeFilesAreTakenOnlyAfterAYes) {
  AnswerFile("C:\\Texts\\small.txt");
  EXPECT_EQ(pickers.SelectFileName(false, kAllFilesFilter), "C:\\Texts\\small.txt");
  EXPECT_EQ(title, "Select File");
  EXPECT_EQ(filter, "All Files|*.*");
  EXPECT_TRUE(dialogs.shown().empty());

  AnswerFile("C:\\Texts\\large.txt");
  dialogs.PushResult(mrNo);
  // A no gives the same empty result as cancelling the file dialog, so callers need not tell the
  // two apart.
  EXPECT_EQ(pickers.SelectFileName(false, kAllFilesFilter), std::nullopt);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text,
            "The selected file:\n\nC:\\Texts\\large.txt\n\ncontains approximately 3000 characters.\n\n"
            "Are you sure you want to use this file?");
  EXPECT_EQ(dialogs.shown()[0].type, MsgDlgType::mtWarning);

  AnswerFile("C:\\Texts\\large.txt");
  dialogs.PushResult(mrYes);
  EXPECT_EQ(pickers.SelectFileName(false, kAllFilesFilter), "C:\\Texts\\large.txt");

  // Large files allowed, or a file that cannot be read (size 0): no question.
  AnswerFile("C:\\Texts\\large.txt");
  EXPECT_EQ(pickers.SelectFileName(true, kSoundFilesFilter), "C:\\Texts\\large.txt");
  EXPECT_EQ(filter, "Wav Files|*.wav");
  // This path was never put into the desktop's files, yet it is returned: the picker does not
  // insist that the file exists.
  AnswerFile("C:\\Texts\\gone.txt");
  EXPECT_EQ(pickers.SelectFileName(false, kAllFilesFilter), "C:\\Texts\\gone.txt");
  // Still the two questions from the large file picked twice without permission; the last two
  // picks added none.
  EXPECT_EQ(dialogs.shown().size(), 2u);

  AnswerFile("");
  EXPECT_EQ(pickers.SelectFileName(true, kAllFilesFilter), std::nullopt);
}

TEST_F(DialogPickersTest, QueryBoxGivesTheTypedNameOrNothing) {
  dialogs.PushText("Total");
  // Goes through InsertionFor, so the query box is tested together with the template that opens
  // it.
  EXPECT_EQ(InsertionFor("{Var Load ", pickers).text, "{Var Load Total}");
  EXPECT_EQ(dialogs.shown()[0].kind, "querypos");
  EXPECT_EQ(dialogs.shown()[0].text, "Load Variable|Load Variable Name:");
  dialogs.PushCancel();
  const CatalogueInsertion cancelled = InsertionFor("{Var Save ", pickers);
  // The text before the closing brace is 10 characters long, so the caret at 10 stands where the
  // name would have gone, with nothing selected.
  EXPECT_EQ(cancelled, (CatalogueInsertion{"{Var Save }", 10, 0}));
}

}  // namespace
}  // namespace qlr
